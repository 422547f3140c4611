// The free memory the idle display and the file viewer show, with a source tests can replace.
#pragma once

#include <cstdint>
#include <functional>

// The machine's available memory in kilobytes now (rt::available_memory_kb), or
// rt::kMemoryUnknown (-1) when it cannot be read. Tests replace the source with
// set_free_memory_source (an empty function restores the real one).
int64_t free_memory_kb();
void set_free_memory_source(std::function<int64_t()> source);
