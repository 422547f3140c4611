// Checks key names and translates them into tmux's spelling.
#include "e2e/key_names.h"

#include <array>
#include <utility>

namespace e2e {
namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kBaseKeys = {{
    {"Up", "Up"},         {"Down", "Down"},     {"Left", "Left"},     {"Right", "Right"},
    {"Home", "Home"},     {"End", "End"},       {"PgUp", "PPage"},    {"PgDn", "NPage"},
    {"Ins", "IC"},        {"Del", "DC"},        {"Enter", "Enter"},   {"Escape", "Escape"},
    {"Tab", "Tab"},       {"BTab", "BTab"},     {"BSpace", "BSpace"}, {"Space", "Space"},
    {"KP+", "KP+"},       {"KP-", "KP-"},       {"KP*", "KP*"},       {"KP/", "KP/"},
    {"KPEnter", "KPEnter"},
}};
// clang-format on

bool is_function_key(std::string_view base) {
  if (base.size() < 2 || base.size() > 3 || base[0] != 'F') return false;
  int n = 0;
  for (char c : base.substr(1)) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return base[1] != '0' && n >= 1 && n <= 12;
}

bool is_single_character(std::string_view base) {
  if (base.size() != 1) return false;
  char c = base[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '=';
}

}  // namespace

std::optional<std::string> tmux_key_name(std::string_view name) {
  std::string prefix;
  bool ctrl = false, alt = false, shift = false;
  // Read prefixes while a key name still follows them ("C--" is Ctrl and the minus key).
  while (name.size() > 2 && name[1] == '-') {
    bool* flag = name[0] == 'C' ? &ctrl : name[0] == 'M' ? &alt : name[0] == 'S' ? &shift : nullptr;
    if (flag == nullptr || *flag) return std::nullopt;
    *flag = true;
    prefix += name.substr(0, 2);
    name.remove_prefix(2);
  }
  if (is_function_key(name)) return prefix + std::string(name);
  for (const auto& [ours, theirs] : kBaseKeys) {
    if (name == ours) return prefix + std::string(theirs);
  }
  if (is_single_character(name) && (ctrl || alt)) {
    // tmux reads "C-X" as Ctrl-Shift-X; Ctrl letters are the same key in either case.
    std::string key(name);
    if (ctrl && !shift && key[0] >= 'A' && key[0] <= 'Z') key[0] = static_cast<char>(key[0] + 32);
    return prefix + key;
  }
  return std::nullopt;
}

}  // namespace e2e
