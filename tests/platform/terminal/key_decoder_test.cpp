// The key decoder against the bytes xterm, tmux, the Linux console, rxvt and kitty send.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/keys.h"

namespace rt {
namespace {

// One input and the key it must give. The bytes are a std::string because Ctrl-Space is a single
// NUL, which a C string could not hold. A key of kNone means that the decoder must use up the
// bytes without giving a key.
struct Case {
  const char* what;
  std::string bytes;
  int key;
};

// Failure messages and the test framework print a case through this operator, with control and
// non-ASCII bytes made visible. The case Up, for example, starts as "Up [ESC [ A ] -> " and ends
// with the key's number.
std::ostream& operator<<(std::ostream& os, const Case& c) {
  os << c.what << " [";
  // Read as unsigned char, bytes from 0x80 up stay positive, so they take the \x branch and print
  // as two digits.
  for (unsigned char b : c.bytes) {
    if (b == 0x1b)
      os << "ESC ";
    else if (b < 0x20 || b >= 0x7f)
      os << "\\x" << std::hex << int(b) << std::dec << ' ';
    else
      os << b << ' ';
  }
  return os << "] -> " << c.key;
}

// Decodes the whole input as complete keys, as the driver does once the escape delay is over.
std::vector<int> decode_all(const KeyDecoder& d, std::string bytes) {
  std::vector<int> keys;
  while (!bytes.empty()) {
    // The false says that no more bytes are coming, so the decoder must settle on something for
    // any input and may not ask for more.
    DecodeResult r = d.decode(bytes, false);
    EXPECT_NE(r.status, DecodeResult::kNeedMore) << "stuck at " << bytes.size() << " bytes";
    // Without this stop a result that uses up no bytes would repeat the loop for ever.
    if (r.status == DecodeResult::kNeedMore || r.length == 0) break;
    // Skipped bytes are removed below like the rest but add nothing to the list, so callers see
    // only real keys.
    if (r.status == DecodeResult::kKey) keys.push_back(r.key);
    bytes.erase(0, r.length);
  }
  return keys;
}

// A std::string lets the tables join it to literals with +. Keeping it apart from what follows
// also matters: in "\x1ba" the a would be read as a third hex digit of the escape. It stands
// before the tables because they are built from it, in file order, at start-up.
const std::string E = "\x1b";

// What both xterm-256color and tmux-256color send (tmux passes xterm's forms to its panes).
const std::vector<Case> kCommonCases = {
    {"F1 SS3", E + "OP", key::f(1)},
    {"F4 SS3", E + "OS", key::f(4)},
    {"F5", E + "[15~", key::f(5)},
    {"F6", E + "[17~", key::f(6)},
    {"F10", E + "[21~", key::f(10)},
    {"F11", E + "[23~", key::f(11)},
    {"F12", E + "[24~", key::f(12)},
    {"Ctrl-F1", E + "[1;5P", key::ctrl_f(1)},
    {"Shift-F1", E + "[1;2P", key::shift_f(1)},
    {"Alt-F1", E + "[1;3P", key::alt_f(1)},
    {"Alt-F3", E + "[1;3R", key::alt_f(3)},
    {"Shift-F5", E + "[15;2~", key::shift_f(5)},
    {"Ctrl-F10", E + "[21;5~", key::ctrl_f(10)},
    {"Alt-F10", E + "[21;3~", key::alt_f(10)},
    {"Ctrl-Alt-F2 counts as Alt", E + "[1;7Q", key::alt_f(2)},
    {"Shift-F11 has no code of its own", E + "[23;2~", key::f(11)},
    {"Up", E + "[A", key::kUp},
    {"Down app mode", E + "OB", key::kDown},
    {"Right app mode", E + "OC", key::kRight},
    {"Left", E + "[D", key::kLeft},
    {"Ctrl-Left", E + "[1;5D", key::kCtrlLeft},
    {"Ctrl-Right", E + "[1;5C", key::kCtrlRight},
    {"Shift-Up is Up", E + "[1;2A", key::kUp},
    {"Home CSI 1~", E + "[1~", key::kHome},
    {"End CSI 4~", E + "[4~", key::kEnd},
    {"Home CSI H", E + "[H", key::kHome},
    {"End SS3 F", E + "OF", key::kEnd},
    {"Ctrl-Home", E + "[1;5H", key::kCtrlHome},
    {"Ctrl-End", E + "[1;5F", key::kCtrlEnd},
    {"Ctrl-End tilde form", E + "[4;5~", key::kCtrlEnd},
    {"Ins", E + "[2~", key::kIns},
    {"Del", E + "[3~", key::kDel},
    {"PgUp", E + "[5~", key::kPgUp},
    {"PgDn", E + "[6~", key::kPgDn},
    {"Ctrl-PgUp", E + "[5;5~", key::kCtrlPgUp},
    {"Ctrl-PgDn", E + "[6;5~", key::kCtrlPgDn},
    {"Shift-Tab", E + "[Z", key::kShiftTab},
    {"grey + app keypad", E + "Ok", key::kGreyPlus},
    {"grey - app keypad", E + "Om", key::kGreyMinus},
    {"grey * app keypad", E + "Oj", key::kGreyStar},
    {"Shift-grey +", E + "O2k", key::kShiftGreyPlus},
    {"CSI m is no key", E + "[1;2m", key::kNone},
    {"keypad Enter", E + "OM", key::kEnter},
    {"keypad 7", E + "Ow", '7'},
    {"Ctrl-Enter CSI u", E + "[13;5u", key::kCtrlEnter},
    {"Shift-Enter CSI u", E + "[13;2u", key::kShiftEnter},
    {"Ctrl-Esc CSI u", E + "[27;5u", key::kCtrlEsc},
    {"Shift-Esc CSI u", E + "[27;2u", key::kShiftEsc},
    {"Ctrl-Enter modifyOtherKeys", E + "[27;5;13~", key::kCtrlEnter},
    {"Ctrl-Esc modifyOtherKeys", E + "[27;5;27~", key::kCtrlEsc},
    {"Shift-Tab modifyOtherKeys", E + "[27;2;9~", key::kShiftTab},
    {"Ctrl-M CSI u", E + "[109;5u", key::ctrl('M')},
    {"Ctrl-I CSI u", E + "[105;5u", key::ctrl('I')},
    {"Ctrl-Backspace CSI u", E + "[127;5u", key::kCtrlBackspace},
    {"Shift-Backspace CSI u", E + "[127;2u", key::kShiftBackspace},
    {"Shift-Space CSI u", E + "[32;2u", key::kShiftSpace},
    {"Ctrl-Space CSI u", E + "[32;5u", key::kCtrlSpace},
    {"Alt-x CSI u", E + "[120;3u", key::alt('X')},
    {"Shift-a CSI u is A", E + "[97;2u", 'A'},
    {"kitty Esc", E + "[27u", key::kEsc},
    {"kitty grey +", E + "[57413u", key::kGreyPlus},
    {"kitty grey * with event type", E + "[57411;1:1u", key::kGreyStar},
    {"kitty Shift-grey -", E + "[57412;2u", key::kShiftGreyMinus},
    {"kitty Ctrl-PrtSc", E + "[57361;5u", key::kCtrlPrtSc},
    {"kitty Ctrl-a with alternate key", E + "[97:65;5u", key::ctrl('A')},
    {"Alt-a", E + "a", key::alt('A')},
    {"Alt-Z", E + "Z", key::alt('Z')},
    {"Alt-M stands for Ctrl-M", E + "m", key::ctrl('M')},
    {"Alt-0", E + "0", key::alt_digit(0)},
    {"Alt-9", E + "9", key::alt_digit(9)},
    {"Alt-minus", E + "-", key::kAltMinus},
    {"Alt-=", E + "=", key::kAltEquals},
    {"Alt-comma has no code", E + ",", key::kNone},
    {"Ctrl-A", "\x01", key::ctrl('A')},
    {"Ctrl-C", "\x03", key::ctrl('C')},
    {"Ctrl-H", "\x08", key::ctrl('H')},
    {"Ctrl-J", "\x0a", key::ctrl('J')},
    {"Ctrl-Z", "\x1a", key::ctrl('Z')},
    {"Ctrl-Space", std::string(1, '\0'), key::kCtrlSpace},
    {"Tab", "\t", key::kTab},
    {"Enter", "\r", key::kEnter},
    {"BkSp", "\x7f", key::kBackspace},
    {"Esc", E, key::kEsc},
    {"a", "a", 'a'},
    {"space", " ", ' '},
    {"UTF-8 box corner to CP437", "\xe2\x94\x8c", 218},
    {"UTF-8 full block", "\xe2\x96\x88", 219},
    {"UTF-8 e acute", "\xc3\xa9", 130},
    {"UTF-8 euro, not in CP437", "\xe2\x82\xac", key::unavailable(U'\u20AC')},
    {"UTF-8 L with stroke", "\xc5\x81", key::unavailable(U'\u0141')},
    {"UTF-8 CJK character", "\xe6\x97\xa5", key::unavailable(U'\u65E5')},
    {"UTF-8 emoji", "\xf0\x9f\x98\x80", key::unavailable(U'\U0001F600')},
    {"CSI u of a character not in CP437", E + "[321u", key::unavailable(U'\u0141')},
    {"stray continuation byte", "\x80", key::kNone},
    {"unknown CSI", E + "[99~", key::kNone},
    {"cursor report reply", E + "[?1;2c", key::kNone},
};

// Forms only some terminals send: the Linux console and rxvt.
const std::vector<Case> kOtherTerminalCases = {
    {"console F1", E + "[[A", key::f(1)},
    {"console F5", E + "[[E", key::f(5)},
    {"rxvt F1", E + "[11~", key::f(1)},
    {"rxvt Home", E + "[7~", key::kHome},
    {"rxvt End", E + "[8~", key::kEnd},
    {"rxvt Ctrl-Home", E + "[7^", key::kCtrlHome},
    {"rxvt Ctrl-F1", E + "[11^", key::ctrl_f(1)},
    {"rxvt Shift-F3", E + "[25~", key::shift_f(3)},
    {"rxvt Shift-F10", E + "[34~", key::shift_f(10)},
    {"rxvt Ctrl-Left", E + "Od", key::kCtrlLeft},
    {"older xterm Ctrl-F1", E + "O5P", key::ctrl_f(1)},
};

// The two fixtures are empty and differ only in name, so the same tables can be put to two
// separate questions: what a whole sequence means, and whether a part of it waits.
class DecodesOneKey : public testing::TestWithParam<Case> {};
class WaitsForTheRest : public testing::TestWithParam<Case> {};

// The cases of more than one byte, whose every proper prefix must wait for the rest.
std::vector<Case> sequences(const std::vector<Case>& cases) {
  // A single byte has no proper prefix, so its case would pass without checking anything. That
  // leaves out the lone Esc too, which has a test of its own below.
  std::vector<Case> out;
  for (const Case& c : cases)
    if (c.bytes.size() > 1) out.push_back(c);
  return out;
}

// In the xterm forms the number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4. So ESC
// [1;5P is Ctrl-F1, and ESC [1;7Q carries both Ctrl and Alt and counts as Alt-F2.
TEST_P(DecodesOneKey, WholeSequenceIsOneKey) {
  const Case& c = GetParam();
  KeyDecoder decoder;
  DecodeResult r = decoder.decode(c.bytes, false);
  if (c.key == key::kNone) {
    // The key is not compared here, because a skipped sequence has none.
    EXPECT_EQ(r.status, DecodeResult::kSkip) << c;
  } else {
    EXPECT_EQ(r.status, DecodeResult::kKey) << c;
    EXPECT_EQ(r.key, c.key) << c;
  }
  // The length must cover the whole input even when it is skipped. If ESC [99~ used up only four
  // of its five bytes, the ~ would turn up as a typed character.
  EXPECT_EQ(r.length, c.bytes.size()) << c;
}

// Cut short, many sequences look like something complete: ESC alone is the Esc key, and ESC O
// could be Alt-O. While more bytes may come, the decoder must not settle for that reading. The
// same holds for sequences that turn out to be no key, and for UTF-8 characters cut between their
// bytes.
TEST_P(WaitsForTheRest, EveryProperPrefixAsksForMore) {
  const Case& c = GetParam();
  KeyDecoder decoder;
  for (std::size_t n = 1; n < c.bytes.size(); ++n) {
    // The view points into the case's own bytes, which live as long as the test. The true says
    // that more bytes may still arrive.
    DecodeResult r = decoder.decode(std::string_view(c.bytes).substr(0, n), true);
    EXPECT_EQ(r.status, DecodeResult::kNeedMore) << c << " cut at " << n;
  }
}

// Each table gets its own prefix, so the name of a failing test tells which group of terminals it
// concerns.
INSTANTIATE_TEST_SUITE_P(XtermAndTmux, DecodesOneKey, testing::ValuesIn(kCommonCases));
INSTANTIATE_TEST_SUITE_P(ConsoleAndRxvt, DecodesOneKey, testing::ValuesIn(kOtherTerminalCases));
INSTANTIATE_TEST_SUITE_P(XtermAndTmux, WaitsForTheRest, testing::ValuesIn(sequences(kCommonCases)));
INSTANTIATE_TEST_SUITE_P(ConsoleAndRxvt, WaitsForTheRest,
                         testing::ValuesIn(sequences(kOtherTerminalCases)));

TEST(KeyDecoder, SequencesRunTogetherSplitIntoKeys) {
  KeyDecoder decoder;
  // The lengths used up are 3, 1, 3, 1, 1 and 7 bytes. The second ESC in a row starts a new
  // sequence, so the first one is a key by itself and the rest is still read as Ctrl-Enter.
  EXPECT_EQ(decode_all(decoder, E + "[A" + "x" + E + "OP" + "\r" + E + E + "[13;5u"),
            (std::vector<int>{key::kUp, 'x', key::f(1), key::kEnter, key::kEsc, key::kCtrlEnter}));
}

TEST(KeyDecoder, LoneEscWaitsUntilTheDelayIsOver) {
  KeyDecoder decoder;
  // The same single byte has two answers, and only the flag decides between them. The driver has
  // to call again with false after its delay, or Esc would never be reported.
  EXPECT_EQ(decoder.decode(E, true).status, DecodeResult::kNeedMore);
  EXPECT_EQ(decoder.decode(E, false), (DecodeResult{DecodeResult::kKey, key::kEsc, 1}));
}

TEST(KeyDecoder, EscTwiceIsEscThenWhatFollows) {
  KeyDecoder decoder;
  // The first ESC does not become an Alt prefix for the second. It is given as Esc, and the second
  // then joins the a as Alt-A.
  EXPECT_EQ(decode_all(decoder, E + E + "a"), (std::vector<int>{key::kEsc, key::alt('A')}));
}

TEST(KeyDecoder, UnfinishedSequencesAreDroppedWhenNoMoreCome) {
  KeyDecoder decoder;
  // All five bytes go at once. Dropping only the ESC would leave "[1;5" behind to be read as typed
  // characters.
  EXPECT_EQ(decoder.decode(E + "[1;5", false), (DecodeResult{DecodeResult::kSkip, 0, 5}));
  // These are the first two bytes of a three-byte character. Both are valid so far, so both are
  // dropped together, unlike the broken sequence below.
  EXPECT_EQ(decoder.decode("\xe2\x94", false), (DecodeResult{DecodeResult::kSkip, 0, 2}));
  // A broken UTF-8 sequence drops its lead byte only; the next byte is read again.
  EXPECT_EQ(decode_all(decoder,
                       "\xe2"
                       "a"),
            (std::vector<int>{'a'}));
  // A control byte inside a CSI ends it; the byte is a key of its own.
  EXPECT_EQ(decode_all(decoder, E + "[1\r"), (std::vector<int>{key::kEnter}));
}

TEST(KeyDecoder, BackspaceSendingCtrlHMakesCtrlHBackspace) {
  KeyDecoder caret_query;  // ^? for Backspace, as xterm and tmux send
  // The flag changes only what 0x08 means. 0x7f is Backspace for both decoders, so with the flag
  // set Ctrl-H can no longer be told from Backspace.
  KeyDecoder caret_h(true);
  EXPECT_EQ(decode_all(caret_query, "\x7f\x08"),
            (std::vector<int>{key::kBackspace, key::ctrl('H')}));
  EXPECT_EQ(decode_all(caret_h, "\x7f\x08"), (std::vector<int>{key::kBackspace, key::kBackspace}));
}

TEST(KeyDecoder, TerminalsOwnSequencesWinAndTheirPrefixesWait) {
  KeyDecoder decoder;
  decoder.add_sequence(E + "[G", key::f(5));  // a made-up terminal's F5
  // The built-in meaning of ESC [1~ is Home, so getting Ins below shows that an added sequence
  // goes before the built-in ones.
  decoder.add_sequence(E + "[1~", key::kIns);
  decoder.add_sequence("\x08", key::kDel);  // single bytes keep their meaning
  EXPECT_EQ(decoder.decode(E + "[G", false), (DecodeResult{DecodeResult::kKey, key::f(5), 3}));
  EXPECT_EQ(decoder.decode(E + "[1~", false), (DecodeResult{DecodeResult::kKey, key::kIns, 4}));
  // This is the start of an added sequence and of built-in ones, so it has to wait.
  EXPECT_EQ(decoder.decode(E + "[1", true).status, DecodeResult::kNeedMore);
  // An added sequence matches only its exact bytes. With a modifier put in, the built-in reading
  // applies again, and 5 makes Home into Ctrl-Home.
  EXPECT_EQ(decoder.decode(E + "[1;5~", false).key, key::kCtrlHome);
  EXPECT_EQ(decoder.decode("\x08", false).key, key::ctrl('H'));
}

}  // namespace
}  // namespace rt
