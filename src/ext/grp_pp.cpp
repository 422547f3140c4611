// Line peek and poke, bounded by both buffers.
#include "ext/grp_pp.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes to copy between a line of `len` and a memo of `size` at 1-based `pos`: the memo
// offset and the count, 0 when nothing of the line falls inside the memo.
struct Span {
  size_t offset = 0;
  size_t count = 0;
};

Span overlap(int32_t len, size_t line_size, int32_t size, size_t memo_size, int32_t pos) {
  const int64_t line_bytes = std::clamp<int64_t>(len, 0, static_cast<int64_t>(line_size));
  const int64_t memo_bytes = std::clamp<int64_t>(size, 0, static_cast<int64_t>(memo_size));
  if (pos < 1 || pos > memo_bytes) return {};
  const int64_t offset = pos - 1;
  return {static_cast<size_t>(offset),
          static_cast<size_t>(std::min(line_bytes, memo_bytes - offset))};
}

}  // namespace

void GRP_PEEK(std::span<char> line, int32_t len, std::span<const char> memo, int32_t size,
              int32_t pos) {
  const size_t line_bytes = std::clamp<int64_t>(len, 0, static_cast<int64_t>(line.size()));
  const Span s = overlap(len, line.size(), size, memo.size(), pos);
  if (s.count > 0) std::memcpy(line.data(), memo.data() + s.offset, s.count);
  std::fill(line.begin() + s.count, line.begin() + line_bytes, ' ');
}

void GRP_POKE(std::span<const char> line, int32_t len, std::span<char> memo, int32_t size,
              int32_t pos) {
  const Span s = overlap(len, line.size(), size, memo.size(), pos);
  if (s.count > 0) std::memcpy(memo.data() + s.offset, line.data(), s.count);
}

std::span<char> memo_bytes(std::string& memo, int32_t size) {
  if (size > 0 && memo.size() < static_cast<size_t>(size)) memo.resize(size, ' ');
  return std::span<char>(memo);
}
