// The memory figures the file status viewer shows: free memory of the machine and the memory the
// program itself holds.
#pragma once

#include <cstdint>
#include <functional>

struct CfmMemory {
  uint64_t available = 0;  // bytes the machine can still give (MemAvailable)
  uint64_t resident = 0;   // bytes of this process in memory (VmRSS)
};

// The figures now (rt::available_memory_kb, rt::resident_memory_kb in bytes); a figure that
// cannot be read is 0.
CfmMemory cfm_memory();

// Replaces where cfm_memory() takes its figures from (tests); an empty function restores /proc.
void set_cfm_memory_source(std::function<CfmMemory()> source);
