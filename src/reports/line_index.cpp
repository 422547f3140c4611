// The viewer's lazy line index: sequential reading for the index, positioned reading for display.
#include "reports/line_index.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/value/text_encoding.h"

namespace reports {
namespace {

// Takes a line end at the file position, if there is one: the bytes it takes (0 leaves the
// position as it was).
int64_t take_line_end(std::FILE* f, int64_t at) {
  const int c = std::getc(f);
  if (c == '\n') return 1;
  if (c == '\r' && std::getc(f) == '\n') return 2;
  ::fseeko(f, at, SEEK_SET);
  return 0;
}

// Reads one line (or the next piece of a long one) from `f`, at `*pos`, into `out` (emptied
// first), adding the bytes it consumed to `*pos`. False when the file had nothing more (end or
// read error before any byte).
bool read_line(std::FILE* f, std::string& out, int64_t* pos) {
  out.clear();
  // Enough bytes for kMaxLine characters of up to four bytes each.
  constexpr size_t kMostBytes = 4 * LineIndex::kMaxLine;
  int64_t line_end = 0;
  bool at_end = false;
  while (out.size() < kMostBytes) {
    const int c = std::getc(f);
    if (c == EOF) {
      at_end = true;
      break;
    }
    if (c == '\n') {
      line_end = 1;
      break;
    }
    if (c == '\r') {
      const int c2 = std::getc(f);
      if (c2 == '\n') {
        line_end = 2;
        break;
      }
      if (c2 != EOF) std::ungetc(c2, f);
    }
    out.push_back(static_cast<char>(c));
  }
  if (out.empty() && line_end == 0 && at_end) return false;

  size_t cut = 0;
  for (int chars = 0; chars < LineIndex::kMaxLine && cut < out.size(); ++chars)
    cut += rt::char_length(std::string_view(out).substr(cut));
  const bool goes_on = cut < out.size() || (line_end == 0 && !at_end);
  if (!goes_on) {
    *pos += static_cast<int64_t>(out.size()) + line_end;
    return true;
  }
  // A piece of a longer line; a line end right after it belongs to it, not to an empty line.
  out.resize(cut);
  const int64_t after = *pos + static_cast<int64_t>(cut);
  ::fseeko(f, after, SEEK_SET);
  *pos = after + take_line_end(f, after);
  return true;
}

}  // namespace

bool LineIndex::open(const std::filesystem::path& path) {
  close();
  FilePtr scan(std::fopen(path.c_str(), "rb"));
  if (!scan) return false;
  struct stat st {};
  if (fstat(fileno(scan.get()), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FilePtr fetch(std::fopen(path.c_str(), "rb"));
  if (!fetch) return false;
  scan_ = std::move(scan);
  fetch_ = std::move(fetch);
  return true;
}

void LineIndex::close() {
  scan_.reset();
  fetch_.reset();
  scan_pos_ = 0;
  lines_ = 0;
  finished_ = false;
  blocks_.free();
}

void LineIndex::record(int64_t position) {
  current_[static_cast<size_t>(lines_ % kBlockSize)] = position;
  ++lines_;
  if (lines_ % kBlockSize == 0) blocks_.add(current_);
}

bool LineIndex::read_next() {
  if (finished_ || !scan_) return false;
  const int64_t start = scan_pos_;
  std::string text;
  if (!read_line(scan_.get(), text, &scan_pos_)) {
    finished_ = true;
    return false;
  }
  record(start);
  return true;
}

bool LineIndex::read_to(int64_t n) {
  while (lines_ < n && read_next()) {
  }
  return n >= 1 && lines_ >= n;
}

int64_t LineIndex::position(int64_t n) const {
  if (n < 1 || n > lines_) return -1;
  const auto block = static_cast<size_t>((n - 1) / kBlockSize);
  const auto entry = static_cast<size_t>((n - 1) % kBlockSize);
  if (block < blocks_.count()) return blocks_.at(block + 1)[entry];
  return current_[entry];
}

std::string LineIndex::line(int64_t n) {
  std::string text;
  int64_t pos = position(n);
  if (pos < 0 || !fetch_ || ::fseeko(fetch_.get(), pos, SEEK_SET) != 0) return text;
  read_line(fetch_.get(), text, &pos);
  return text;
}

}  // namespace reports
