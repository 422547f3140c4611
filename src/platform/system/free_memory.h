// The machine's free memory and this process's resident size, read from the proc file system.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// A memory figure that could not be read.
inline constexpr int64_t kMemoryUnknown = -1;

// The "<field>: <n> kB" figure of a proc text (/proc/meminfo, /proc/self/status), in kilobytes.
// The field must begin a line; kMemoryUnknown when it is absent or carries no number.
int64_t proc_kilobytes(std::string_view text, std::string_view field);

// Now: the kernel's estimate of memory available for new work (MemAvailable), in kilobytes;
// kMemoryUnknown when /proc/meminfo cannot be read or lacks it.
int64_t available_memory_kb();

// Now: the memory this process holds (VmRSS of /proc/self/status), in kilobytes;
// kMemoryUnknown when it cannot be read.
int64_t resident_memory_kb();

}  // namespace rt
