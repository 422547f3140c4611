// The tag set and its lookups by record pointer.
#include "ui/browse/tag_set.h"

#include <utility>

namespace ctx {

rt::MemTable<TagEntry> TAG_SET;

bool is_tagged(uint32_t pointer) {
  return TAG_SET.position(by_pointer, TagEntry{pointer, {}}) != 0;
}

bool add_tag(uint32_t pointer, std::string key_image) {
  if (is_tagged(pointer)) return false;
  TAG_SET.add_sorted(TagEntry{pointer, std::move(key_image)}, by_pointer);
  return true;
}

bool remove_tag(uint32_t pointer) {
  const size_t at = TAG_SET.position(by_pointer, TagEntry{pointer, {}});
  return at != 0 && TAG_SET.remove(at);
}

}  // namespace ctx
