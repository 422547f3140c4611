// Page ranges by form feeds and the token-replacing copy of the report work file.
#include "reports/print_copy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/system/os_error.h"

namespace reports {
namespace {

// Reads up to kBlockSize bytes at `at`, no further than `end`. -1 with the error set.
ssize_t read_block(int fd, int64_t at, int64_t end, char* block) {
  const int64_t want = std::min<int64_t>(kBlockSize, end - at);
  if (want <= 0) return 0;
  for (;;) {
    const ssize_t got = pread(fd, block, static_cast<size_t>(want), at);
    if (got >= 0) return got;
    if (errno != EINTR) {
      rt::set_os_error(errno, "read", "the report file");
      return -1;
    }
  }
}

// The offset just after the `breaks`-th page break from `from`; the file's size when it ends
// first. -1 on a read error.
int64_t after_breaks(int fd, int64_t from, int64_t size, int64_t breaks) {
  if (breaks <= 0) return from;
  char block[kBlockSize];
  bool after_bel = false;
  for (int64_t at = from; at < size;) {
    const ssize_t got = read_block(fd, at, size, block);
    if (got < 0) return -1;
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (block[i] == kFormFeed && !after_bel && --breaks == 0) return at + i + 1;
      after_bel = block[i] == kBel;
    }
    at += got;
  }
  return size;
}

std::string without_trailing_blanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

bool page_byte_range(int fd, int64_t size, int32_t from, int32_t to, int32_t last,
                     ByteRange& range) {
  const int32_t first = from <= 1 ? 1 : from;
  range.start = after_breaks(fd, 0, size, first - 1);
  if (range.start < 0) return false;
  if (to == 0 || to == last) {
    range.end = size;
    return true;
  }
  range.end = after_breaks(fd, range.start, size, int64_t{to} - first + 1);
  return range.end >= 0;
}

CopyOutcome copy_with_tokens(int fd, ByteRange range, rt::Output& out, const TokenText& tokens,
                             const KeepGoing& keep_going) {
  char block[kBlockSize];
  bool token_pending = false;  // a BEL ended the last block: its number begins this one
  for (int64_t at = range.start; at < range.end;) {
    if (!keep_going(at - range.start)) return CopyOutcome::kCancelled;
    const ssize_t got = read_block(fd, at, range.end, block);
    if (got < 0) return CopyOutcome::kFailed;
    if (got == 0) break;
    ssize_t i = 0;
    while (i < got) {
      if (token_pending) {
        token_pending = false;
        const std::string text = without_trailing_blanks(tokens(static_cast<uint8_t>(block[i])));
        ++i;
        if (!text.empty() && !out.write(text)) return CopyOutcome::kFailed;
        continue;
      }
      ssize_t bel = i;
      while (bel < got && block[bel] != kBel) ++bel;
      if (bel > i && !out.write(std::string_view(block + i, static_cast<size_t>(bel - i)))) {
        return CopyOutcome::kFailed;
      }
      if (bel < got) token_pending = true;
      i = bel + 1;
    }
    at += got;
  }
  return CopyOutcome::kDone;
}

}  // namespace reports
