// A browse with a header field (a show menu before the table), and contact-style numbering of
// added records and copies over the contacts file.
#include <gtest/gtest.h>

#include "browse_fixture.h"
#include "data/con.h"
#include "platform/screen/display.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"

namespace browse_test {
namespace {

namespace k = rt::key;

// The field `show` ties the two halves together: the menu writes it and the record filter reads
// it, so a choice reaches the table only when the page is read again. `show`, `filter_allowed` and
// `header_calls` live as long as the fixture, so a second browse in one test starts with what the
// first left.
class HeaderTest : public BrowseTest {
 protected:
  // The zip browse with a menu "All" / "Filtered" on the window's last row; choosing
  // "Filtered" is refused unless `filter_allowed`.
  ui::BrowseDesc with_menu() {
    ui::BrowseDesc d = zip_browse();
    d.window.fields.push_back(rt::menu_field(16, 3, show));
    d.window.fields.push_back(rt::menu_item(16, 3, "All"));
    d.window.fields.push_back(rt::menu_item(16, 8, "Filtered"));
    // Returning true refuses the choice and keeps the menu current. `show` is put back to "A"
    // before that, because the filter below would otherwise hide everything but 10000 although the
    // choice was refused.
    d.header_done = [this](int n) {
      header_calls.push_back(n);
      if (show.clip() == "F" && !filter_allowed) {
        show = "A";
        return true;
      }
      return false;
    };
    d.filter = [this] { return show.clip() != "F" || ZIP::ZIP.clip() == "10000"; };
    return d;
  }
  rt::String<1> show{"A"};
  bool filter_allowed = false;
  std::vector<int> header_calls;
};

// Enter passes the menu, Del acts on row 1 and the menu reads Esc, so the third screen is the one
// after the delete. `header_done` ran once, for Enter; neither the return to the menu nor Esc
// calls it.
TEST_F(HeaderTest, DeletingTheOnlyRecordEmptiesThePageAndGoesBackToTheHeader) {
  add_zip("10000");
  keys().keys({k::kEnter, k::kDel, k::kEsc});
  ui::browse(with_menu());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, ctx::kDelete);
  EXPECT_EQ(ZIP::FILE.records(), 0u);
  EXPECT_EQ(header_calls, std::vector<int>{1});
  EXPECT_EQ(zips(seen(3)), std::vector<std::string>{}) << "the page is empty";
  EXPECT_EQ(bar_row(seen(3)), 0) << "the header menu has the key, not the table";
  EXPECT_EQ(keys().runouts(), 0) << "Esc in the menu left the browse";
}

// The form opens twice on one key, first for the delete and then for the add. A browse that went
// on afterwards would have to ask for a second key and count a runout.
TEST_F(HeaderTest, WithoutHeadersTheOnlyRecordDeletedOffersTheAddForm) {
  add_zip("10000");
  keys().keys({k::kDel});
  ui::browse(zip_browse());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].request, ctx::kAdd);
  EXPECT_EQ(keys().runouts(), 0) << "the abandoned add ended the browse";
}

TEST_F(HeaderTest, ARefusedHeaderChoiceIsResetAndTheTableFollowsTheChoice) {
  add_zip("10000");
  add_zip("11000");
  // "F" refused (back to All), Enter to the table, Esc back to the menu, "F" allowed now.
  keys().keys({'F', k::kEnter, k::kEsc});
  ui::browse(with_menu());
  EXPECT_EQ(show.clip(), "A");
  EXPECT_EQ(zips(last_seen()), (std::vector<std::string>{"10000", "11000"}));

  filter_allowed = true;
  header_calls.clear();
  keys().keys({'F', k::kEsc, k::kEsc});
  ui::browse(with_menu());
  EXPECT_EQ(header_calls, std::vector<int>{1});
  // `seen` counts from 1, so this is the last screen but one: the table as the first Esc was read.
  // The last screen belongs to the menu, which reads the second Esc.
  EXPECT_EQ(zips(seen(keys().seen().size() - 1)), std::vector<std::string>{"10000"})
      << "passing the pre-table sentinel rebuilt the page with the filter";
}

