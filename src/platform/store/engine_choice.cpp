// The store engines this program has, chosen by name from the settings.
#include "platform/store/engine_choice.h"

#include <fstream>
#include <sstream>

#include "platform/store/pg_engine.h"
#include "platform/store/sqlite_engine.h"
#include "platform/system/port_settings.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// Turns the settings text into the one engine the program runs on. choose_engine reads the file
// and hands its text to choose_engine_from, which picks out the wanted name, has make_engine build
// that engine and passes ownership to use_engine. Each failure returns false with *problem filled
// before use_engine is reached, so the engine in use stays as it was.
struct EngineKind {
  std::string_view name;
  std::unique_ptr<Engine> (*make)();
};

// One row per engine; the first is the default.
const EngineKind kEngines[] = {
    {"SQLITE", make_sqlite_engine},
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The file is read in binary, so a line ending in CRLF still carries its '\r' here.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

std::string known_names() {
  std::string names;
  for (const EngineKind& kind : kEngines) names += std::string(kind.name) + ", ";
  return names + "or a postgresql:// address";
}

}  // namespace

std::unique_ptr<Engine> make_engine(std::string_view name) {
  // A database server is named by its address (a libpq URI; the password never stands here).
  if (names_pg_database(std::string(name))) return make_pg_engine(std::string(name));
  // Only the wanted name is folded, so names in kEngines must be upper case to match.
  const std::string wanted = upper(name);
  for (const EngineKind& kind : kEngines) {
    if (kind.name == wanted) return kind.make();
  }
  return nullptr;
}

bool choose_engine_from(std::string_view settings, std::string* problem) {
  // A later DATABASE line overwrites an earlier one. The view points into `settings`, whose text
  // must outlive this call.
  std::string_view name = kEngines[0].name;
  int number = 0, named_at = 0;
  while (!settings.empty()) {
    const size_t end = settings.find('\n');
    const std::string_view line = trim(settings.substr(0, end));
    // On a last line without '\n', end + 1 would wrap to 0 and the loop would never finish.
    settings = end == std::string_view::npos ? std::string_view() : settings.substr(end + 1);
    ++number;
    // Splits at the first '=', so a value may itself contain '='.
    const size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    if (upper(trim(line.substr(0, eq))) != kDatabaseSetting) continue;
    name = trim(line.substr(eq + 1));
    named_at = number;
  }
  const std::string address_problem =
      names_pg_database(std::string(name)) ? pg_address_problem(std::string(name)) : "";
  if (!address_problem.empty()) {
    *problem = std::string(kPortSettingsFile) + " line " + std::to_string(named_at) + ": " +
               address_problem;
    return false;
  }
  std::unique_ptr<Engine> engine = make_engine(name);
  if (!engine) {
    *problem = std::string(kPortSettingsFile) + " line " + std::to_string(named_at) +
               ": unknown database \"" + std::string(name) + "\" (use " + known_names() + ")";
    return false;
  }
  use_engine(std::move(engine));
  return true;
}

bool choose_engine(const std::filesystem::path& home, std::string* problem) {
  const std::filesystem::path file = home / kPortSettingsFile;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return choose_engine_from("", problem);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: copying no characters fails `text`, not `in`, and the default engine is
  // chosen.
  if (!in) {
    *problem = std::string(kPortSettingsFile) + ": cannot be read (" + file.string() + ")";
    return false;
  }
  return choose_engine_from(text.str(), problem);
}

}  // namespace rt
