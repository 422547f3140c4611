// The memo editor's text: fixed lines, word wrap, re-flow, line blocks and undo.
#include "ext/memo/memo_text.h"

#include <algorithm>

namespace ext {
namespace {

// Edits a fixed number of lines in memory. The editing calls run their changes as callbacks inside
// edit, which takes a snapshot first, puts it back when the callback returns false and keeps it
// for undo when the lines differ. The helpers put, insert_line and wrap_from may therefore stop
// halfway, and belong inside edit. Lines are kept without trailing blanks and within the width,
// and a line put in is paid for by a blank one dropped at the bottom, so the line count stays the
// same.
constexpr size_t kUndoDepth = 200;
constexpr int kTabStop = 8;

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

void trim_right(std::string& s) {
  const size_t last = s.find_last_not_of(' ');
  s.erase(last == std::string::npos ? 0 : last + 1);
}

bool is_word(char c) { return c != ' '; }

// Where a line longer than `width` breaks: the head is [0, cut) (trailing blanks dropped), the
// tail starts at `next`. A line without a blank to break at is cut at the width.
struct Break {
  size_t cut, next;
};
Break find_break(const std::string& s, int width) {
  const size_t w = static_cast<size_t>(width);
  // The search includes index w itself, so a word that ends flush with the width stays whole: at
  // width 5, "abcde fgh" has its blank at 5, the head is "abcde" and the tail starts at 6.
  size_t blank_at = s.rfind(' ', w);
  // A blank among the leading indent is no place to break.
  const size_t first_word = s.find_first_not_of(' ');
  // Breaking inside the indent would leave an empty head and move the whole word down, so such a
  // line is cut at the width instead.
  if (blank_at == std::string::npos || blank_at < first_word) return {w, w};
  size_t next = s.find_first_not_of(' ', blank_at);
  if (next == std::string::npos) next = s.size();
  size_t cut = s.find_last_not_of(' ', blank_at);
  cut = cut == std::string::npos ? 0 : cut + 1;
  return {cut, next};
}

// Fills `words` (none longer than `width` less the indent) into lines of `width`, the first
// starting with `indent`.
std::vector<std::string> fill(const std::vector<std::string>& words, const std::string& indent,
                              int width) {
  std::vector<std::string> out;
  std::string line = indent;
  bool line_has_word = false;
  for (const std::string& word : words) {
    // The 1 is the blank that would join the word to the line. The first word of a line is not
    // tested, so it must fit by itself, on the first line together with the indent.
    if (line_has_word && line.size() + 1 + word.size() > static_cast<size_t>(width)) {
      out.push_back(line);
      line.clear();
      line_has_word = false;
    }
    if (line_has_word) line += ' ';
    line += word;
    line_has_word = true;
  }
  out.push_back(line);
  return out;
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, int width) {
  std::vector<std::string> out;
  while (true) {
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line;
    for (char c : raw) {
      if (c == '\t') {
        // Fills up to the next tab stop, counted in the expanded line: after 3 characters a tab
        // adds 5 blanks, after 8 it adds 8.
        line.append(kTabStop - line.size() % kTabStop, ' ');
      } else {
        line += c;
      }
    }
    trim_right(line);
    while (static_cast<int>(line.size()) > width) {
      const Break b = find_break(line, width);
      std::string head = line.substr(0, b.cut);
      out.push_back(head);
      line.erase(0, b.next);
    }
    out.push_back(line);
    // A text that ends in a line end comes round once more with nothing left and adds an empty
    // line, which the loop below takes off again.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

MemoText::MemoText(std::string_view fixed, int lines, int width)
    : width_(width), lines_(static_cast<size_t>(lines)) {
  for (int n = 0; n < lines; ++n) {
    const size_t from = static_cast<size_t>(n) * width;
    if (from < fixed.size()) lines_[n] = std::string(fixed.substr(from, width));
    trim_right(lines_[n]);
  }
  // Taken from the padded and cut form, not from the argument, so a short or long input does not
  // count as changed straight away.
  original_ = this->fixed();
}

std::string MemoText::fixed() const {
  std::string out;
  out.reserve(lines_.size() * width_);
  for (const std::string& l : lines_) {
    out += l;
    // Relies on no line being longer than the width: the subtraction is unsigned and would wrap
    // round to a huge count.
    out.append(width_ - l.size(), ' ');
  }
  return out;
}

void MemoText::set_cursor(MemoCursor cursor) {
  cursor_ = cursor;
  clamp();
}

void MemoText::clamp() {
  // std::clamp needs its upper bound not to be below the lower one, so the memo must have at least
  // one line.
  cursor_.line = std::clamp(cursor_.line, 0, lines() - 1);
  cursor_.col = std::clamp(cursor_.col, 0, width_);
}

// --- Moving -----------------------------------------------------------------------------------

void MemoText::left() {
  if (cursor_.col > 0) {
    --cursor_.col;
  } else if (cursor_.line > 0) {
    --cursor_.line;
    cursor_.col = static_cast<int>(lines_[cursor_.line].size());
  }
}

void MemoText::right() {
  const int len = static_cast<int>(lines_[cursor_.line].size());
  // The place after the last column can be reached only on a full line: at width 72 a line of 72
  // characters lets the cursor go to 72, a shorter one stops it at 71 and then moves to the next
  // line.
  if (cursor_.col < std::max(len, width_ - 1)) {
    ++cursor_.col;
  } else if (cursor_.line + 1 < lines()) {
    ++cursor_.line;
    cursor_.col = 0;
  }
}

void MemoText::up() { set_cursor({cursor_.line - 1, cursor_.col}); }
void MemoText::down() { set_cursor({cursor_.line + 1, cursor_.col}); }
void MemoText::home() { cursor_.col = 0; }
void MemoText::end() { cursor_.col = static_cast<int>(lines_[cursor_.line].size()); }
void MemoText::page_up(int rows) { set_cursor({cursor_.line - rows, cursor_.col}); }
void MemoText::page_down(int rows) { set_cursor({cursor_.line + rows, cursor_.col}); }
void MemoText::top() { cursor_ = {0, 0}; }

void MemoText::bottom() {
  int last = lines() - 1;
  while (last > 0 && lines_[last].empty()) --last;
  cursor_ = {last, static_cast<int>(lines_[last].size())};
}

void MemoText::word_left() {
  // The character at a place, a blank past a line's end.
  auto at = [this](MemoCursor c) {
    const std::string& l = lines_[c.line];
    return c.col < static_cast<int>(l.size()) ? l[c.col] : ' ';
  };
  auto back = [this](MemoCursor& c) {
    if (c.col > 0) {
      --c.col;
    } else if (c.line > 0) {
      --c.line;
      c.col = static_cast<int>(lines_[c.line].size());
    } else {
      return false;
    }
    return true;
  };
  MemoCursor c = cursor_;
  // The cursor may stand beyond the text, so the search starts from the line's end at most. Line
  // ends read as blanks, so a word does not run on from one line to the next.
  c.col = std::min(c.col, static_cast<int>(lines_[c.line].size()));
  // Back over blanks (and line ends), then over the word to its first character.
  while (back(c) && !is_word(at(c))) {
  }
  while (c.col > 0 && is_word(at({c.line, c.col - 1}))) --c.col;
  // Only blanks were found on the way back, so the cursor goes to the top of the text.
  if (!is_word(at(c))) c = {0, 0};
  cursor_ = c;
}

void MemoText::word_right() {
  MemoCursor c = cursor_;
  // A pointer, because it has to move on to other lines as the search goes down; the cursor itself
  // is set only once a word is found.
  const std::string* l = &lines_[c.line];
  while (c.col < static_cast<int>(l->size()) && is_word((*l)[c.col])) ++c.col;
  while (true) {
    while (c.col < static_cast<int>(l->size()) && !is_word((*l)[c.col])) ++c.col;
    if (c.col < static_cast<int>(l->size())) break;
    if (c.line + 1 >= lines()) return;  // no further word: stay
    ++c.line;
    c.col = 0;
    l = &lines_[c.line];
  }
  cursor_ = c;
}

// --- Changes ----------------------------------------------------------------------------------

void MemoText::restore(Snapshot s) {
  // The pending-word place is not part of a snapshot, so the callers see to it: edit puts the old
  // one back, undo clears it.
  lines_ = std::move(s.lines);
  cursor_ = s.cursor;
  mark_ = s.mark;
}

template <typename Change>
bool MemoText::edit(Change change) {
  Snapshot before = snapshot();
  const std::optional<MemoCursor> pending = word_pending_at_;
  if (!change()) {
    restore(std::move(before));
    word_pending_at_ = pending;
    return false;
  }
  if (pending == word_pending_at_) word_pending_at_.reset();  // only typing keeps it
  // A change that only moves the cursor, such as a blank typed at the end of a line, takes no undo
  // step. At 200 steps the oldest is dropped to make room.
  if (lines_ != before.lines) {
    if (undo_.size() == kUndoDepth) undo_.erase(undo_.begin());
    undo_.push_back(std::move(before));
  }
  return true;
}

// A line comes in at `at`, pushing the last line out, which must be blank.
bool MemoText::insert_line(int at, std::string text) {
  if (!lines_.back().empty()) return false;
  // The last line goes before the new one comes in, so `at` may be at most lines() - 1, which then
  // means the end.
  lines_.pop_back();
  lines_.insert(lines_.begin() + at, std::move(text));
  return true;
}

void MemoText::remove_lines(int first, int count) {
  lines_.erase(lines_.begin() + first, lines_.begin() + first + count);
  // Blank lines come in at the bottom to keep the line count.
  lines_.resize(lines_.size() + count);
}

// Breaks `line` and the lines after it while one is longer than the width; the cursor follows
// the character it stood before.
bool MemoText::wrap_from(int line) {
  while (line < lines() && static_cast<int>(lines_[line].size()) > width_) {
    std::string& s = lines_[line];
    const Break b = find_break(s, width_);
    // The tail is copied out before the line is cut and before insert_line shifts the lines that
    // `s` refers to.
    std::string tail = s.substr(b.next);
    s.erase(b.cut);
    // A cursor at or past the tail's start goes down with it: at width 10, "the quick fox" breaks
    // with the tail at 10, so column 12 becomes column 2 of the next line.
    const bool cursor_moves = cursor_.line == line && cursor_.col >= static_cast<int>(b.next);
    const int tail_col = cursor_.col - static_cast<int>(b.next);
    // A following line of text takes the tail in front of it and may overflow in its turn, which
    // the loop then handles. Before a blank line the tail gets a line of its own, so that the
    // blank still separates the paragraphs.
    const bool continues = line + 1 < lines() && !blank(lines_[line + 1]);
    if (continues) {
      lines_[line + 1] = tail + " " + lines_[line + 1];
    } else if (line + 1 >= lines() || !insert_line(line + 1, tail)) {
      return false;
    }
    if (cursor_moves) cursor_ = {line + 1, tail_col};
    ++line;
  }
  return true;
}

bool MemoText::put(char c) {
  // The place counts only while the cursor is still exactly there, and one typed character uses it
  // up.
  const bool pending = word_pending_at_ == cursor_;
  word_pending_at_.reset();
  std::string& l = lines_[cursor_.line];
  if (pending && c != ' ') {
    // The blank typed after a full line stands between this word and what follows.
    if (!blank(l)) l.insert(l.begin(), ' ');
  }
  // Trailing blanks are not stored, only the cursor's column tells of them. After "ab" and a blank
  // the line is still "ab" with the cursor at 3; typing "c" first pads it to "ab " and so gives
  // "ab c".
  if (l.size() < static_cast<size_t>(cursor_.col)) l.resize(cursor_.col, ' ');
  if (c == ' ' && cursor_.col >= width_) {
    // A blank after a full line: the next word starts on the paragraph's next line.
    const int next = cursor_.line + 1;
    if (next >= lines()) return false;
    // When the paragraph ends here, a fresh line is put in for the next word, so the blank line
    // that follows remains as separator.
    if (blank(lines_[next]) && !insert_line(next, "")) return false;
    cursor_ = {next, 0};
    word_pending_at_ = cursor_;
    return true;
  }
  if (insert_ || cursor_.col >= static_cast<int>(l.size())) {
    l.insert(static_cast<size_t>(cursor_.col), 1, c);
  } else {
    l[cursor_.col] = c;
  }
  ++cursor_.col;
  trim_right(l);
  return wrap_from(cursor_.line);
}

bool MemoText::type(char c) {
  return edit([&] { return put(c); });
}

bool MemoText::insert_text(std::string_view text) {
  return edit([&] {
    const bool mode = insert_;
    // Snapshots do not hold the insert mode, so it is put back by hand below, also when a
    // character does not fit and the loop stops early.
    insert_ = true;
    bool ok = true;
    for (char c : text) {
      if (!(ok = put(c))) break;
    }
    insert_ = mode;
    return ok;
  });
}

bool MemoText::split_line() {
  return edit([&] {
    std::string& l = lines_[cursor_.line];
    std::string tail = cursor_.col < static_cast<int>(l.size()) ? l.substr(cursor_.col) : "";
    // The cursor may stand past the text, and erase throws for a start beyond the size.
    l.erase(std::min(l.size(), static_cast<size_t>(cursor_.col)));
    trim_right(l);
    if (cursor_.line + 1 >= lines() || !insert_line(cursor_.line + 1, std::move(tail))) {
      return false;
    }
    cursor_ = {cursor_.line + 1, 0};
    return true;
  });
}

bool MemoText::backspace() {
  if (cursor_.col > static_cast<int>(lines_[cursor_.line].size())) {
    --cursor_.col;  // past the end of the line there is nothing to take away
    return true;
  }
  if (cursor_.col == 0 && cursor_.line == 0) return false;
  return edit([&] {
    if (cursor_.col > 0) {
      lines_[cursor_.line].erase(--cursor_.col, 1);
      trim_right(lines_[cursor_.line]);
      return true;
    }
    const int above = cursor_.line - 1;
    // The cursor is set to the joint before the lines are joined, so that wrap_from can carry it
    // along if the joined line breaks. The join adds no blank: "ab" and "cd" give "abcd".
    cursor_ = {above, static_cast<int>(lines_[above].size())};
    lines_[above] += lines_[above + 1];
    // Done before wrapping: the joined line must not find its old second half below it, and the
    // blank line gained at the bottom gives wrap_from room.
    remove_lines(above + 1, 1);
    return wrap_from(above);
  });
}

bool MemoText::delete_char() {
  return edit([&] {
    std::string& l = lines_[cursor_.line];
    if (cursor_.col < static_cast<int>(l.size())) {
      l.erase(cursor_.col, 1);
      trim_right(l);
      return true;
    }
    if (cursor_.line + 1 >= lines()) return false;
    // Pads up to the cursor so that the next line's text starts exactly there; trimming afterwards
    // removes the padding when that line is blank.
    l.resize(cursor_.col, ' ');
    l += lines_[cursor_.line + 1];
    trim_right(l);
    remove_lines(cursor_.line + 1, 1);
    return wrap_from(cursor_.line);
  });
}

bool MemoText::delete_line() {
  return edit([&] {
    remove_lines(cursor_.line, 1);
    cursor_.col = 0;
    return true;
  });
}

bool MemoText::reflow_paragraph() {
  return edit([&] {
    int first = cursor_.line;
    while (first < lines() && blank(lines_[first])) ++first;
    if (first >= lines()) return false;
    while (first > 0 && !blank(lines_[first - 1])) --first;
    int last = first;
    while (last + 1 < lines() && !blank(lines_[last + 1])) ++last;
    const int count = last - first + 1;

    std::vector<std::string> words;
    for (int n = first; n <= last; ++n) {
      const std::string& l = lines_[n];
      size_t at = 0;
      while ((at = l.find_first_not_of(' ', at)) != std::string::npos) {
        // The last word of a line has no blank after it; find then gives npos, which min turns
        // into the line's size.
        const size_t end = std::min(l.find(' ', at), l.size());
        words.push_back(l.substr(at, end - at));
        at = end;
      }
    }
    // Read before the paragraph's lines are erased. The first line is known to hold text, so the
    // search finds a column.
    const std::string indent(lines_[first].find_first_not_of(' '), ' ');
    std::vector<std::string> filled = fill(words, indent, width_);
    // Filling greedily never takes more lines than the paragraph had.
    lines_.erase(lines_.begin() + first, lines_.begin() + first + count);
    lines_.insert(lines_.begin() + first, filled.begin(), filled.end());
    // Lines saved by the filling come back as blanks at the bottom: 5 lines filled into 3 add 2,
    // and the text below moves up.
    lines_.resize(lines_.size() + count - filled.size());
    cursor_ = {first + static_cast<int>(filled.size()), 0};
    // When the paragraph reaches the last line, the line after it does not exist and the cursor is
    // kept on the last one.
    clamp();
    return true;
  });
}

// --- Blocks -----------------------------------------------------------------------------------

void MemoText::mark_line() {
  if (mark_) {
    // Only the end moves; the first line marked stays as anchor even when the cursor is above it.
    // Marks on 9 and then 4 are kept in that order, and block() sorts them to 4 and 9.
    mark_->second = cursor_.line;
  } else {
    mark_ = std::pair{cursor_.line, cursor_.line};
  }
}

std::optional<std::pair<int, int>> MemoText::block() const {
  if (!mark_) return std::nullopt;
  return std::pair{std::min(mark_->first, mark_->second), std::max(mark_->first, mark_->second)};
}

bool MemoText::copy_block() {
  const auto b = block();
  if (!b) return false;
  return edit([&] {
    // Copied out first, because each inserted line shifts the ones below and could move the block
    // while it is being read.
    const std::vector<std::string> copied(lines_.begin() + b->first,
                                          lines_.begin() + b->second + 1);
    const int at = cursor_.line;
    for (size_t n = 0; n < copied.size(); ++n) {
      // Each line needs a blank one at the bottom, so a block of 3 needs 3. Running out halfway
      // makes edit take back those already put in.
      if (!insert_line(at + static_cast<int>(n), copied[n])) return false;
    }
    mark_ = std::pair{at, at + static_cast<int>(copied.size()) - 1};
    cursor_ = {at, 0};
    return true;
  });
}

bool MemoText::move_block() {
  const auto b = block();
  if (!b || (cursor_.line >= b->first && cursor_.line <= b->second)) return false;
  return edit([&] {
    const int count = b->second - b->first + 1;
    const std::vector<std::string> moved(lines_.begin() + b->first,
                                         lines_.begin() + b->second + 1);
    lines_.erase(lines_.begin() + b->first, lines_.begin() + b->second + 1);
    const int at = cursor_.line > b->second ? cursor_.line - count : cursor_.line;
    lines_.insert(lines_.begin() + at, moved.begin(), moved.end());
    mark_ = std::pair{at, at + count - 1};
    cursor_ = {at, 0};
    return true;
  });
}

bool MemoText::delete_block() {
  const auto b = block();
  if (!b) return false;
  return edit([&] {
    remove_lines(b->first, b->second - b->first + 1);
    mark_.reset();
    cursor_ = {b->first, 0};
    return true;
  });
}

void MemoText::replace(const std::vector<std::string>& lines) {
  edit([&] {
    for (int n = 0; n < this->lines(); ++n) {
      // Lines the new text does not have become blank, so nothing of the old text remains below
      // it.
      std::string l = n < static_cast<int>(lines.size()) ? lines[n].substr(0, width_) : "";
      trim_right(l);
      lines_[n] = std::move(l);
    }
    return true;
  });
}

bool MemoText::undo() {
  if (undo_.empty()) return false;
  restore(std::move(undo_.back()));
  undo_.pop_back();
  // The place belonged to the text just replaced and must not affect the next character typed.
  word_pending_at_.reset();
  return true;
}

}  // namespace ext