TEST_F(HeaderTest, CtrlEscInTheHeaderLeavesAndHotKeysWorkThere) {
  add_zip("10000");
  int hot = 0;
  ui::BrowseDesc d = with_menu();
  d.hot_keys = {{k::ctrl('X'), [&] { ++hot; }}};
  keys().keys({k::ctrl('X'), k::kCtrlEsc, 'x'});
  ui::browse(d);
  EXPECT_EQ(hot, 1);
  EXPECT_EQ(keys().keys_left(), 1u);
}

// A form whose window is placed near the current field opens over the row being edited, with or
// without header fields before the table; Ins first opens a blank row there.
TEST_F(HeaderTest, AFormPlacedNearTheFieldOpensOverTheRowBeingEdited) {
  for (const char* zip : {"10000", "11000", "12000"}) add_zip(zip);
  struct Case {
    const char* name;
    bool header;
    std::vector<int> keys;
    int row;               // the table row the form opens on
    std::string row_text;  // that row under the form's window
  } cases[] = {
      {"Enter, no header", false, {k::kDown, k::kEnter}, 2, "11000 City 11000"},
      {"Del, header", true, {k::kEnter, k::kDown, k::kDown, k::kDel}, 3, "12000 City 12000"},
      {"Ins, header", true, {k::kEnter, k::kDown, k::kIns}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::BrowseDesc d = c.header ? with_menu() : zip_browse();
    rt::Position opened;
    std::string under;
    d.form = [&] {
      // `under` is taken before the small window opens, since that window would cover part of the
      // row. The window is opened only to learn where `near_field` places it, and is closed at
      // once.
      under = row(rt::cells(), c.row);
      rt::ScreenDesc one_line;
      one_line.rows = 1;
      one_line.cols = 5;
      one_line.near_field = true;
      rt::open_screen(one_line);
      opened = rt::screen_origin();
      rt::close_screen();
    };
    for (int key : c.keys) keys().key(key);
    keys().key(k::kEsc);
    if (c.header) keys().key(k::kEsc);  // from the table back to the menu, then out
    ui::browse(d);
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_EQ(opened.row, kTop + c.row - 1);
    EXPECT_EQ(opened.col, kLeft) << "the table's first column";
    EXPECT_EQ(under, c.row_text);
  }
}

// Contacts by last name, numbered by CON:BY_NUMBER; the form adds what it finds in the buffer.
class NumberingTest : public BrowseTest {
 protected:
  struct Seen {
    int32_t number;
    std::string last, first, memo;
  };
  void SetUp() override {
    BrowseTest::SetUp();
    CON::FILE.create();
    // The highest number, 5, belongs to Baker and not to the last name or the last record added. A
    // next number of 6 therefore comes from the highest number in use; counting on from Clark
    // would give 4.
    add_contact(1, "Adams", "", "");
    add_contact(5, "Baker", "", "");
    add_contact(3, "Clark", "Carol", "Met at the fair.\r\nCall in May.");
  }
  // ASSERT_EQ leaves only this function, which must return void for it; a failed add is reported
  // and SetUp goes on with the next contact.
  static void add_contact(int32_t number, const char* last, const char* first, const char* memo) {
    CON::FILE.clear();
    CON::NUMBER = number;
    CON::LASTNAME = last;
    CON::FIRSTNAME = first;
    CON::COMPANY = "Acme";
    CON::MEMO = memo;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  ui::BrowseDesc contacts() {
    ui::BrowseDesc d = zip_browse();
    d.name = "CONTEST";
    d.file = &CON::FILE;
    d.key = &CON::BY_LASTNAME;
    d.locate = &CON::LASTNAME;
    d.locate_length = 20;
    d.columns = {{3, 20}};
    d.build_row = [] { return std::vector<std::string>{CON::LASTNAME.str()}; };
    d.numbering = {&CON::BY_NUMBER, &CON::NUMBER};
    d.copy = true;
    // The buffer is noted before anything is changed, so the tests see what the browse put there.
    // A blank last name, as after Ins, becomes "Zed", which sorts behind the other contacts.
    d.form = [this] {
      seen_by_form.push_back({static_cast<int32_t>(CON::NUMBER.integer()), CON::LASTNAME.clip(),
                              CON::FIRSTNAME.clip(), CON::MEMO});
      if (CON::LASTNAME.blank()) CON::LASTNAME = "Zed";
      CON::FILE.add();
      if (rt::error_code() == 0) ctx::REQUEST = 0;
    };
    return d;
  }
  std::vector<Seen> seen_by_form;
};

// Ctrl-C on Clark, row 3, gives the form a copy numbered 6. That record is stored by the time Ins
// is pressed, so the next number is 7.
TEST_F(NumberingTest, CopyTakesEveryFieldAndTheMemoWithTheNextNumberInsTakesTheNextAgain) {
  keys().keys({k::kDown, k::kDown, k::ctrl('C'), k::kIns, k::kEsc});
  ui::browse(contacts());
  ASSERT_EQ(seen_by_form.size(), 2u);
  EXPECT_EQ(seen_by_form[0].number, 6);
  EXPECT_EQ(seen_by_form[0].last, "Clark");
  EXPECT_EQ(seen_by_form[0].first, "Carol");
  EXPECT_EQ(seen_by_form[0].memo, "Met at the fair.\r\nCall in May.");
  EXPECT_EQ(seen_by_form[1].number, 7);
  EXPECT_EQ(seen_by_form[1].last, "");
  EXPECT_EQ(seen_by_form[1].memo, "");

  CON::FILE.clear();
  CON::NUMBER = 6;
  CON::FILE.get(CON::BY_NUMBER);
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CON::LASTNAME.clip(), "Clark");
  EXPECT_EQ(CON::COMPANY.clip(), "Acme");
  EXPECT_EQ(CON::MEMO, "Met at the fair.\r\nCall in May.");
  EXPECT_EQ(CON::FILE.records(), 5u);
  EXPECT_EQ(row(last_seen(), 5), "Zed") << "the bar stands on the record just added";
  EXPECT_EQ(bar_row(last_seen()), 5);
}

TEST_F(NumberingTest, CopyOnlyWhereAllowedAndAnEmptyFileNumbersFromOne) {
  ui::BrowseDesc d = contacts();
  d.copy = false;
  keys().keys({k::ctrl('C'), k::kEsc});
  ui::browse(d);
  EXPECT_TRUE(seen_by_form.empty());

  CON::FILE.close();
  CON::FILE.create();
  // One Esc is enough: the empty file opens the add form without a key, and the form's add gives
  // the table a row to leave from.
  keys().key(k::kEsc);
  ui::browse(contacts());
  ASSERT_EQ(seen_by_form.size(), 1u);
  EXPECT_EQ(seen_by_form[0].number, 1);
}

TEST_F(NumberingTest, FlagColumnShowsTheStoredFlag) {
  CON::FILE.clear();
  CON::NUMBER = 5;
  CON::FILE.get(CON::BY_NUMBER);
  CON::NFLAG = 1;
  CON::FILE.put();
  ui::BrowseDesc d = contacts();
  d.tag_col = 0;
  d.flag_col = 2;
  d.flag = &CON::NFLAG;
  keys().key(k::kEsc);
  ui::browse(d);
  // The grid counts from 0 and kTop and kLeft from 1, so [kTop - 1] is the first table row and
  // [kTop] the second, Baker's.
  EXPECT_EQ(last_seen()[kTop - 1][kLeft - 1].ch, ' ') << "Adams";
  EXPECT_EQ(last_seen()[kTop][kLeft - 1].ch, 0x10) << "Baker: ►";
}

}  // namespace
}  // namespace browse_test
