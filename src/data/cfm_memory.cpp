// Memory figures from the Linux proc file system.
#include "data/cfm_memory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::function<CfmMemory()>& source() {
  static std::function<CfmMemory()> s;
  return s;
}

// The "<field>:  <n> kB" line of a proc file, in bytes; 0 when absent.
uint64_t proc_kilobytes(const char* path, const std::string& field) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
    std::istringstream rest(line.substr(field.size() + 1));
    uint64_t kilobytes = 0;
    rest >> kilobytes;
    return kilobytes * 1024;
  }
  return 0;
}

}  // namespace

CfmMemory cfm_memory() {
  if (source()) return source()();
  return CfmMemory{proc_kilobytes("/proc/meminfo", "MemAvailable"),
                   proc_kilobytes("/proc/self/status", "VmRSS")};
}

void set_cfm_memory_source(std::function<CfmMemory()> s) { source() = std::move(s); }
