// Free memory from /proc/meminfo.
#include "ui/shared/free_memory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}

int64_t read_meminfo() {
  std::ifstream in("/proc/meminfo");
  if (!in) return -1;
  std::ostringstream text;
  text << in.rdbuf();
  return mem_available_kb(text.str());
}

}  // namespace

int64_t mem_available_kb(std::string_view meminfo) {
  constexpr std::string_view kLabel = "MemAvailable:";
  size_t at = 0;
  while ((at = meminfo.find(kLabel, at)) != std::string_view::npos) {
    if (at == 0 || meminfo[at - 1] == '\n') break;
    at += kLabel.size();
  }
  if (at == std::string_view::npos) return -1;
  const std::string rest(meminfo.substr(at + kLabel.size(), 32));
  char* end = nullptr;
  const long long kb = std::strtoll(rest.c_str(), &end, 10);
  return end == rest.c_str() || kb < 0 ? -1 : kb;
}

int64_t free_memory_kb() { return source() ? source()() : read_meminfo(); }

void set_free_memory_source(std::function<int64_t()> s) { source() = std::move(s); }
