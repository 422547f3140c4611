// Line peek and poke at the start, the end and past the end of a memo.
#include "ext/grp_pp.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/value/variables.h"

namespace {

constexpr int kLine = 72;
constexpr int kMemo = 3816;  // 53 lines

// Lines are filled with dots rather than blanks, so blanks in a result can only come from the code
// under test.
std::string numbered_memo() {
  std::string memo;
  for (int n = 1; n <= 53; ++n) {
    std::string line = "line " + std::to_string(n);
    line.resize(kLine, '.');
    memo += line;
  }
  return memo;
}

int line_start(int n) { return (n - 1) * kLine + 1; }

TEST(GrpPeekPokeTest, PeekCopiesTheLineAtAPosition) {
  const std::string memo = numbered_memo();
  rt::String<kLine> line;
  GRP_PEEK(bytes_of(line), kLine, std::span<const char>(memo), kMemo, line_start(1));
  EXPECT_EQ(line.str(), memo.substr(0, kLine));
  GRP_PEEK(bytes_of(line), kLine, std::span<const char>(memo), kMemo, line_start(53));
  EXPECT_EQ(line.str(), memo.substr(52 * kLine, kLine));
}

// Position 3807 leaves ten bytes of memo (3807 to 3816) and 62 blanks. A position below 1 gives a
// blank line, even where a line starting at -5 would overlap the memo's first bytes.
TEST(GrpPeekPokeTest, PeekPastTheEndBlanksWhatTheMemoLacks) {
  std::string memo = numbered_memo();
  char line[kLine];
  struct Case {
    int pos;
    std::string expected;
  };
  const Case cases[] = {
      {kMemo - 9, memo.substr(kMemo - 10) + std::string(kLine - 10, ' ')},
      {kMemo, memo.substr(kMemo - 1) + std::string(kLine - 1, ' ')},
      {kMemo + 1, std::string(kLine, ' ')},
      {0, std::string(kLine, ' ')},
      {-5, std::string(kLine, ' ')},
  };
  for (const Case& c : cases) {
    // The fill shows up any byte that GRP_PEEK fails to write.
    std::fill(std::begin(line), std::end(line), '#');
    GRP_PEEK(line, kLine, std::span<const char>(memo), kMemo, c.pos);
    EXPECT_EQ(std::string(line, kLine), c.expected) << "pos " << c.pos;
  }
}

TEST(GrpPeekPokeTest, PokeWritesOnlyInsideTheMemo) {
  const std::string text(kLine, 'X');
  struct Case {
    int pos;
    int first_changed;  // 1-based; 0: nothing changes
    int changed;
  };
  const Case cases[] = {
      {1, 1, kLine},
      {line_start(53), line_start(53), kLine},
      {kMemo - 9, kMemo - 9, 10},
      {kMemo + 1, 0, 0},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    // A buffer larger than the memo size shows that nothing past `size` is written.
    std::string buffer = numbered_memo() + "GUARD";
    const std::string before = buffer;
    GRP_POKE(text, kLine, std::span<char>(buffer), kMemo, c.pos);
    std::string expected = before;
    // Positions count from 1 and string offsets from 0. For 3807 the ten bytes from offset 3806
    // change, and the GUARD text behind them must stay.
    if (c.changed > 0) expected.replace(c.first_changed - 1, c.changed, c.changed, 'X');
    EXPECT_EQ(buffer, expected) << "pos " << c.pos;
  }
}

// The lengths passed are 72 and 3816, but the real buffers have 10 and 100 bytes. From position 95
// only six bytes fit, so six of the ten L's are written.
TEST(GrpPeekPokeTest, LengthsLargerThanTheBuffersAreHeldToThem) {
  char memo[100];
  std::fill(std::begin(memo), std::end(memo), '.');
  char line[10];
  std::fill(std::begin(line), std::end(line), 'L');
  GRP_POKE(line, kLine, memo, kMemo, 95);  // both lengths overstated
  EXPECT_EQ(std::string(memo + 94, 6), "LLLLLL");
  EXPECT_EQ(std::string(memo + 84, 10), std::string(10, '.'));

  char small[10];
  // Bytes 91 to 94 are still dots and 95 to 100 are the L's, which fills the ten bytes of the
  // small buffer exactly.
  GRP_PEEK(small, kLine, memo, kMemo, 91);
  EXPECT_EQ(std::string(small, 10), "....LLLLLL");
}

TEST(GrpPeekPokeTest, ARecordMemoIsPaddedToItsSizeForPoking) {
  std::string memo = "first";
  const std::string text(kLine, 'Y');
  GRP_POKE(text, kLine, memo_bytes(memo, kMemo), kMemo, line_start(3));
  ASSERT_EQ(memo.size(), static_cast<size_t>(kMemo));
  EXPECT_EQ(memo.substr(0, 5), "first");
  EXPECT_EQ(memo.substr(5, 2 * kLine - 5), std::string(2 * kLine - 5, ' '));
  EXPECT_EQ(memo.substr(2 * kLine, kLine), text);

  // A memo that is already longer than the size keeps its length; nothing is cut off.
  std::string longer(kMemo + 10, 'Z');
  EXPECT_EQ(memo_bytes(longer, kMemo).size(), static_cast<size_t>(kMemo + 10));

  rt::String<kLine> line;
  const std::string shorter = "short";
  // Peeking needs no padding first: the bytes a short memo lacks are read as blanks.
  GRP_PEEK(bytes_of(line), kLine, std::span<const char>(shorter), kMemo, 1);
  EXPECT_EQ(line.str(), "short" + std::string(kLine - 5, ' '));
}

}  // namespace
