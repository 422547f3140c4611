// The free memory the idle display shows: the kernel's estimate of memory available for new work.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The MemAvailable figure (kB) of a /proc/meminfo text, or -1 when it has none.
int64_t mem_available_kb(std::string_view meminfo);

// MemAvailable from /proc/meminfo now, or -1 when it cannot be read. Tests replace the source
// with set_free_memory_source (an empty function restores the real one).
int64_t free_memory_kb();
void set_free_memory_source(std::function<int64_t()> source);
