// The terminal-too-small notice and its line breaking.
#include "platform/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(SizeNotice, FitsOnOneLineWhenWideEnough) {
  EXPECT_EQ(
      size_notice_lines(79, 30),
      std::vector<std::string>{"Ordyle needs a terminal of at least 80 x 25; this one is 79 x 30"});
}

// A size such as "60 x 20" counts as one word. At width 60 the first line is 56 long, so " 60"
// alone would still fit, yet the whole size moves down.
TEST(SizeNotice, BreaksAtBlanksButKeepsEachSizeWhole) {
  EXPECT_EQ(size_notice_lines(60, 20),
            (std::vector<std::string>{"Ordyle needs a terminal of at least 80 x 25; this one is",
                                      "60 x 20"}));
  EXPECT_EQ(size_notice_lines(12, 5),
            (std::vector<std::string>{"Ordyle needs", "a terminal", "of at least", "80 x 25;",
                                      "this one is", "12 x 5"}));
}

// "Ordyle" at width 4 splits into "Ordy" and "le"; width 0 has no room for even one character and
// gives no lines.
TEST(SizeNotice, CutsWordsLongerThanTheLine) {
  EXPECT_EQ(size_notice_lines(4, 3)[0], "Ordy");
  EXPECT_EQ(size_notice_lines(4, 3)[1], "le");
  for (const std::string& line : size_notice_lines(4, 3)) EXPECT_LE(line.size(), 4u);
  EXPECT_TRUE(size_notice_lines(0, 3).empty());
}

}  // namespace
}  // namespace rt
