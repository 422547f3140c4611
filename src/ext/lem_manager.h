// The extension module manager's one result that matters on Linux: the kind of memory said to hold
// the extension code, which the main menu shows. Every extension function is linked into the
// program, so nothing is loaded, no temporary file is made and SHRINKTMP is not read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ext/bytes.h"

// Memory kinds as the module manager reports them.
inline constexpr uint8_t kExpandedMemory = 1;      // "EMS "
inline constexpr uint8_t kExtendedMemory = 2;      // "XMS "
inline constexpr uint8_t kConventionalMemory = 3;  // "Real"

// The memory kind the environment variable SHRINKFORCE forces, from its value (null when unset):
// a single digit 0..8, blanks around it ignored. "1" forces expanded memory, "2" extended memory,
// and 0 or 3..8 conventional memory (levels above 2 force the modules down into ordinary memory).
// Any other value forces nothing, and the code counts as kept in conventional memory: there is no
// expanded or extended memory on this machine. The result is always 1, 2 or 3.
uint8_t memory_kind_from(const char* shrinkforce);

// Called once at start-up: puts the memory kind (memory_kind_from(getenv("SHRINKFORCE"))) into
// the first byte of `group` (bytes_of(var) for a group variable); the rest of the group is left as
// it is. An empty group gets nothing.
void LEM_MANAGER(std::span<char> group);

// The memory kind's 4-character piece of "EMS XMS Real" ("EMS ", "XMS ", "Real"); a kind outside
// 1..3 gives four blanks.
std::string memory_kind_text(int kind);
