// The memo editor's text: a fixed number of lines of a fixed width (a memo of 53 or 159 lines of
// 72 characters), a cursor, and the editing a letter writer needs: typing with word wrap, lines
// split and joined, paragraphs re-flowed, blocks of whole lines copied, moved and deleted, and
// undo. It knows no screen and no keys.
//
// Lines hold code page 437 bytes without trailing blanks. A paragraph is a run of non-blank
// lines; blank lines separate paragraphs. The cursor stands on a line (0-based) at a column from
// 0 to the width: the column equal to the width is the place just after a full line.
//
// Every editing call either carries out the whole change or, when the text would need more lines
// than it has (a line would be pushed past the last one, which is not blank), changes nothing and
// returns false: text is never lost silently. Each change that alters the text can be undone,
// the last ones first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ext {

struct MemoCursor {
  int line = 0;
  int col = 0;
  bool operator==(const MemoCursor&) const = default;
};

// Lines of `width` from a text that may hold several lines and lines longer than `width`: line
// ends are "\n" or "\r\n", a tab goes to the next multiple of 8, a long line wraps at its last
// blank within the width (a word longer than the width is cut). Trailing blank lines are left
// out. The result may hold more lines than a memo has: the caller decides what to keep.
std::vector<std::string> wrap_text(std::string_view text, int width);

class MemoText {
 public:
  // The text of a memo of `lines` x `width` bytes; a shorter `fixed` text counts as padded with
  // blanks, a longer one is cut.
  MemoText(std::string_view fixed, int lines, int width);

  int lines() const { return static_cast<int>(lines_.size()); }
  int width() const { return width_; }
  const std::string& line(int n) const { return lines_[n]; }
  // The memo again: lines x width bytes, each line padded with blanks.
  std::string fixed() const;
  // True when the text differs from the one it was made with.
  bool changed() const { return fixed() != original_; }

  MemoCursor cursor() const { return cursor_; }
  // Places the cursor, kept within the text.
  void set_cursor(MemoCursor cursor);

  // Insert mode (the default) or overtype.
  bool insert_mode() const { return insert_; }
  void toggle_insert() { insert_ = !insert_; }

  // Moving; none of them changes the text.
  void left();
  void right();
  void up();
  void down();
  void home();
  void end();
  void page_up(int rows);
  void page_down(int rows);
  void top();
  void bottom();
  void word_left();
  void word_right();

  // Typing one character at the cursor (inserted or over the character there); a line that grows
  // past the width wraps its last word onto the next line of the paragraph, or onto a new line
  // after a paragraph's last one.
  bool type(char c);
  // Text inserted at the cursor as if typed in insert mode, as one change.
  bool insert_text(std::string_view text);
  // Enter: the line is split at the cursor, which goes to the start of the new line.
  bool split_line();
  // Backspace: the character left of the cursor goes; at the start of a line the line is joined
  // to the one above.
  bool backspace();
  // Del: the character under the cursor goes; past the end of a line the next line is joined.
  bool delete_char();
  // The cursor's line goes; a blank line comes in at the end.
  bool delete_line();
  // The paragraph at the cursor (or the next one below a blank line) filled again to the width,
  // keeping its first line's indent; the cursor goes to the line after it.
  bool reflow_paragraph();

  // A block of whole lines: the first mark sets it on the cursor's line, each further mark
  // stretches it from that first line to the cursor's.
  void mark_line();
  void unmark() { mark_.reset(); }
  // The first and last line of the block, when one is marked.
  std::optional<std::pair<int, int>> block() const;
  // Copies (moves) the block's lines in before the cursor's line; the block then marks them
  // there. Moving refuses a cursor inside the block.
  bool copy_block();
  bool move_block();
  bool delete_block();

  // Replaces every line (text read back from a spelling checker or an outside editor) as one
  // change; lines past the memo's end are not taken, longer lines are cut to the width.
  void replace(const std::vector<std::string>& lines);

  // Undoes the last change not yet undone. False when there is none.
  bool undo();

 private:
  struct Snapshot {
    std::vector<std::string> lines;
    MemoCursor cursor;
    std::optional<std::pair<int, int>> mark;
  };
  Snapshot snapshot() const { return {lines_, cursor_, mark_}; }
  void restore(Snapshot s);
  // Runs `change`; keeps its result when it returns true, else puts everything back.
  template <typename Change>
  bool edit(Change change);

  bool put(char c);
  bool insert_line(int at, std::string text);
  void remove_lines(int first, int count);
  bool wrap_from(int line);
  void clamp();

  int width_;
  std::vector<std::string> lines_;
  std::string original_;
  MemoCursor cursor_;
  bool insert_ = true;
  // Where a blank typed just after a full line left the cursor: a character typed there starts
  // a new word before what the line holds.
  std::optional<MemoCursor> word_pending_at_;
  std::optional<std::pair<int, int>> mark_;  // anchor line, end line
  std::vector<Snapshot> undo_;
};

}  // namespace ext
