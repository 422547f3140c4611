// The viewer's lazy line index: sequential reading for the index, positioned reading for display.
#include "reports/line_index.h"

#include <sys/stat.h>

namespace reports {
namespace {

// Reads one line from `f` into `out` (emptied first), adding the bytes it consumed to `*pos`.
// False when the file had nothing more (end or read error before any byte).
bool read_line(std::FILE* f, std::string& out, int64_t* pos) {
  out.clear();
  int64_t used = 0;
  bool any = false;
  for (;;) {
    if (static_cast<int>(out.size()) == LineIndex::kMaxLine) {
      // A full piece: a line end right after it belongs to it, not to an empty line of its own.
      int c = std::getc(f);
      if (c == '\n') {
        ++used;
      } else if (c == '\r') {
        int c2 = std::getc(f);
        if (c2 == '\n') {
          used += 2;
        } else {
          ::fseeko(f, *pos + used, SEEK_SET);  // give back the CR and what followed it
        }
      } else if (c != EOF) {
        std::ungetc(c, f);
      }
      break;
    }
    int c = std::getc(f);
    if (c == EOF) break;
    any = true;
    ++used;
    if (c == '\n') break;
    if (c == '\r') {
      int c2 = std::getc(f);
      if (c2 == '\n') {
        ++used;
        break;
      }
      if (c2 != EOF) std::ungetc(c2, f);
    }
    out.push_back(static_cast<char>(c));
  }
  *pos += used;
  return any;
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
