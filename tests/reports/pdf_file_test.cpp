// A report written to a disk file whose name ends in ".pdf": the plain pages, and a PDF of one
// page per report page whose text pdftotext reads back.
#include "reports/pdf_file.h"

#include "output_fixture.h"
#include "platform/system/process.h"
#include "reports/write_file.h"

namespace output_test {
namespace {

// A bare carriage return starts the line over, so what follows the last one is kept:
// "bold\rbold\r____" gives "____". Each BEL goes with the byte after it, and blanks before a line
// end or the end of the text are trimmed.
TEST(PdfFile, PlainPagesDropTokensAndCarriageReturns) {
  struct Case {
    std::string bytes;
    std::string plain;
  };
  const Case cases[] = {
      {"\r\a\x01 \a\x04 \a\x18\r            Dear Ann,   \r\n", "            Dear Ann,\n"},
      {"last\r\n\r\a\x02\r\f\a\x01 \a\x04   \rnext\r\n", "last\n\fnext\n"},
      {"bold\rbold\r____", "____"},
      {"a BEL at the end \a", "a BEL at the end"},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::plain_pages(c.bytes), c.plain);
  // Case and trailing blanks don't matter, but ".pdf" must end the name and something must stand
  // before it.
  EXPECT_TRUE(reports::is_pdf_name("Letters.PDF  "));
  EXPECT_FALSE(reports::is_pdf_name("letters.pdf.txt"));
  EXPECT_FALSE(reports::is_pdf_name(".pdf"));
}

class PdfOutputTest : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    // GTEST_SKIP returns from SetUp and the test body is not run, so a machine lacking one of the
    // tools reports a skip instead of a failure.
    for (const char* tool : {"enscript", "ps2pdf", "pdftotext", "pdfinfo"})
      if (rt::find_program(tool).empty()) GTEST_SKIP() << tool << " is not installed";
  }
  std::string run_tool(const std::vector<std::string>& argv) {
    return rt::run_captured(argv).output;
  }
};

TEST_F(PdfOutputTest, DiskToAPdfNameWritesOnePdfPageAReportPage) {
  // The token bytes stand in a literal of their own because a hex escape takes in every hex digit
  // after it: "\x01Dear" would swallow "Dea".
  write_report(
      "\a\x01"
      "Dear Ann,\r\n\r\nThank you. Caf\x82 au lait.\r\n\r\a\x02\r\f"
      "\a\x01"
      "Page two of the letter\r\n\r\a\x02\r\f");
  keys().type("letters.pdf").key(key::kEnter).key(key::kEnter).key(key::kEnter);
  keys().no_key_for(1);
  COPY_FILE("RP31234.TMP");
  const std::string pdf = (dir() / "LETTERS.PDF").string();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << screens_seen(keys());
  EXPECT_NE(run_tool({"pdfinfo", pdf}).find("Pages:           2"), std::string::npos);
  // The final "-" makes pdftotext write to standard output, which is what run_tool returns.
  const std::string text = run_tool({"pdftotext", "-layout", pdf, "-"});
  EXPECT_NE(text.find("Dear Ann,"), std::string::npos) << text;
  EXPECT_NE(text.find("Café au lait."), std::string::npos) << "code page 437 é: " << text;
  EXPECT_NE(text.find("Page two of the letter"), std::string::npos) << text;
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(PdfOutputTest, AWorkFileThatCannotBeReadIsSaidAndWritesNothing) {
  std::string why;
  EXPECT_FALSE(reports::write_pdf("NONE.TMP", "out.pdf", why));
  EXPECT_EQ(why, "cannot read the report file NONE.TMP");
  EXPECT_FALSE(std::filesystem::exists(dir() / "OUT.PDF"));
}

}  // namespace
}  // namespace output_test
