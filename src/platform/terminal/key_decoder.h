// Turns the bytes a terminal sends for a key press into the program's key codes (keys.h).
//
// The decoder is pure: it looks at the bytes received so far and says which key they begin with,
// whether more bytes are needed, or how many bytes to drop. It understands the sequences that
// xterm, tmux, the Linux console, rxvt and kitty send: CSI and SS3 cursor, editing and function
// keys with xterm modifiers (ESC [ 1 ; 5 P, ESC [ 15 ; 2 ~), rxvt's $ ^ @ finals, the application
// keypad (ESC O k / m / j for grey + - *), xterm's modifyOtherKeys (ESC [ 27 ; 5 ; 13 ~) and the
// CSI u forms (ESC [ 13 ; 5 u, kitty's keypad codes), Alt as an ESC prefix, control bytes and
// UTF-8 text, which becomes code page 437 (a character the code page lacks becomes
// key::unavailable(c)).
//
// Keys a terminal cannot send as themselves, and what stands for them:
//   Ctrl-M      arrives as Enter everywhere; Alt-M (ESC m) is decoded as Ctrl-M (589), and so is
//               Ctrl-M itself where the terminal reports it in CSI u form.
//   Ctrl-Enter  F2 (an alias installed at start-up); ESC [ 13 ; 5 u where modifyOtherKeys is on.
//   Ctrl-Esc    F7 (an alias installed at start-up); ESC [ 27 ; 5 u likewise.
//   Ctrl-I      is Tab (259) unless sent in CSI u form.
//   Ctrl-H      arrives as ^H and is Ctrl-H (584), unless the terminal's Backspace key sends ^H
//               (then ^H is BkSp and Ctrl-H comes only in CSI u form).
//   Ctrl-J      arrives as ^J (the terminal is in no-newline mode), so it is Ctrl-J.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace rt {

struct DecodeResult {
  enum Status {
    kKey,       // the first `length` bytes are the key `key`
    kSkip,      // the first `length` bytes are no key (an unknown sequence, a lone UTF-8 byte)
    kNeedMore,  // the bytes begin a sequence that is not complete yet
  };
  Status status = kNeedMore;
  int key = 0;
  std::size_t length = 0;
  bool operator==(const DecodeResult&) const = default;
};

class KeyDecoder {
 public:
  // `backspace_is_ctrl_h`: the terminal's Backspace key sends ^H rather than ^? (its terminfo
  // kbs), so ^H is BkSp.
  explicit KeyDecoder(bool backspace_is_ctrl_h = false);

  // Adds a terminal's own sequence for a key (from terminfo). Such sequences are matched before
  // the built-in forms, so they win where the two disagree. An empty sequence or one that does
  // not start with ESC is ignored (single bytes keep their fixed meaning).
  void add_sequence(std::string bytes, int key);

  // Decodes the start of `bytes`. With `more_may_follow` a sequence cut short asks for more
  // bytes (kNeedMore); without it (the escape delay has passed) a lone ESC is the Esc key and
  // any other unfinished sequence is dropped. Empty input gives kNeedMore with length 0.
  DecodeResult decode(std::string_view bytes, bool more_may_follow) const;

 private:
  DecodeResult decode_escape(std::string_view bytes, bool more_may_follow) const;
  bool backspace_is_ctrl_h_;
  std::map<std::string, int> extra_;
};

}  // namespace rt
