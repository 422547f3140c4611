// The editing of one entry field's text: the keys that move the cursor and change the text, with
// the insert and overtype modes, upper case and the characters numeric pictures accept, and the
// part of a text longer than its field that the field shows. It knows nothing of the display; the
// field loop draws the shown part and places the cursor.
#pragma once

#include <string>

namespace rt {

enum class TypingMode { User, Overtype, Insert };

struct EntryRules {
  bool upper = false;    // letters become capitals
  bool numeric = false;  // only digits . - e E may be typed
  TypingMode mode = TypingMode::User;
};

// The mode the user last chose with Ins, used by fields that set neither overtype nor insert.
// Overtype until the user presses Ins.
bool user_insert_mode();
void set_user_insert_mode(bool insert);

class EntryEditor {
 public:
  enum class Result {
    Edited,   // the key moved the cursor or changed the text
    Refused,  // the key is not accepted here (the caller beeps)
    NotMine,  // not an editing key
  };

  // Edits `text`, whose length is the width of the value (at least 1), in a field that shows
  // `shown_width` characters of it (0, or at least the width: all of it). The cursor starts at 0.
  // With upper case the text is converted at once.
  //
  // Until the user does anything else, the first character typed replaces the whole text (a
  // field is typed over as a whole); after a cursor or editing key, typing edits in place. A
  // character refused (a letter in a number) leaves it so.
  //
  // Keys: Left, Right, Home, End (after the last non-blank), BkSp, Del, Ins (the user's mode, in
  // fields without a mode of their own) and Ctrl-Y, which blanks the text from the cursor to the
  // end.
  EntryEditor(std::string text, EntryRules rules, int shown_width = 0);

  Result key(int code);

  const std::string& text() const { return text_; }
  // 0-based position of the cursor in the text: 0 .. width, width being just after its end
  // (typing there is refused).
  int cursor() const { return cursor_; }
  // The shown part: shown-width characters from first_shown(). The window follows the cursor and
  // otherwise stays where it is; with the cursor just after the end it shows the last characters.
  int first_shown() const { return first_shown_; }
  std::string shown() const { return text_.substr(first_shown_, shown_width_); }
  bool insert_mode() const;
  bool changed() const { return text_ != original_; }

 private:
  Result type(unsigned char ch);
  Result edit(int code);
  int width() const { return static_cast<int>(text_.size()); }
  void follow_cursor();

  std::string text_;
  std::string original_;
  EntryRules rules_;
  int shown_width_;
  int cursor_ = 0;
  int first_shown_ = 0;
  bool fresh_ = true;  // nothing done yet: typing replaces the text
};

}  // namespace rt
