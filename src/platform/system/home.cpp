// The program home and the mapping of DOS-style file names onto paths under it.
#include "platform/system/home.h"

#include <cstdlib>

#include "platform/value/text.h"

namespace rt {
namespace {

// The static is built on the first call, so the home can be used at any point of start-up; until
// set_home runs it is the current folder.
std::filesystem::path& current_home() {
  static std::filesystem::path home = ".";
  return home;
}

// Unset and empty both come back as "", which gives the callers a single test.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::filesystem::path resolve_home(const std::string& explicit_home) {
  if (!explicit_home.empty()) return explicit_home;
  if (auto h = env("ORDYLE_HOME"); !h.empty()) return h;
  if (auto x = env("XDG_DATA_HOME"); x.starts_with('/')) return std::filesystem::path(x) / "ordyle";
  if (auto h = env("HOME"); !h.empty()) return std::filesystem::path(h) / ".local/share/ordyle";
  return {};
}

void set_home(const std::filesystem::path& home) { current_home() = home; }

const std::filesystem::path& home() { return current_home(); }

std::filesystem::path home_path(std::string_view dos_name) {
  std::string name(dos_name);
  // Linux takes a backslash for an ordinary character of a name, so it must become a slash before
  // the join.
  for (char& c : name) c = c == '\\' ? '/' : upper(c);
  // The test and the result use the untouched argument, so an absolute path keeps its letter case.
  if (!dos_name.empty() && dos_name.front() == '/') return std::filesystem::path(dos_name);
  return current_home() / name;
}

}  // namespace rt
