// Reports: pagination by the body count, counters, devices, and errors kept for the caller.
#include "platform/report/report.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/report/printer_job.h"
#include "platform/system/file_size_limit.h"
#include "platform/system/home.h"
#include "platform/system/port_settings.h"
#include "platform/value/error.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::read_file;
using rt_test::TempDir;

// The Ref points at the caller's own variable, so the report updates the counter in place; the
// variable must outlive the report.
Ref long_ref(int32_t& v) { return Ref{reinterpret_cast<char*>(&v), Type::Long, 4}; }
// The length is passed explicitly because the buffer need not end in a NUL.
Ref text_ref(char* buf, uint16_t size) { return Ref{buf, Type::String, size}; }

// Output bytes made readable: CR LF as '|', a lone CR as '<', a lone LF as '/', FF as '#'. The
// page footer's CR and its first line feed thus read as '|': "D||/F" is a line, CR, two line
// feeds and the footer.
std::string shown(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The pair is tested before the lone characters and its LF is skipped; otherwise every line
    // end would read as "</" instead of "|".
    if (bytes.compare(i, 2, "\r\n") == 0) {
      out += '|';
      ++i;
    } else if (bytes[i] == '\r') {
      out += '<';
    } else if (bytes[i] == '\n') {
      out += '/';
    } else if (bytes[i] == '\f') {
      out += '#';
    } else {
      out += bytes[i];
    }
  }
  return out;
}

// A home in a temporary folder whose four printer ports are files LPTn.PRN in it.
class ReportTest : public ::testing::Test {
 protected:
  // Home, ports and the report printer are settings outside the fixture, so they are set anew for
  // each test; one test below leaves the report printer at 2. Printer indexes start at 0:
  // printers[0] is LPT1.
  ReportTest() {
    set_home(home_.path());
    PortSettings s;
    for (int i = 0; i < 4; ++i) {
      s.printers[i] = {DestinationKind::File, (home_ / ("LPT" + std::to_string(i + 1) + ".PRN"))};
    }
    set_port_settings(s);
    set_report_printer(0);
    std::memset(device_, ' ', sizeof device_);
  }
  // The destructor's body runs before home_ is destroyed, so the printer job ends while the folder
  // holding the port files still exists.
  ~ReportTest() override { end_printer_job(); }

  // The device name is a fixed field of 30 characters padded with blanks, with no NUL. Blanking it
  // first removes the tail of a longer earlier name; a name must not exceed 30 bytes.
  void set_device(const char* name) {
    std::memset(device_, ' ', sizeof device_);
    std::memcpy(device_, name, std::strlen(name));
  }
  Ref device() { return Ref{device_, Type::String, sizeof device_}; }
  std::string file(const std::string& name) { return read_file(home_ / name); }

  TempDir home_;
  char device_[30];
};

