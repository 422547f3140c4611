// The exchange line as text: writing, reading and the amounts.
#include "exchange/ascii_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using exchange::ExchangeLine;

// Fills a line from its first value on and leaves the later ones empty. It does not check the
// count, so a caller must not pass more values than a line holds.
ExchangeLine line_of(std::vector<std::string> values) {
  ExchangeLine line;
  for (size_t i = 0; i < values.size(); ++i) line[i] = values[i];
  return line;
}

// The 8 values given are followed by 14 empty ones, as a line is written with all 22. The comma in
// "Smith, Jones" stays because quotes enclose it, while a quote inside a value would end it early
// and so becomes a blank.
TEST(AsciiFormat, WritesEveryValueQuotedWithoutTrailingBlanksAndQuotesAsBlanks) {
  const ExchangeLine line = line_of({"Mr.  ", "Pat", "", "O\"Neil", "", "", "", "Smith, Jones"});
  EXPECT_EQ(exchange::format_line(line),
            "\"Mr.\",\"Pat\",\"\",\"O Neil\",\"\",\"\",\"\",\"Smith, Jones\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

struct ParseCase {
  const char* line;
  std::vector<std::string> values;  // the first values; every later one must be empty
};

// GoogleTest finds this by its name and argument type and shows the line in a failure; without it
// the bytes of the struct would be printed.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.line; }

class AsciiParse : public ::testing::TestWithParam<ParseCase> {};

// Runs over all the values of the result, not just those listed, so text that strays into a later
// value fails too.
TEST_P(AsciiParse, SplitsTheValuesFromLeftToRight) {
  const ParseCase& c = GetParam();
  const ExchangeLine got = exchange::parse_line(c.line);
  for (size_t i = 0; i < got.size(); ++i) {
    const std::string want = i < c.values.size() ? c.values[i] : "";
    EXPECT_EQ(got[i], want) << "value " << i + 1 << " of " << c.line;
  }
  // Read into the values of a line before it, as an import reads one line after another.
  ExchangeLine reused = exchange::parse_line(R"("x","x","x","x","x","x","x","x","x","x","x",)"
                                             R"("x","x","x","x","x","x","x","x","x","x","x")");
  // Every value of the reused line starts as "x", so the parser has to empty the ones a short line
  // does not reach.
  exchange::parse_line(c.line, &reused);
  EXPECT_EQ(reused, got) << "after a full line";
}

// In "x"junk,y the text between the closing quote and the comma is dropped. In "open,x the quote
// stays open, so the comma belongs to the value. Of the four quotes in """" the outer two enclose
// the value and the inner pair stands for one quote. The last case has 24 values, and 23 and 24
// are dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, AsciiParse,
    ::testing::Values(ParseCase{R"("a","b, c","d")", {"a", "b, c", "d"}},   // comma inside quotes
                      ParseCase{R"(a,b c,,d)", {"a", "b c", "", "d"}},      // unquoted values
                      ParseCase{R"("x"junk,y)", {"x", "y"}},                // after the quote
                      ParseCase{R"("say ""hi""",z)", {"say \"hi\"", "z"}},  // doubled quotes
                      ParseCase{R"(a""b,"""")", {"a\"b", "\""}},            // doubled, unquoted
                      ParseCase{R"("a", "b" ,c)", {"a", "b", "c"}},         // blanks before a quote
                      ParseCase{R"("only")", {"only"}},                     // missing values
                      ParseCase{R"("open,x)", {"open,x"}},                  // quote never closed
                      ParseCase{"", {}},                                    // empty line
                      ParseCase{R"("","",x)", {"", "", "x"}},               // empty quoted values
                      ParseCase{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24",
                                {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                 "9",  "10", "11", "12", "13", "14", "15", "16",
                                 "17", "18", "19", "20", "21", "22"}}));  // extra values ignored

// The 45 characters beyond the limit are skipped rather than carried over, so "next" is still the
// second value.
TEST(AsciiFormat, CutsAValueAt255Characters) {
  const std::string long_value(300, 'x');
  const ExchangeLine got = exchange::parse_line("\"" + long_value + "\",next");
  EXPECT_EQ(got[0], std::string(255, 'x'));
  EXPECT_EQ(got[1], "next");
}

// The values have no quotes and no trailing blanks, since writing changes those and they could not
// come back the same.
TEST(AsciiFormat, ReadsBackEveryLineItWrites) {
  const ExchangeLine line = line_of({"Dr.", "Ann", "B", "Lee", "Jr.", "Head, Sales", "", "A & B"});
  const std::string text = exchange::format_line(line);
  // The parser takes a line without its end, so the two characters CR LF are cut off first.
  EXPECT_EQ(exchange::parse_line(text.substr(0, text.size() - 2)), line);
}

// Amounts are whole hundredths, so 1250 stands for 12.5 and no rounding comes in.
struct AmountCase {
  int64_t hundredths;
  const char* text;
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.text; }

class AmountText : public ::testing::TestWithParam<AmountCase> {};

// Checks both directions with the same pair. A refused text gives an empty optional, which equals
// no number, so it fails here as well.
TEST_P(AmountText, IsWholeAndReadsBack) {
  const AmountCase& c = GetParam();
  EXPECT_EQ(exchange::amount_text(c.hundredths), c.text);
  EXPECT_EQ(exchange::parse_amount(c.text), c.hundredths) << c.text;
}

// Trailing zeros are not written: 10000 gives "100" and 1250 gives "12.5". For -5 the whole part
// is 0 and cannot carry the sign, yet the text must be "-0.05".
INSTANTIATE_TEST_SUITE_P(Amounts, AmountText,
                         ::testing::Values(AmountCase{0, "0"}, AmountCase{1250, "12.5"},
                                           AmountCase{5, "0.05"}, AmountCase{-5, "-0.05"},
                                           AmountCase{-9999999, "-99999.99"},
                                           AmountCase{9999999, "99999.99"},
                                           AmountCase{10000, "100"}, AmountCase{-1, "-0.01"}));

struct ReadAmountCase {
  const char* text;
  // Empty when the text is refused, which differs from 0, the result for a blank text.
  std::optional<int64_t> hundredths;
};

void PrintTo(const ReadAmountCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadAmount : public ::testing::TestWithParam<ReadAmountCase> {};

TEST_P(ReadAmount, TakesWhatSpreadsheetsWriteAndRefusesTheRest) {
  EXPECT_EQ(exchange::parse_amount(GetParam().text), GetParam().hundredths) << GetParam().text;
}

// Blanks around a number and a comma between thousands are accepted, so "1,234.5" gives 123450.
// Refused are a third decimal, a blank between digits, a second sign or point, and 100000, which
// lies above the largest amount, 99999.99.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAmount,
    ::testing::Values(ReadAmountCase{"", 0}, ReadAmountCase{"   ", 0},
                      ReadAmountCase{" 12.50 ", 1250}, ReadAmountCase{"1,234.5", 123450},
                      ReadAmountCase{"+7", 700}, ReadAmountCase{".5", 50},
                      ReadAmountCase{"0012", 1200}, ReadAmountCase{"abc", std::nullopt},
                      ReadAmountCase{"1.234", std::nullopt}, ReadAmountCase{"1.2.3", std::nullopt},
                      ReadAmountCase{"100000", std::nullopt}, ReadAmountCase{"12 3", std::nullopt},
                      ReadAmountCase{"--1", std::nullopt}));

}  // namespace
