// The byte copy under WRITE_FILE: a page range turned into a byte range by the form feeds that
// end pages, and the copy of that range with control tokens replaced on the fly. Both read the
// file in blocks of 255 bytes and carry a BEL or a token over a block's end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/output.h"

namespace reports {

inline constexpr char kBel = 7;
inline constexpr char kFormFeed = 12;
inline constexpr int kBlockSize = 255;

// Byte offsets [start, end) of the file, 0-based.
struct ByteRange {
  int64_t start = 0;
  int64_t end = 0;
};

// The bytes of pages `from` .. `to` of the open file `fd` of `size` bytes. Page k begins after
// the (k-1)-th page break and ends with the k-th, which belongs to it; a page break is a form
// feed not directly preceded by a BEL. `from` 0 or 1 starts at the first byte; `to` 0 or equal
// to `last` runs to the end of the file, as does a range the file ends within. False with the
// error set when the file cannot be read.
bool page_byte_range(int fd, int64_t size, int32_t from, int32_t to, int32_t last,
                     ByteRange& range);

// The control string sent for token number `n` (the character after a BEL).
using TokenText = std::function<std::string(int n)>;
// Called before each block with the bytes of the range done so far; false cancels.
using KeepGoing = std::function<bool(int64_t done)>;

enum class CopyOutcome { kDone, kCancelled, kFailed };

// Copies `range` of `fd` to `out`. Text between tokens goes unchanged; a BEL and the character
// after it (which may begin the next block) become `tokens(code)` with its trailing blanks
// dropped. A BEL that ends the range sends nothing. kFailed leaves the error set (a read or a
// write that failed: the output's name and the cause).
CopyOutcome copy_with_tokens(int fd, ByteRange range, rt::Output& out, const TokenText& tokens,
                             const KeepGoing& keep_going);

}  // namespace reports
