// The memory kind of the extension modules, chosen by SHRINKFORCE.
#include "ext/lem_manager.h"

#include <cstdlib>
#include <string_view>

// Turns the text of SHRINKFORCE into a memory kind, stores that as one byte at start-up and gives
// its display text. Unset, blank or longer values such as "12" end as conventional memory.
uint8_t memory_kind_from(const char* shrinkforce) {
  if (!shrinkforce) return kConventionalMemory;
  std::string_view value(shrinkforce);
  const size_t first = value.find_first_not_of(' ');
  if (first == std::string_view::npos) return kConventionalMemory;
  value = value.substr(first, value.find_last_not_of(' ') - first + 1);
  if (value.size() != 1) return kConventionalMemory;
  switch (value[0]) {
    case '1':
      return kExpandedMemory;
    case '2':
      return kExtendedMemory;
    default:
      return kConventionalMemory;
  }
}

void LEM_MANAGER(std::span<char> group) {
  if (group.empty()) return;
  group[0] = static_cast<char>(memory_kind_from(std::getenv("SHRINKFORCE")));
}

std::string memory_kind_text(int kind) {
  if (kind < 1 || kind > 3) return "    ";
  // Each piece is four characters wide, so kind 2 starts at offset 4 and gives "XMS ".
  return std::string("EMS XMS Real").substr((kind - 1) * 4, 4);
}
