// The tag set and its lookups by record pointer.
#include "ui/browse/tag_set.h"

namespace ctx {

rt::MemTable<TagEntry> TAG_SET;

bool is_tagged(uint32_t pointer) { return TAG_SET.position(by_pointer, TagEntry{pointer, 0}) != 0; }

bool add_tag(uint32_t pointer, uint32_t key_position) {
  if (is_tagged(pointer)) return false;
  TAG_SET.add_sorted(TagEntry{pointer, key_position}, by_pointer);
  return true;
}

bool remove_tag(uint32_t pointer) {
  const size_t at = TAG_SET.position(by_pointer, TagEntry{pointer, 0});
  return at != 0 && TAG_SET.remove(at);
}

}  // namespace ctx
