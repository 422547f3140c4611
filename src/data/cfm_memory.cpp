// The file status viewer's memory figures, in bytes, with a source tests can replace.
#include "data/cfm_memory.h"

#include <utility>

#include "platform/system/free_memory.h"

namespace {

std::function<CfmMemory()>& source() {
  static std::function<CfmMemory()> s;
  return s;
}

// Kilobytes as bytes; a figure that cannot be read shows as 0.
uint64_t bytes(int64_t kilobytes) {
  return kilobytes == rt::kMemoryUnknown ? 0 : static_cast<uint64_t>(kilobytes) * 1024;
}

}  // namespace

CfmMemory cfm_memory() {
  if (source()) return source()();
  return CfmMemory{bytes(rt::available_memory_kb()), bytes(rt::resident_memory_kb())};
}

void set_cfm_memory_source(std::function<CfmMemory()> s) { source() = std::move(s); }
