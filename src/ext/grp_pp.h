// Line peek and poke: copying one line of text between a line buffer and a memo at a byte
// position. Positions are 1-based (line n of a memo of 72-character lines starts at byte
// (n - 1) * 72 + 1).
//
// Neither call ever reads or writes outside its buffers: a length or size larger than the buffer
// given counts as the buffer's size. The part of the line that falls past the end of the memo is
// not copied: GRP_PEEK fills it in the line with blanks, GRP_POKE drops it. A position below 1 or
// past the memo copies nothing (GRP_PEEK then blanks the whole line).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ext/bytes.h"

// Copies `len` bytes of `memo` (of `size` bytes) from byte `pos` into `line`. Bytes of the line
// past `len` are left as they are.
void GRP_PEEK(std::span<char> line, int32_t len, std::span<const char> memo, int32_t size,
              int32_t pos);
// Copies `len` bytes of `line` into `memo` (of `size` bytes) from byte `pos`.
void GRP_POKE(std::span<const char> line, int32_t len, std::span<char> memo, int32_t size,
              int32_t pos);

// A record's memo text (which may be shorter than its size) padded with blanks to `size` bytes,
// as the memo buffer for the calls above; a longer text is not cut. Peeking from the text as it
// stands needs no padding: bytes past its end read as blanks.
std::span<char> memo_bytes(std::string& memo, int32_t size);
