// The tag set: the records tagged in the browse that is open, for the batches its hot keys start.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/value/mem_table.h"

namespace ctx {

struct TagEntry {
  uint32_t pointer = 0;   // record number in the browse's file
  std::string key_image;  // the record's image in the browse's key when it was tagged
};

// Kept in pointer order while a browse runs (lookups by pointer are binary searches). A batch
// that wants the browse's order sorts it with in_browse_order and, when done, sorts it back with
// by_pointer and empties it. Emptied when a browse starts.
//
// The browse's order is the key's (image, record number) order, so keeping the image makes a
// tag cost the same anywhere in the file: no place in the key needs to be counted.
extern rt::MemTable<TagEntry> TAG_SET;

inline uint32_t by_pointer(const TagEntry& e) { return e.pointer; }
inline std::tuple<const std::string&, uint32_t> in_browse_order(const TagEntry& e) {
  return {e.key_image, e.pointer};
}

// True when record `pointer` is in the tag set (which must be in pointer order).
bool is_tagged(uint32_t pointer);
// Adds the record in pointer order unless it is there already; true when it was added.
bool add_tag(uint32_t pointer, std::string key_image);
// Removes the record when it is there; true when it was removed.
bool remove_tag(uint32_t pointer);

}  // namespace ctx
