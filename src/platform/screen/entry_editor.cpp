// Entry field editing.
#include "platform/screen/entry_editor.h"

#include <algorithm>

#include "platform/screen/keys.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// Applies one key at a time to a text of fixed length. key() sends codes 32 to 254 to type() and
// the rest to edit(), then lets the shown window follow the cursor when the key had an effect.
// Both keep the length constant by pairing each character removed or inserted with a blank at the
// end, so width() can be read from the text itself. The insert flag here is shared by the editors
// whose rules name no mode.
bool g_user_insert = false;

bool numeric_char(unsigned char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
}

}  // namespace

bool user_insert_mode() { return g_user_insert; }
void set_user_insert_mode(bool insert) { g_user_insert = insert; }

EntryEditor::EntryEditor(std::string text, EntryRules rules, int shown_width)
    : text_(text.empty() ? std::string(" ") : std::move(text)), rules_(rules) {
  if (rules_.upper)
    for (char& c : text_) c = upper(c);
  // Saved after the upper-case conversion, so changed() does not count that conversion as an edit.
  original_ = text_;
  shown_width_ = shown_width <= 0 ? width() : std::min(shown_width, width());
}

bool EntryEditor::insert_mode() const {
  switch (rules_.mode) {
    case TypingMode::Insert:
      return true;
    case TypingMode::Overtype:
      return false;
    case TypingMode::User:
      break;
  }
  return g_user_insert;
}

EntryEditor::Result EntryEditor::key(int code) {
  const Result result =
      code >= 32 && code <= 254 ? type(static_cast<unsigned char>(code)) : edit(code);
  // A refused key leaves fresh_ set, so the next character can still replace the whole text; Ins
  // counts as an edit and clears it.
  if (result == Result::Edited) {
    fresh_ = false;
    follow_cursor();
  }
  return result;
}

EntryEditor::Result EntryEditor::edit(int code) {
  switch (code) {
    case key::kLeft:
      cursor_ = std::max(0, cursor_ - 1);
      return Result::Edited;
    case key::kRight:
      cursor_ = std::min(width(), cursor_ + 1);
      return Result::Edited;
    case key::kHome:
      cursor_ = 0;
      return Result::Edited;
    case key::kEnd: {
      const size_t end = text_.find_last_not_of(' ');
      cursor_ = end == std::string::npos ? 0 : static_cast<int>(end) + 1;
      return Result::Edited;
    }
    case key::kBackspace:
      if (cursor_ == 0) return Result::Refused;
      // The cursor is now below the width, so the check in the Del case cannot refuse.
      --cursor_;
      [[fallthrough]];
    case key::kDel:
      if (cursor_ == width()) return Result::Refused;
      text_.erase(cursor_, 1);
      text_.push_back(' ');
      return Result::Edited;
    case key::ctrl('Y'):
      std::fill(text_.begin() + cursor_, text_.end(), ' ');
      return Result::Edited;
    case key::kIns:
      if (rules_.mode != TypingMode::User) return Result::NotMine;
      g_user_insert = !g_user_insert;
      return Result::Edited;
    default:
      return Result::NotMine;
  }
}

EntryEditor::Result EntryEditor::type(unsigned char ch) {
  if (rules_.numeric && !numeric_char(ch)) return Result::Refused;
  if (rules_.upper) ch = static_cast<unsigned char>(upper(static_cast<char>(ch)));
  if (fresh_) std::fill(text_.begin(), text_.end(), ' ');  // the cursor is still at 0
  if (cursor_ == width()) return Result::Refused;  // the field is full
  if (insert_mode()) {
    // The last character would fall off the end.
    if (text_.back() != ' ') return Result::Refused;
    text_.pop_back();
    text_.insert(text_.begin() + cursor_, static_cast<char>(ch));
  } else {
    text_[cursor_] = static_cast<char>(ch);
  }
  ++cursor_;
  return Result::Edited;
}

void EntryEditor::follow_cursor() {
  if (cursor_ < first_shown_) first_shown_ = cursor_;
  // With width 10, 4 characters shown and the cursor at 10, this gives 7; the clamp below makes it
  // 6, so characters 6 to 9 show and the cursor stands just after them.
  if (cursor_ >= first_shown_ + shown_width_) first_shown_ = cursor_ - shown_width_ + 1;
  first_shown_ = std::clamp(first_shown_, 0, width() - shown_width_);
}

}  // namespace rt
