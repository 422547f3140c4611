// The free memory of the idle display and the file viewer, replaceable by tests.
#include "ui/shared/free_memory.h"

#include <utility>

#include "platform/system/free_memory.h"

namespace {

std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}

}  // namespace

int64_t free_memory_kb() { return source() ? source()() : rt::available_memory_kb(); }

void set_free_memory_source(std::function<int64_t()> s) { source() = std::move(s); }
