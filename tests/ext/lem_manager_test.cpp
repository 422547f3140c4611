// The memory kind chosen by SHRINKFORCE and its text on the main menu.
#include "ext/lem_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>

namespace {

// Only 1 and 2 force a kind, and blanks round the digit do not matter. The rest gives 3, including
// "12", which is not judged by its first digit.
TEST(LemManagerTest, ShrinkforceDigitsForceAKind) {
  struct Case {
    const char* value;
    uint8_t kind;
  };
  const Case cases[] = {
      {nullptr, 3}, {"", 3},  {"1", 1},  {" 2 ", 2}, {"0", 3},  {"3", 3},
      {"8", 3},     {"9", 3}, {"12", 3}, {"x", 3},   {"  ", 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(memory_kind_from(c.value), c.kind) << (c.value ? c.value : "(unset)");
}

TEST(LemManagerTest, TheGroupsFirstByteReceivesTheKindFromTheEnvironment) {
  std::array<char, 4> group{'x', 'y', 'z', 'w'};
  setenv("SHRINKFORCE", "2", 1);
  LEM_MANAGER(group);
  // The byte holds the number 2, not the character '2'; the bytes after it stay untouched.
  EXPECT_EQ(group[0], 2);
  EXPECT_EQ(group[1], 'y');

  unsetenv("SHRINKFORCE");
  LEM_MANAGER(group);
  EXPECT_EQ(group[0], 3);
  EXPECT_EQ(memory_kind_text(group[0]), "Real");
}

// Each text is four characters wide, and an unknown kind gives four blanks, so the menu text keeps
// its length.
TEST(LemManagerTest, KindTextsArePiecesOfTheMenuText) {
  EXPECT_EQ(memory_kind_text(1), "EMS ");
  EXPECT_EQ(memory_kind_text(2), "XMS ");
  EXPECT_EQ(memory_kind_text(3), "Real");
  EXPECT_EQ(memory_kind_text(0), "    ");
  EXPECT_EQ(memory_kind_text(4), "    ");
}

}  // namespace
