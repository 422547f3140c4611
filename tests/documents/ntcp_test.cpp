// NTCP: the letter run over the flagged contacts, the letter styles against golden files, page
// control at the boundary, the first-page token, the history items, an unmerged text and Esc.
#include "documents/ntcp.h"

#include <algorithm>

#include "letters_fixture.h"

namespace letters_test {
namespace {

const std::string kToken1 = "\a\x01", kToken2 = "\a\x02", kToken4 = "\a\x04", kToken24 = "\a\x18";

// The pages of a work file: the text between the form feeds (the CR that making the work file
// empty wrote left out).
Lines pages_of(const std::string& bytes) {
  Lines pages;
  size_t from = bytes.starts_with('\r') ? 1 : 0;
  for (size_t ff; (ff = bytes.find('\f', from)) != std::string::npos; from = ff + 1)
    pages.push_back(bytes.substr(from, ff - from));
  pages.push_back(bytes.substr(from));
  return pages;
}

class NtcpTest : public LettersTest {
 protected:
  // The letters for every flagged contact, in last name order.
  Lines flagged_run() { return run(NTCP, {key::kEnter}); }
  // One letter for the contact in the buffer.
  std::string single_letter(uint32_t contact) {
    CON::FILE.get(contact);
    reports::LBL_SINGLE = 1;
    const Lines routed = run(NTCP);
    EXPECT_EQ(routed.size(), 1u);
    return routed.empty() ? "" : routed[0];
  }
};

TEST_F(NtcpTest, EveryFlaggedContactGetsAMergedLetterOnPagesOfItsOwn) {
  add({"Baker", "Bob", "Acme Inc;The", true});
  add({"Clark", "Cy", "", false});
  add({"Adams", "Ann", "", true});
  const Lines routed = flagged_run();
  ASSERT_EQ(routed.size(), 1u);
  const Lines body = body_of(routed[0]);
  const auto has = [&](const std::string& line) {
    return std::find(body.begin(), body.end(), line) != body.end();
  };
  EXPECT_TRUE(has("Thank you for your order, Ann."));
  EXPECT_TRUE(has("Thank you for your order, Bob."));
  EXPECT_TRUE(has("The Acme Inc is welcome."));
  EXPECT_FALSE(has("Thank you for your order, Cy."));
  const auto ann = std::find(body.begin(), body.end(), "Thank you for your order, Ann.");
  const auto bob = std::find(body.begin(), body.end(), "Thank you for your order, Bob.");
  EXPECT_LT(ann, bob) << "last name order";

  const Lines pages = pages_of(routed[0]);
  ASSERT_EQ(pages.size(), 3u) << "a letter a page, each ended by a form feed";
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(pages[p].starts_with(kToken1 + " " + kToken4 + " " + kToken24 + "\r"))
        << "page " << p + 1;
  }
  EXPECT_TRUE(pages[1].ends_with(kToken2 + "\r\n\r" + kToken2 + "\r"))
      << "the end-of-run token, then the footer's";
  const std::string date = std::to_string(rt::date(5, 1, 2027));
  EXPECT_EQ(schedule_items(), (Lines{"3 H " + date + " 0 THANKS-", "1 H " + date + " 0 THANKS-"}));
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(NtcpTest, LeavingTheOrderMenuOrEscWhileBuildingRoutesNothing) {
  add({"Adams", "Ann", "", true});
  struct Case {
    std::initializer_list<int> keys;
    const char* what;
  };
  for (const Case& c :
       {Case{{key::kEsc}, "order menu left"}, Case{{key::kEnter, key::kEsc}, "Esc while building"},
        Case{{key::kEnter, key::kCtrlEsc}, "Ctrl-Esc while building"}}) {
    EXPECT_TRUE(run(NTCP, c.keys).empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir() / "RP31234.TMP")) << c.what;
  }
}

// One letter in each style, the whole work file compared with a golden file checked by eye:
// letterhead, the date, an inside address with title and department, the company turned round,
// salutation, closing with the company signing, initials, enclosures and a mailing notation.
TEST_F(NtcpTest, EachLetterStyleMatchesItsGoldenFile) {
  const uint32_t contact = add({"Smith", "John", "Acme Inc;The", false, "Mr.", "Mr. Smith"});
  CON::MI = "Q";
  CON::TITLE = "Buyer";
  CON::DEPARTMENT = "Purchasing";
  CON::FILE.put();
  change_document([] {
    NTC::PRNRET = "Y";
    NTC::COMPY_CLOSE = "Y";
    NTC::INITIALS = "jb";
    NTC::ENCLOSURE = "M";
    NTC::MAILING = "BY COURIER";
  });
  for (const char* style : {"B", "M", "A"}) {
    {
      CfmActivation files("TEST");
      files.check(CNT::FILE);
      CNT::FILE.get(1);
      CNT::CENTER = style;
      CNT::FILE.put();
    }
    const std::string name = std::string("letter_style_") + style + ".txt";
    const std::string out = single_letter(contact);
    if (out != read(std::filesystem::path(LETTERS_GOLDEN_DIR) / name)) {
      const auto seen = std::filesystem::temp_directory_path() / name;
      std::ofstream(seen, std::ios::binary) << out;
      ADD_FAILURE() << "style " << style << " differs from its golden file; this run's is " << seen;
    }
  }
}

// A text of 80 lines: page 1 holds NTC:BLINES + 1 lines, then the footer and the next header;
// page 2 starts with NTC:PLINES blank lines and, with the heading, the name, the page and the
// date and two blank lines.
TEST_F(NtcpTest, APageHoldsItsLinesAndTheNextStartsWithTheHeading) {
  Lines text;
  for (int n = 1; n <= 80; ++n) text.push_back("Line " + std::to_string(n));
  struct Case {
    int blines;
    int plines;
    const char* header;
    Lines second_page_top;
  };
  const Case cases[] = {
      {60, 6, "Y", {"", "", "", "", "", "", "Mr. Ann Adams", "Page 2", "January 05, 2027", "", ""}},
      {60, 2, "N", {"", ""}},
      {10, 0, "Y", {"Mr. Ann Adams", "Page 2", "January 05, 2027", "", ""}},
  };
  const uint32_t contact = add({"Adams", "Ann"});
  for (const Case& c : cases) {
    change_document([&] {
      NTC::BLINES = c.blines;
      NTC::PLINES = c.plines;
      NTC::HEADER = c.header;
      NTC::HISTORY = "N";
      NTC::MEMO = text_of(text);
    });
    const Lines pages = pages_of(single_letter(contact));
    ASSERT_GE(pages.size(), 2u);
    const Lines first = lines_of(pages[0]);
    // The footer's CR and token end the last line of the page; the page has no other line.
    ASSERT_EQ(first.size(), static_cast<size_t>(c.blines + 2)) << "BLINES " << c.blines;
    EXPECT_EQ(first.back(), "\r" + kToken2 + "\r") << "BLINES " << c.blines;
    const Lines second = body_of(pages[1]);
    ASSERT_GT(second.size(), c.second_page_top.size());
    EXPECT_EQ(Lines(second.begin(), second.begin() + c.second_page_top.size()), c.second_page_top)
        << "BLINES " << c.blines << " PLINES " << c.plines << " HEADER " << c.header;
    EXPECT_EQ(lines_of(pages[1]).front().find(kToken24), std::string::npos)
        << "no first-page token on a continuation page";
  }
}

TEST_F(NtcpTest, ADocumentWithoutPrintOptionsPrintsWithTheDefaults) {
  Lines text;
  for (int n = 1; n <= 80; ++n) text.push_back("Line " + std::to_string(n));
  const uint32_t contact = add({"Adams", "Ann"});
  change_document([&] {
    NTC::REC.clear();
    NTC::NOTICE_CODE = "THANKS";
    NTC::MEMO = text_of(text);
  });
  const Lines pages = pages_of(single_letter(contact));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(lines_of(pages[0]).size(), 62u) << "61 lines, then the footer";
  EXPECT_EQ(body_of(pages[1])[6], "Mr. Ann Adams") << "6 blank lines, then the heading";
}

TEST_F(NtcpTest, TheFirstPageTokenOnlyWhenTheLetterPrintsTheAddress) {
  add({"Adams", "Ann", "", true});
  add({"Baker", "Bob", "", true});
  for (const char* address : {"Y", "N"}) {
    change_document([&] { NTC::PRNADR = address; });
    const Lines pages = pages_of(flagged_run().at(0));
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 2; ++p) {
      const std::string header =
          kToken1 + " " + kToken4 + " " + (address[0] == 'Y' ? kToken24 : std::string("  ")) + "\r";
      EXPECT_TRUE(pages[p].starts_with(header)) << "PRNADR " << address << " page " << p;
    }
  }
}

