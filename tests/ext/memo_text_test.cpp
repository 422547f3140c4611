// The memo editor's text on small memos (lines of 10 or 12), where wrapping and the end of the
// text are easy to reach and to read.
#include "ext/memo/memo_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ext {
// GoogleTest finds this printer through the namespace of its argument, so it has to stand in ext
// beside MemoCursor.
void PrintTo(const MemoCursor& c, std::ostream* os) { *os << "line " << c.line << " col " << c.col; }
}  // namespace ext

namespace {

using ext::MemoCursor;
using ext::MemoText;
using Lines = std::vector<std::string>;

// No line may be longer than width: the subtraction is unsigned and would wrap to a huge count.
// Lines not given are left to MemoText, which pads the memo to count lines.
MemoText make(const Lines& lines, int count, int width) {
  std::string fixed;
  for (const std::string& l : lines) fixed += l + std::string(width - l.size(), ' ');
  return MemoText(fixed, count, width);
}

Lines lines_of(const MemoText& t) {
  Lines out;
  for (int n = 0; n < t.lines(); ++n) out.push_back(t.line(n));
  return out;
}

// ASSERT_TRUE returns from this helper only. The test that called it goes on, and its later checks
// run on partly typed text.
void type(MemoText& t, std::string_view s) {
  for (char c : s) ASSERT_TRUE(t.type(c)) << "typing '" << c << "'";
}

TEST(MemoText, FixedTextRoundTripsAndShortMemosArePadded) {
  MemoText t("ab", 3, 4);
  EXPECT_EQ(t.fixed(), "ab          ");
  EXPECT_EQ(lines_of(t), (Lines{"ab", "", ""}));
  EXPECT_FALSE(t.changed());
  t.type('x');
  EXPECT_TRUE(t.changed());
}

TEST(MemoText, TypingWrapsTheLastWordOntoANewLineAndTheCursorFollows) {
  MemoText t = make({}, 4, 10);
  type(t, "Dear Sir, thanks");
  EXPECT_EQ(lines_of(t), (Lines{"Dear Sir,", "thanks", "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{1, 6}));
}

TEST(MemoText, WrappingPushesWordsOnThroughTheRestOfTheParagraph) {
  MemoText t = make({"aaa bbb cc", "dddd eeee", "", "next"}, 5, 10);
  t.set_cursor({0, 0});
  type(t, "zz ");
  EXPECT_EQ(lines_of(t), (Lines{"zz aaa bbb", "cc dddd", "eeee", "", "next"}));
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 3}));
}

// Column 10 is a legal cursor place after a full line of ten. The blank typed there is not stored;
// it only sends the next word to the line below, where it is parted from "klm".
TEST(MemoText, ABlankAfterAFullLineStartsTheNextWordOnTheNextLine) {
  MemoText t = make({"abcdefghij", "klm"}, 4, 10);
  t.set_cursor({0, 10});
  type(t, " xy");
  EXPECT_EQ(lines_of(t), (Lines{"abcdefghij", "xy klm", "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{1, 2}));
}

TEST(MemoText, OvertypeReplacesAndPastTheEndExtends) {
  MemoText t = make({"cat"}, 2, 10);
  // Insert is the starting mode, so one toggle gives overtype. "ut" replaces "at" and "tle"
  // extends the line; on the empty line the columns before the cursor become blanks.
  t.toggle_insert();
  t.set_cursor({0, 1});
  type(t, "uttle");
  EXPECT_EQ(t.line(0), "cuttle");
  t.set_cursor({1, 3});
  type(t, "x");
  EXPECT_EQ(t.line(1), "   x");
}

// Nothing may fall off the end: each refused change leaves text and cursor as they were.
TEST(MemoText, ChangesThatWouldPushTextPastTheLastLineAreRefused) {
  struct Case {
    const char* what;
    bool (*change)(MemoText&);
  };
  const Case cases[] = {
      {"typing that wraps", [](MemoText& t) { return t.type('x'); }},
      {"Enter", [](MemoText& t) { return t.split_line(); }},
      {"inserted text", [](MemoText& t) { return t.insert_text("{Today}"); }},
  };
  for (const Case& c : cases) {
    MemoText t = make({"one two th", "four five", "six seven"}, 3, 10);
    t.set_cursor({0, 3});
    const std::string before = t.fixed();
    EXPECT_FALSE(c.change(t)) << c.what;
    EXPECT_EQ(t.fixed(), before) << c.what;
    EXPECT_EQ(t.cursor(), (MemoCursor{0, 3})) << c.what;
    EXPECT_FALSE(t.undo()) << c.what << ": a refused change is no change to undo";
  }
}

TEST(MemoText, EnterSplitsAndBackspaceAndDelJoin) {
  MemoText t = make({"hello world", "x"}, 4, 12);
  t.set_cursor({0, 6});
  ASSERT_TRUE(t.split_line());
  EXPECT_EQ(lines_of(t), (Lines{"hello", "world", "x", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{1, 0}));

  // The split left "hello" without its trailing blank, so joining gives "helloworld" and not the
  // text from before the split. The cursor lands at the seam, column 5.
  ASSERT_TRUE(t.backspace());
  EXPECT_EQ(lines_of(t), (Lines{"helloworld", "x", "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 5}));

  t.end();
  ASSERT_TRUE(t.delete_char());
  EXPECT_EQ(lines_of(t), (Lines{"helloworldx", "", "", ""}));

  // Del past the end of a line pads it to the cursor before joining.
  MemoText u = make({"ab", "cd"}, 2, 12);
  u.set_cursor({0, 4});
  ASSERT_TRUE(u.delete_char());
  EXPECT_EQ(lines_of(u), (Lines{"ab  cd", ""}));
}

TEST(MemoText, AJoinLongerThanALineWrapsAgain) {
  MemoText t = make({"aaaa bbbb", "cccc dddd"}, 3, 10);
  t.set_cursor({1, 0});
  ASSERT_TRUE(t.backspace());
  EXPECT_EQ(lines_of(t), (Lines{"aaaa", "bbbbcccc", "dddd"}));
  EXPECT_EQ(t.cursor(), (MemoCursor{1, 4}));
}

TEST(MemoText, DeleteLineBringsABlankLineInAtTheEnd) {
  MemoText t = make({"a", "b", "c"}, 3, 10);
  t.set_cursor({1, 1});
  ASSERT_TRUE(t.delete_line());
  EXPECT_EQ(lines_of(t), (Lines{"a", "c", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{1, 0}));
}

TEST(MemoText, ReflowFillsTheParagraphKeepsItsIndentAndGoesPastIt) {
  MemoText t = make({"intro", "", "  one", "two three", "four five six", "seven", "", "end"}, 9,
                    14);
  t.set_cursor({3, 2});
  ASSERT_TRUE(t.reflow_paragraph());
  EXPECT_EQ(lines_of(t), (Lines{"intro", "", "  one two", "three four", "five six seven", "", "end",
                                "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{5, 0}));

  // On a blank line it takes the paragraph below; below the last one there is nothing to do.
  MemoText u = make({"", "ab", "cd  ef"}, 4, 10);
  ASSERT_TRUE(u.reflow_paragraph());
  // The two blanks between "cd" and "ef" become one.
  EXPECT_EQ(lines_of(u), (Lines{"", "ab cd ef", "", ""}));
  EXPECT_EQ(u.cursor(), (MemoCursor{2, 0}));
  EXPECT_FALSE(u.reflow_paragraph());
}

TEST(MemoText, BlocksOfLinesAreCopiedMovedAndDeleted) {
  const Lines start{"a", "b", "c", "d"};
  {
    MemoText t = make(start, 6, 10);
    t.set_cursor({1, 0});
    // The first mark sets one end of the block and the second mark the other. block() gives both
    // line numbers, counted from 0 and both included.
    t.mark_line();
    t.down();
    t.mark_line();
    EXPECT_EQ(t.block(), (std::pair{1, 2}));
    t.set_cursor({0, 0});
    // The copy goes in above the cursor line and becomes the marked block. It uses up the two
    // blank lines at the end, so the next copy is refused.
    ASSERT_TRUE(t.copy_block());
    EXPECT_EQ(lines_of(t), (Lines{"b", "c", "a", "b", "c", "d"}));
    EXPECT_EQ(t.block(), (std::pair{0, 1}));
    EXPECT_FALSE(t.copy_block()) << "no blank lines left at the end";
  }
  {
    MemoText t = make(start, 4, 10);
    t.set_cursor({0, 0});
    t.mark_line();
    t.down();
    t.mark_line();
    EXPECT_FALSE(t.move_block()) << "into itself";
    t.set_cursor({3, 0});
    ASSERT_TRUE(t.move_block());
    EXPECT_EQ(lines_of(t), (Lines{"c", "a", "b", "d"}));
    EXPECT_EQ(t.block(), (std::pair{1, 2}));
    ASSERT_TRUE(t.delete_block());
    EXPECT_EQ(lines_of(t), (Lines{"c", "d", "", ""}));
    EXPECT_FALSE(t.block());
  }
}

TEST(MemoText, UndoGoesBackOneChangeAtATime) {
  MemoText t = make({"ab"}, 3, 10);
  t.set_cursor({0, 2});
  type(t, "c");
  t.set_cursor({0, 1});
  ASSERT_TRUE(t.split_line());
  t.set_cursor({0, 0});
  t.mark_line();
  ASSERT_TRUE(t.delete_block());
  EXPECT_EQ(lines_of(t), (Lines{"bc", "", ""}));

  // Each undo restores text, marks and cursor together. The deleted block is marked again here,
  // and the later steps put the cursor back where it stood before each change.
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(lines_of(t), (Lines{"a", "bc", ""}));
  EXPECT_EQ(t.block(), (std::pair{0, 0}));
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(lines_of(t), (Lines{"abc", "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 1}));
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(lines_of(t), (Lines{"ab", "", ""}));
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 2}));
  EXPECT_FALSE(t.undo());
  // With all changes undone the memo counts as unchanged again.
  EXPECT_FALSE(t.changed());
}

// Lines given to replace are cut at the width, not wrapped, and those beyond the memo's last line
// are dropped. A single undo brings the old text back.
TEST(MemoText, ReplaceIsOneChangeCutToTheMemo) {
  MemoText t = make({"old"}, 2, 5);
  t.replace({"new text longer", "two", "three"});
  EXPECT_EQ(lines_of(t), (Lines{"new t", "two"}));
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(lines_of(t), (Lines{"old", ""}));
}

TEST(MemoText, WordsLeftAndRightCrossLines) {
  MemoText t = make({"one two", "", "  three"}, 3, 10);
  t.set_cursor({0, 0});
  t.word_right();
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 4}));
  // The jump passes the blank line and the indent of "  three" to reach column 2.
  t.word_right();
  EXPECT_EQ(t.cursor(), (MemoCursor{2, 2}));
  t.word_right();
  EXPECT_EQ(t.cursor(), (MemoCursor{2, 2})) << "no word further on";
  t.word_left();
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 4}));
  // From the middle of a word, left goes first to the start of that word (column 4) and only then
  // to the word before.
  t.set_cursor({0, 6});
  t.word_left();
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 4}));
  t.word_left();
  EXPECT_EQ(t.cursor(), (MemoCursor{0, 0}));
}

TEST(WrapText, OutsideTextBecomesLinesOfTheWidth) {
  // The tab fills up to column 8, the carriage return goes, and blank lines at the end are
  // dropped.
  EXPECT_EQ(ext::wrap_text("a\tb\r\nthe quick brown fox\n\n  \n", 10),
            (Lines{"a       b", "the quick", "brown fox"}));
  // A word wider than the line is cut at the width. The next case does the same because the indent
  // of three and "indented" need 11 columns together.
  EXPECT_EQ(ext::wrap_text("abcdefghijklmno", 10), (Lines{"abcdefghij", "klmno"}));
  EXPECT_EQ(ext::wrap_text("   indented words go here", 10),
            (Lines{"   indente", "d words go", "here"}));
  EXPECT_TRUE(ext::wrap_text("", 10).empty());
}

}  // namespace
