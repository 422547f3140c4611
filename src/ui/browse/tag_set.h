// The tag set: the records tagged in the browse that is open, for the batches its hot keys start.
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/value/mem_table.h"

namespace ctx {

struct TagEntry {
  uint32_t pointer = 0;       // record number in the browse's file
  uint32_t key_position = 0;  // place in the browse's key order (1-based)
};

// Kept in pointer order while a browse runs (lookups by pointer are binary searches). A batch
// that wants the browse's order sorts it with by_key_position and, when done, sorts it back with
// by_pointer and empties it. Emptied when a browse starts.
extern rt::MemTable<TagEntry> TAG_SET;

inline uint32_t by_pointer(const TagEntry& e) { return e.pointer; }
inline std::tuple<uint32_t, uint32_t> by_key_position(const TagEntry& e) {
  return {e.key_position, e.pointer};
}

// True when record `pointer` is in the tag set (which must be in pointer order).
bool is_tagged(uint32_t pointer);
// Adds the record in pointer order unless it is there already; true when it was added.
bool add_tag(uint32_t pointer, uint32_t key_position);
// Removes the record when it is there; true when it was removed.
bool remove_tag(uint32_t pointer);

}  // namespace ctx
