// Memory figures from the Linux proc file system.
#include "platform/system/free_memory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace rt {
namespace {

// The whole file is read before the search, since proc_kilobytes works on complete text. A file
// that opens but yields nothing gives an empty string, in which no field is found, so that case
// ends as kMemoryUnknown too.
int64_t read_proc_field(const char* path, std::string_view field) {
  std::ifstream in(path);
  if (!in) return kMemoryUnknown;
  std::ostringstream text;
  text << in.rdbuf();
  return proc_kilobytes(text.str(), field);
}

}  // namespace

int64_t proc_kilobytes(std::string_view text, std::string_view field) {
  const std::string label = std::string(field) + ":";
  size_t at = 0;
  while ((at = text.find(label, at)) != std::string_view::npos) {
    // A match inside a longer name is passed over: for "Cached", the "Cached:" within
    // "SwapCached:" follows a 'p', not a line break.
    if (at == 0 || text[at - 1] == '\n') break;
    at += label.size();
  }
  if (at == std::string_view::npos) return kMemoryUnknown;
  // strtoll needs a terminated string, which a string_view does not promise, hence the short copy.
  const std::string rest(text.substr(at + label.size(), 32));
  char* end = nullptr;
  const long long kb = std::strtoll(rest.c_str(), &end, 10);
  return end == rest.c_str() || kb < 0 ? kMemoryUnknown : kb;
}

int64_t available_memory_kb() { return read_proc_field("/proc/meminfo", "MemAvailable"); }

int64_t resident_memory_kb() { return read_proc_field("/proc/self/status", "VmRSS"); }

}  // namespace rt
