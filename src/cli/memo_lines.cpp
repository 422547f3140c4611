// Notes memos as plain text.
#include "cli/memo_lines.h"

#include <vector>

#include "ext/memo/memo_text.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"

namespace cli {
namespace {

// Converts memos between a block of 72-byte lines without separators and newline-separated UTF-8.
// Both directions step by this one width, so it has to match how the memo field is laid out.
constexpr int kWidth = 72;

}  // namespace

std::string memo_to_text(std::string_view memo) {
  std::string text, blank_lines;
  for (size_t at = 0; at < memo.size(); at += kWidth) {
    const std::string line = rt::clip(memo.substr(at, kWidth));
    if (line.empty()) {
      // Blank lines are held back until a filled line follows, so trailing ones vanish while
      // leading and inner ones survive.
      blank_lines += '\n';
      continue;
    }
    // Each line on its own: code page 437 shows a line feed as a glyph.
    text += (text.empty() ? "" : "\n") + blank_lines + rt::cp437_to_utf8(line);
    blank_lines.clear();
  }
  return text;
}

std::string text_to_memo(std::string_view text, int lines) {
  std::string cp437;
  // The <= lets a text ending in a line feed yield its last, empty line.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    cp437 += (at == 0 ? "" : "\n") + rt::utf8_to_cp437(text.substr(at, end - at));
    at = end + 1;
  }
  std::vector<std::string> wrapped = ext::wrap_text(cp437, kWidth);
  if (wrapped.empty()) return "";
  if (wrapped.size() > static_cast<size_t>(lines)) wrapped.resize(lines);
  std::string memo;
  for (const std::string& line : wrapped) memo += rt::left(line, kWidth);
  return memo;
}

}  // namespace cli
