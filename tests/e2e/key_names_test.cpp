// Key names: what tmux is told for each name, and the names refused.
#include "e2e/key_names.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// Each result is compared as a whole optional, so a refused name fails like a wrong spelling.
// "M--" shows where prefix reading stops: "M-" is taken, one character is left, and that "-" is
// the key. "C-X" becomes "C-x" because Ctrl without Shift lowers the letter, while "M-A" keeps its
// case.
TEST(KeyNamesTest, TranslatesKnownNames) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"F1", "F1"},         {"F12", "F12"},       {"S-F3", "S-F3"},       {"C-F10", "C-F10"},
      {"M-F2", "M-F2"},     {"C-S-F5", "C-S-F5"}, {"Up", "Up"},           {"C-Left", "C-Left"},
      {"PgUp", "PPage"},    {"PgDn", "NPage"},    {"C-PgDn", "C-NPage"},  {"Ins", "IC"},
      {"Del", "DC"},        {"Home", "Home"},     {"End", "End"},         {"Enter", "Enter"},
      {"C-Enter", "C-Enter"}, {"S-Enter", "S-Enter"}, {"Escape", "Escape"}, {"C-Escape", "C-Escape"},
      {"Tab", "Tab"},       {"BTab", "BTab"},     {"BSpace", "BSpace"},   {"C-BSpace", "C-BSpace"},
      {"KP+", "KP+"},       {"KP-", "KP-"},       {"KP*", "KP*"},         {"S-KP+", "S-KP+"},
      {"C-x", "C-x"},       {"C-X", "C-x"},       {"M-a", "M-a"},         {"M-A", "M-A"},
      {"M-5", "M-5"},       {"M--", "M--"},       {"M-=", "M-="},         {"C-Space", "C-Space"},
  };
  // clang-format on
  for (const auto& [ours, theirs] : cases) {
    EXPECT_EQ(tmux_key_name(ours), std::optional<std::string>(theirs)) << "key name " << ours;
  }
}

// The names fail at different rules: "F13" is out of range, "F01" has a leading zero, "C-C-x"
// repeats a prefix, and "S-a" has neither Ctrl nor Alt.
TEST(KeyNamesTest, RefusesUnknownNames) {
  for (const char* name : {"", "F0", "F13", "F01", "f1", "PageDown", "Delete", "x", "ab", "C-",
                           "C-C-x", "X-F1", "C-ab", "KP+x", "S-a", "enter"}) {
    // The quotes keep the empty name visible in a failure message.
    EXPECT_EQ(tmux_key_name(name), std::nullopt) << "key name '" << name << "'";
  }
}

}  // namespace
}  // namespace e2e