// A break comes when the next section would take the body past the page length. The footer is
// preceded by a CR and a line feed for each body line left: at length 3 with one detail printed,
// two are left, which reads as "||/F".
TEST_F(ReportTest, PaginatesByTheBodyCount) {
  const Section header(0, {"H"}, false);
  // The last argument makes the section end the page: its output closes with a form feed, the '#'
  // in the expected strings.
  const Section footer(0, {"F"}, true);
  const Section one(0, {"D"}, false);
  const Section two(0, {"D", "D"}, false);
  const Section three(0, {"D", "D", "D"}, false);
  const Section fed(1, {"D"}, false);  // a line feed, then a line: two lines of the page
  struct Case {
    const char* what;
    int page_length;
    bool header_and_footer;
    const char* prints;  // 1-3 details of that many lines, l the fed one, h header, f footer
    const char* output;
  };
  const Case cases[] = {
      {"a full page, then a break", 3, true, "1111", "H|D|D|D|<F|#H|D||/F|#"},
      {"two lines at body 4 of 5", 5, true, "11112", "H|D|D|D|D||F|#H|D|D||//F|#"},
      {"page length 0: no breaks", 0, true, "1111", "H|D|D|D|D|<F|#"},
      {"too long for a page: printed at once, no footer after it", 2, true, "31",
       "H|D|D|D|H|D||F|#"},
      {"no header or footer: the steps still end the page", 2, false, "111", "D|D|<D||"},
      {"the header and footer printed by the procedure", 3, true, "1fh1", "H|D||/F|#H|D||/F|#"},
      {"leading line feeds count", 3, true, "ll", "H|/D||F|#H|/D||F|#"},
  };
  for (const Case& c : cases) {
    // Every case writes to the same plain name, which replaces the file, so each output is
    // compared on its own.
    set_device("OUT.TXT");
    ReportLayout layout;
    layout.page_length = c.page_length;
    if (c.header_and_footer) {
      layout.header = &header;
      layout.footer = &footer;
    }
    layout.device = device();
    Report report(layout);
    // Opening already prints the header, which is why the expected strings start with H although
    // `prints` does not ask for it.
    ASSERT_TRUE(report.open()) << c.what << ": " << error_text();
    for (const char* p = c.prints; *p; ++p) {
      const Section& s = *p == '1'   ? one
                         : *p == '2' ? two
                         : *p == '3' ? three
                         : *p == 'l' ? fed
                         : *p == 'h' ? header
                                     : footer;
      EXPECT_TRUE(report.print(s)) << c.what;
    }
    EXPECT_TRUE(report.close()) << c.what;
    EXPECT_EQ(shown(file("OUT.TXT")), c.output) << c.what;
  }
}