TEST_F(NtcpTest, TheHistoryItemOfALetter) {
  const uint32_t contact = add({"Adams", "Ann"});
  struct Case {
    const char* history;
    int dead1;
    const char* remarks;
    Lines items;
  };
  const int32_t date = rt::date(5, 1, 2027);
  const Case cases[] = {
      {"Y", 0, "", {"1 H " + std::to_string(date) + " 0 THANKS-"}},
      {"Y",
       14,
       "Sent",
       {"1 P " + std::to_string(date) + " " + std::to_string(date + 14) + " THANKS-Sent"}},
      {"N", 14, "Sent", {}},
  };
  for (const Case& c : cases) {
    const size_t before = schedule_items().size();
    change_document([&] {
      NTC::HISTORY = c.history;
      NTC::DEAD1 = c.dead1;
      NTC::REMARKS = c.remarks;
    });
    single_letter(contact);
    const Lines items = schedule_items();
    EXPECT_EQ(Lines(items.begin() + before, items.end()), c.items)
        << "HISTORY " << c.history << " DEAD1 " << c.dead1;
  }
}

TEST_F(NtcpTest, QuittingAtAnUnknownVariablePrintsTheStoredText) {
  const uint32_t contact = add({"Adams", "Ann"});
  change_document([] { NTC::MEMO = text_of({"Dear {Frist Name}, {First Name}"}); });
  CON::FILE.get(contact);
  reports::LBL_SINGLE = 1;
  screen.driver().no_key_for(1).key('Y');  // no key while the letter top is built, then Quit
  const Lines routed = run(NTCP);
  ASSERT_EQ(routed.size(), 1u);
  EXPECT_TRUE(asked("Frist Name invalid. Quit"));
  const Lines body = body_of(routed[0]);
  EXPECT_NE(std::find(body.begin(), body.end(), "Dear {Frist Name}, {First Name}"), body.end());
}

}  // namespace
}  // namespace letters_test
