// The merge's text-buffer operations (see text_buffer.h).
#include "documents/text_buffer.h"

#include <algorithm>
#include <vector>

namespace documents {
namespace {

// Returns a view into `s`, not a copy; a text of blanks alone becomes empty.
std::string_view clip(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// True when the editor's word wrap made the end of `line`: `next` goes on with a word that would
// not have fitted after it.
bool soft_line_end(std::string_view line, std::string_view next, int width) {
  // Blank lines and indented lines keep their line end, as no wrapped word starts them.
  if (line.empty() || next.empty() || next.front() == ' ') return false;
  const size_t word = std::min(next.find(' '), next.size());
  // The 1 is the blank between the words. At width 10, "Dear John" before "Smith" needs 15, so the
  // wrap made the break; "Acme" before "Box" needs 8, so the line end belongs to the text.
  return line.size() + 1 + word > static_cast<size_t>(width);
}

}  // namespace

std::string unwrap(std::string_view fixed, int width) {
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < fixed.size(); at += width)
    lines.push_back(clip(fixed.substr(at, width)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (size_t n = 0; n < lines.size(); ++n) {
    if (n > 0) text += soft_line_end(lines[n - 1], lines[n], width) ? ' ' : '\n';
    text += lines[n];
  }
  return text;
}

std::optional<std::string> scan(std::string_view text, size_t& pos, size_t capacity) {
  for (size_t open = text.find('{', pos); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const size_t close = text.find_first_of("{}\n", open + 1);
    // With no brace or line end left after this one, no later name can be complete either.
    if (close == std::string_view::npos) return std::nullopt;
    // An opening brace or line end breaks this name off, and the search resumes just after `open`:
    // "{a{Name}" gives "Name".
    if (text[close] != '}') continue;
    const size_t length = close - open - 1;
    if (length == 0 || length > capacity) continue;
    pos = close + 1;
    return std::string(text.substr(open + 1, length));
  }
  return std::nullopt;
}

bool search_and_replace(std::string& text, size_t capacity, std::string_view search,
                        std::string_view replacement) {
  // An empty text would be found at the same place for ever.
  if (search.empty()) return true;
  std::string result;
  size_t from = 0;
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, from)) {
    result.append(text, from, at - from).append(replacement);
    from = at + search.size();
  }
  result.append(text, from);
  // The result is built apart, so `text` is still whole when it proves too long.
  if (result.size() > capacity) return false;
  text = std::move(result);
  return true;
}

std::optional<std::string> word_wrap(std::string_view text, int width, int max_lines) {
  const size_t w = static_cast<size_t>(width);
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Equality is let in so that an empty last line is seen as well; trailing blank lines are
  // dropped before the count.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view rest = text.substr(start, end - start);
    const bool blank_line = rest.empty();
    while (rest.size() > w) {
      // One byte past the width is searched, so a word ending exactly there stays whole: "Hello
      // you" at width 5 breaks after "Hello".
      size_t cut = rest.substr(0, w + 1).find_last_of(' ');
      // A blank with only indentation before it does not count, since breaking there would give an
      // empty line; the word is cut at the width instead.
      const bool at_blank = cut != std::string_view::npos && !clip(rest.substr(0, cut)).empty();
      if (!at_blank) cut = w;
      lines.push_back(clip(rest.substr(0, cut)));
      rest.remove_prefix(cut);
      const size_t word = rest.find_first_not_of(' ');
      rest.remove_prefix(word == std::string_view::npos ? rest.size() : word);
    }
    // Blanks left over after a break add no line, but a line that was empty in the text does.
    if (!rest.empty() || blank_line) lines.push_back(clip(rest));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.size() > static_cast<size_t>(max_lines)) return std::nullopt;
  std::string fixed;
  for (std::string_view line : lines) fixed.append(line).append(w - line.size(), ' ');
  return fixed;
}

}  // namespace documents