// A page is 10 header lines, 50 body lines and 6 footer lines. The 120 details fill two pages and
// leave 20 lines for the third.
TEST_F(ReportTest, TenLineHeaderPageFiftyAndSixLineFooterFill66LinesAPage) {
  int32_t line = 0, page = 0;
  std::vector<std::string> head(10, "");
  head[0] = "Contact List       Page:";
  // The heading text is 24 characters long, so a field at column 25 follows it directly; five
  // places wide, page 1 shows as four blanks and a 1.
  const Section header(0, head, false, {SectionField::shown(1, 25, long_ref(page), "@n5")});
  std::vector<std::string> foot(6, "");
  foot[5] = "Line:";
  // The field sits on the footer's sixth line, from column 7. On a full page the counter is 1 + 10
  // + 50 = 61, shown in three places as " 61".
  const Section footer(0, foot, true, {SectionField::shown(6, 7, long_ref(line), "@n3")});
  const Section detail(0, {"detail"}, false);
  set_device("PAGES.TXT");
  Report report({50, &header, &footer, long_ref(line), long_ref(page), device()});
  ASSERT_TRUE(report.open());
  EXPECT_EQ(page, 1);
  // The counter starts at 1 and the header advances it by its ten lines.
  EXPECT_EQ(line, 11);
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(report.print(detail));
  ASSERT_TRUE(report.close());
  EXPECT_EQ(page, 3);
  EXPECT_EQ(line, 11 + 20 + 30 + 6) << "the last page's 20 lines, 30 line feeds, the footer";

  std::string out = file("PAGES.TXT");
  std::vector<std::string> pages;
  // Each page is the text up to its form feed, which is left out; anything after the last form
  // feed would not count as a page.
  for (size_t start = 0, ff; (ff = out.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(out.substr(start, ff - start));
  }
  ASSERT_EQ(pages.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // The short third page also comes to 66, because line feeds stand in for its 30 missing
    // details.
    EXPECT_EQ(std::count(pages[k].begin(), pages[k].end(), '\n'), 66) << "page " << k + 1;
    EXPECT_EQ(pages[k].substr(0, 31),
              "Contact List       Page:    " + std::to_string(k + 1) + "\r\n");
  }
  EXPECT_NE(pages[0].find("Line:  61\r\n"), std::string::npos) << "the footer sees the counter";
}

// A header and footer that advance no line (a letter's tokens): the header leaves the line
// counter at 1 and the first detail line prints over it; the footer ends the page in place.
TEST_F(ReportTest, SectionsInPlaceAdvanceNoLine) {
  int32_t line = 0, page = 0;
  // Exactly two bytes with no NUL, so the fields below must give the length 2.
  char token[2] = {'\a', '\x18'};
  // The field starts at column 4, which puts three blanks before the token. The second argument is
  // what ends the section: a bare CR here, CR and form feed for the footer.
  const Section header = Section::in_place({SectionField::text(1, 4, text_ref(token, 2), 2)}, "\r");
  const Section footer =
      Section::in_place({SectionField::text(1, 1, text_ref(token, 2), 2)}, "\r\f");
  EXPECT_EQ(header.line_count(), 0);
  const Section detail(0, {"text"}, false);
  set_device("INPLACE.TXT");
  Report report({0, &header, &footer, long_ref(line), long_ref(page), device()});
  ASSERT_TRUE(report.open());
  EXPECT_EQ(line, 1);
  ASSERT_TRUE(report.print(detail));
  EXPECT_EQ(line, 2);
  // Printing the footer and then the header by hand starts page 2 and puts the line counter back
  // to 1. Closing then prints the second footer, although page 2 has no detail.
  ASSERT_TRUE(report.print(footer));
  ASSERT_TRUE(report.print(header));
  EXPECT_EQ(line, 1);
  EXPECT_EQ(page, 2);
  ASSERT_TRUE(report.close());
  // The bytes are compared raw, since the lone CRs are the point: a line feed anywhere but after
  // "text" would move the print position.
  EXPECT_EQ(file("INPLACE.TXT"), "   \a\x18\rtext\r\n\r\a\x18\r\f   \a\x18\r\r\a\x18\r\f");
}

// The body holds 49 lines and the section needs two; 49 + 2 = 51 exceeds 50, so the section moves
// whole to the next page instead of being split.
TEST_F(ReportTest, TwoLinesAtBodyCount49OfPage50BreakThePageFirst) {
  int32_t line = 0, page = 0;
  const Section header(0, {"H"}, false);
  const Section footer(0, {"F"}, true);
  const Section one(0, {"D"}, false);
  const Section two(0, {"X", "X"}, false);
  set_device("OUT.TXT");
  Report report({50, &header, &footer, long_ref(line), long_ref(page), device()});
  ASSERT_TRUE(report.open());
  for (int i = 0; i < 49; ++i) ASSERT_TRUE(report.print(one));
  EXPECT_EQ(report.body_count(), 49);
  // The body count leaves the header out, while the line counter starts at 1 and includes it: 1 +
  // 1 + 49 = 51.
  EXPECT_EQ(line, 2 + 49);
  ASSERT_TRUE(report.print(two));
  EXPECT_EQ(report.body_count(), 2);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(line, 2 + 2);
  ASSERT_TRUE(report.close());
  // The 49th detail, a CR and one line feed, the footer, the new page's header, the detail, and
  // the closing footer's CR.
  EXPECT_NE(file("OUT.TXT").find("D\r\n\r\nF\r\n\fH\r\nX\r\nX\r\n\r\n"), std::string::npos);
}

TEST_F(ReportTest, PlusAppendsStarLeavesOutTheClosingFooter) {
  const Section header(0, {"H"}, false);
  const Section footer(0, {"F"}, true);
  const Section one(0, {"D"}, false);
  rt_test::write_file(home_ / "OUT.TXT", "OLD\r\n");
  struct Case {
    const char* device;
    const char* output;
  };
  // The cases share one file and depend on their order. The plain name replaces "OLD", '+' adds a
  // second page, '*' alone starts the file again without the closing footer, and the last two add
  // to that. The two signs may come in either order, and blanks around the name are ignored.
  const Case cases[] = {
      {"OUT.TXT", "H|D||F|#"},     {"+OUT.TXT", "H|D||F|#H|D||F|#"}, {"*OUT.TXT", "H|D|"},
      {" +*OUT.TXT ", "H|D|H|D|"}, {"*+out.txt", "H|D|H|D|H|D|"},  // names are the program's: case
                                                                   // does not matter
  };
  for (const Case& c : cases) {
    set_device(c.device);
    Report report({2, &header, &footer, {}, {}, device()});
    ASSERT_TRUE(report.open()) << c.device;
    ASSERT_TRUE(report.print(one));
    ASSERT_TRUE(report.close());
    EXPECT_EQ(shown(file("OUT.TXT")), c.output) << c.device;
  }
}

// A failed open still leaves a usable report: its output goes to the report printer, here LPT1.
// Later successful prints must not clear the error, so a caller can test it after printing.
TEST_F(ReportTest, ADeviceThatCannotBeOpenedSendsToThePrinterAndKeepsTheError) {
  const Section header(0, {"H"}, false);
  const Section one(0, {"D"}, false);
  set_device("NOFOLDER\\OUT.TXT");
  Report report({0, &header, nullptr, {}, {}, device()});
  EXPECT_FALSE(report.open());
  EXPECT_EQ(error_code(), 3);
  EXPECT_TRUE(report.is_open());
  EXPECT_TRUE(report.print(one));
  EXPECT_EQ(error_code(), 3) << "kept for the procedure to read after printing";
  EXPECT_TRUE(report.close());
  EXPECT_EQ(shown(file("LPT1.PRN")), "H|D|<");
}

TEST_F(ReportTest, PortNamesAndNoDeviceGoToPrinterPorts) {
  const Section header(0, {"H"}, false);
  set_device("LPT2:");
  Report to_port({0, &header, nullptr, {}, {}, device()});
  ASSERT_TRUE(to_port.open());
  ASSERT_TRUE(to_port.close());
  EXPECT_EQ(shown(file("LPT2.PRN")), "H|<");

  // The report printer is counted from 0, so 2 means LPT3; it is used because the next report has
  // an empty device.
  set_report_printer(2);
  Report no_device({0, &header, nullptr, {}, {}, {}});
  ASSERT_TRUE(no_device.open());
  ASSERT_TRUE(no_device.close());
  EXPECT_EQ(shown(file("LPT3.PRN")), "H|<");
}

TEST_F(ReportTest, AWriteErrorEndsTheSectionAndIsKept) {
  const Section one(0, {"D"}, false);
  set_device("OUT.TXT");
  Report report({0, nullptr, nullptr, {}, {}, device()});
  ASSERT_TRUE(report.open()) << "the header step writes nothing here";
  {
    // The limit applies just to this block, so the output file can be opened normally and the
    // print is what fails. The close after the block still returns false.
    rt_test::FileSizeLimit full_disk(0);
    EXPECT_FALSE(report.print(one));
  }
  EXPECT_EQ(error_code(), 29);
  EXPECT_NE(error_text().find("OUT.TXT"), std::string::npos) << error_text();
  EXPECT_EQ(report.body_count(), 0) << "what was not written is not counted";
  EXPECT_FALSE(report.close());

  // This report is never opened, so printing must fail with its own error instead of keeping the
  // earlier 29.
  Report closed({0, nullptr, nullptr, {}, {}, {}});
  EXPECT_FALSE(closed.print(one));
  EXPECT_EQ(error_code(), kFileNotOpen);
}

// These calls need no open report, and the port's file is read straight after each one, with no
// close between.
TEST_F(ReportTest, FreeSectionsAndPlainTextGoToThePrinterAtOnce) {
  int32_t n = 42;
  // "Total:" takes six columns and the field starts at column 8, four places wide, so 42 appears
  // after three blanks.
  const Section free(0, {"Total:"}, false, {SectionField::shown(1, 8, long_ref(n), "@n4")});
  EXPECT_TRUE(print_free(free));
  EXPECT_EQ(file("LPT1.PRN"), "Total:   42\r\n");
  // The literal is split because E is a hexadecimal digit: written together, "\x1BE" would be read
  // as one escape.
  EXPECT_TRUE(
      print_text("\x1B"
                 "E plain\f"));
  EXPECT_EQ(file("LPT1.PRN"),
            "Total:   42\r\n\x1B"
            "E plain\f");

  // Pointing the first port into a folder that does not exist makes the next print fail, and the
  // error reaches the caller.
  PortSettings s = port_settings();
  s.printers[0].target = (home_ / "missing" / "LPT1.PRN").string();
  set_port_settings(s);
  EXPECT_FALSE(print_text("x"));
  EXPECT_EQ(error_code(), 3);
}

}  // namespace
}  // namespace rt
