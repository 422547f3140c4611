// The editing of one entry field's text: the keys that move the cursor and change the text, with
// the insert and overtype modes, upper case and the characters numeric pictures accept. It knows
// nothing of the display; the field loop draws the text and places the cursor.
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

  // Edits `text`, whose length is the field's width (at least 1). The cursor starts at 0. With
  // upper case the text is converted at once.
  EntryEditor(std::string text, EntryRules rules);

  Result key(int code);

  const std::string& text() const { return text_; }
  // 0-based position of the cursor: 0 .. width, width being just after the field (typing there
  // is refused).
  int cursor() const { return cursor_; }
  bool insert_mode() const;
  bool changed() const { return text_ != original_; }

 private:
  Result type(unsigned char ch);
  int width() const { return static_cast<int>(text_.size()); }

  std::string text_;
  std::string original_;
  EntryRules rules_;
  int cursor_ = 0;
};

}  // namespace rt
