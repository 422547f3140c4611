// The browse engine over the zip code file: the page, the bar, moving, locating, selecting,
// changing, deleting, the empty file and hot keys.
#include <gtest/gtest.h>

#include <cstdio>

#include "browse_fixture.h"
#include "platform/screen/key_names.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"

namespace browse_test {
namespace {

namespace k = rt::key;

// Five digits with leading zeros, so that text order in the key is number order: 5000 becomes
// "05000". The buffer holds the five digits and the closing zero; a value above 99999 would be cut
// short.
std::string zip_of(int i) {
  char z[6];
  std::snprintf(z, sizeof z, "%05d", i);
  return z;
}

// 05000, then 10000, 11000, ... 38000: 30 zips, more than two pages.
void add_thirty() {
  // The tests that type 0 or 9 depend on this range: 0 finds this first zip, 9 lies beyond the
  // last, 38000.
  add_zip("05000");
  for (int i = 10; i <= 38; ++i) add_zip(zip_of(i * 1000));
}

TEST_F(BrowseTest, FewerRecordsThanRowsShowsAllDownWrapsPagingKeepsRows) {
  // The zips are added out of order, so the expected rows can only come from the key. seen(n) is
  // the screen as the nth key was read, that is after n - 1 keys: seen(4) follows the third Down.
  add_zip("12000");
  add_zip("10000");
  add_zip("11000");
  keys().keys({k::kDown, k::kDown, k::kDown, k::kPgDn, k::kPgUp, k::kEsc});
  ui::browse(zip_browse());

  const std::vector<std::string> page = {"10000 City 10000",
                                         "11000 City 11000",
                                         "12000 City 12000",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         ""};
  EXPECT_EQ(rows(seen(1)), page);
  EXPECT_EQ(bar_row(seen(1)), 1);
  EXPECT_EQ(bar_row(seen(3)), 3);
  // The wrap is for a short page; on the full last page of a longer file Down leaves the bar on
  // row 12.
  EXPECT_EQ(bar_row(seen(4)), 1) << "Down on the last record wraps to row 1";
  EXPECT_EQ(rows(seen(5)), page) << "PgDn";
  EXPECT_EQ(bar_row(seen(5)), 3) << "PgDn at the end puts the bar on the last row";
  EXPECT_EQ(rows(seen(6)), page) << "PgUp";
  EXPECT_EQ(bar_row(seen(6)), 1) << "PgUp finding the start puts the bar on row 1";

  // The key-help line, the table's own colour beside the bar, and everything closed at the end.
  EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(seen(1), 22, 1, 80)),
            " F1=Help │ Grey +/-/* =Tag/Untag/Flip │ Alt T/Alt U/Alt F =G Tag/G Untag/G Flip");
  EXPECT_EQ(seen(1)[21][0].attr, 0x3F);
  EXPECT_EQ(seen(1)[kTop][kLeft - 1].attr, kTableColour);
  EXPECT_EQ(screen.row_text(22), std::string(80, ' '));
  EXPECT_EQ(screen.row_text(kTop), std::string(80, ' '));
}

TEST_F(BrowseTest, PagesRowsAndEndsAcrossTwoPages) {
  add_thirty();
  keys().keys({k::kPgDn, k::kPgDn, k::kPgDn, k::kPgUp, k::kCtrlPgUp, k::kEnd, k::kCtrlPgDn,
               k::kHome, k::kUp, k::kEsc});
  ui::browse(zip_browse());
  using V = std::vector<std::string>;
  auto range = [](int from, int to) {
    V v;
    for (int i = from; i <= to; ++i) v.push_back(zip_of(i * 1000));
    return v;
  };
  V first = range(10, 20);
  first.insert(first.begin(), "05000");
  EXPECT_EQ(zips(seen(1)), first);
  EXPECT_EQ(zips(seen(2)), range(21, 32)) << "PgDn";
  // After 32000 only six records are left, so PgDn moves on by six and the page is 27000 to 38000
  // instead of a half-empty one.
  EXPECT_EQ(zips(seen(3)), range(27, 38)) << "PgDn near the end shows the last rows";
  EXPECT_EQ(bar_row(seen(3)), 1) << "rows were found: the bar keeps its row";
  EXPECT_EQ(zips(seen(4)), range(27, 38)) << "PgDn at the end";
  EXPECT_EQ(bar_row(seen(4)), kRows) << "end reached: bar on the last row";
  // PgUp goes back a whole page from the first row, 27000: the twelve zips before it are 15000 to
  // 26000.
  EXPECT_EQ(zips(seen(5)), range(15, 26)) << "PgUp";
  EXPECT_EQ(zips(seen(6)), first) << "Ctrl-PgUp";
  EXPECT_EQ(bar_row(seen(6)), 1);
  EXPECT_EQ(bar_row(seen(7)), kRows) << "End";
  EXPECT_EQ(zips(seen(8)), range(27, 38)) << "Ctrl-PgDn";
  EXPECT_EQ(bar_row(seen(8)), kRows);
  EXPECT_EQ(bar_row(seen(9)), 1) << "Home";
  EXPECT_EQ(zips(seen(10)), range(26, 37)) << "Up on row 1 scrolls one row back";
  EXPECT_EQ(bar_row(seen(10)), 1);
}

// The keys that go to an end of the file read that end again, so that what another station
// added beyond the page shows; End on a page within the file only moves the bar.
TEST_F(BrowseTest, KeysToTheEndsReadThemAgainForRecordsAddedElsewhere) {
  struct Case {
    const char* name;
    bool thirty;    // 30 zips; else 10000, 11000, 12000
    int first_key;  // brings the page there (0: none)
    const char* added;
    int key;
    std::vector<std::string> shown;
    int bar;
  };
  using V = std::vector<std::string>;
  auto range = [](int from, int to) {
    V v;
    for (int i = from; i <= to; ++i) v.push_back(zip_of(i * 1000));
    return v;
  };
  V first = range(10, 20);
  first.insert(first.begin(), "05000");
  V before_first = range(10, 19);
  before_first.insert(before_first.begin(), {"04000", "05000"});
  // With 39000 added, the last twelve zips begin at 28000.
  V last_grown = range(28, 39);
  const Case cases[] = {
      {"End on the last page", true, k::kCtrlPgDn, "39000", k::kEnd, last_grown, kRows},
      {"Ctrl-End on the last page", true, k::kCtrlPgDn, "39000", k::kCtrlEnd, last_grown, kRows},
      {"Ctrl-PgDn on the last page", true, k::kCtrlPgDn, "39000", k::kCtrlPgDn, last_grown, kRows},
      {"Ctrl-End from the first page", true, 0, "39000", k::kCtrlEnd, last_grown, kRows},
      {"End on a page holding the whole file", false, 0, "13000", k::kEnd, range(10, 13), 4},
      {"End within the file", true, 0, "20500", k::kEnd, first, kRows},
      {"Ctrl-Home on the first page", true, k::kCtrlPgUp, "04000", k::kCtrlHome, before_first, 1},
      {"Ctrl-PgUp on the first page", true, k::kDown, "04000", k::kCtrlPgUp, before_first, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a new file, as the record the other station added would shift the pages
    // of the next; both handles to the old one are closed first.
    other.close();
    ZIP::FILE.close();
    ZIP::FILE.create();
    if (c.thirty) {
      add_thirty();
    } else {
      for (const char* z : {"10000", "11000", "12000"}) add_zip(z);
    }
    ui::BrowseDesc d = zip_browse();
    const int key_at = c.first_key ? 2 : 1;  // the key wait at which `key` is read
    int key_waits = 0;
    // `before_key` runs ahead of each key wait, when the page has already been read. With a first
    // key the record is added at wait 2, otherwise at wait 1, so in both cases only `key` itself
    // can bring it onto the page.
    d.before_key = [&] {
      if (++key_waits == key_at) other_adds(c.added);
    };
    if (c.first_key) keys().key(c.first_key);
    keys().keys({c.key, k::kEsc});
    const size_t before = keys().seen().size();
    ui::browse(d);
    // Screens pile up over all the browses of the test, hence the offset. There is one screen per
    // key: two keys without a first key, three with it.
    ASSERT_EQ(keys().seen().size(), before + key_at + 1);
    const rt::CellGrid& after = keys().seen().back();
    // In the case within the file, 20500 would come right after the page's last row, 20000; End
    // leaves it unshown, as this page does not hold the file's end.
    EXPECT_EQ(zips(after), c.shown);
    EXPECT_EQ(bar_row(after), c.bar);
  }
}

// Typing locates after a pause; keys typed within the delay search once, for all of them.
struct LocateCase {
  const char* name;
  // Queues the keys and pauses. The test adds Esc, so for a script with one typed key the second
  // key is that Esc, read after the search.
  std::function<void(rt::HeadlessDriver&)> script;
  std::string top_at_second_key;  // the first row when the second key was read
  std::string top_at_end;
  int bar_at_end;
  std::string locate_shown;
};

TEST_F(BrowseTest, LocateWaitsForAPauseAndPutsTheBarOnTheFoundRecord) {
  const LocateCase cases[] = {
      {"two keys quickly", [](auto& d) { d.type("12").no_key_for(60); }, "05000", "12000", 1, "12"},
      {"two keys with a pause",
       [](auto& d) { d.type("1").no_key_for(60).type("2").no_key_for(60); }, "10000", "12000", 1,
       "12"},
      {"backspace to empty", [](auto& d) { d.type("1").key(k::kBackspace).no_key_for(60); },
       "05000", "05000", 1, ""},
      // Beyond the last value: the last record, on a full page.
      {"beyond the last value", [](auto& d) { d.type("9").no_key_for(60); }, "27000", "27000",
       kRows, "9"},
      {"lower than every value", [](auto& d) { d.type("0").no_key_for(60); }, "05000", "05000", 1,
       "0"},
  };
  add_thirty();
  for (const LocateCase& c : cases) {
    SCOPED_TRACE(c.name);
    rt::HeadlessDriver& d = keys();
    const size_t before = d.seen().size();
    c.script(d);
    d.key(k::kEsc);
    ui::browse(zip_browse());
    const auto& seen_now = d.seen();
    ASSERT_GE(seen_now.size(), before + 2);
    // The first zip here tells whether a search ran between the two keys: still 05000 when "12" is
    // typed at once, already 10000 when a pause follows the 1.
    EXPECT_EQ(row(seen_now[before + 1], 1).substr(0, 5), c.top_at_second_key);
    const rt::CellGrid& end = seen_now.back();
    EXPECT_EQ(row(end, 1).substr(0, 5), c.top_at_end);
    EXPECT_EQ(bar_row(end), c.bar_at_end);
    EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(end, kLocateRow, kLocateCol, 5)),
              c.locate_shown);
  }
}

// After a locate, an add or a delete near the end of the key the page is full, the bar on the
// record wanted; the keys then page on as anywhere else (Down at the end does not wrap).
TEST_F(BrowseTest, APageNearTheEndOfTheKeyIsFilledFromBeforeAndPagingGoesOn) {
  struct Case {
    const char* name;
    std::function<void(rt::HeadlessDriver&)> script;
    const char* add;  // what Ins adds
    // 35000 has only three records after it, so eight from before complete the page: top 27000,
    // bar on row 9. The added 37500 is followed by 38000 alone and takes ten from before: top
    // 28000, bar on row 11.
    std::string top;  // the page's first zip afterwards
    int bar;          // and the bar's row
    std::string under_bar;
    std::string top_after_pgup;
  } cases[] = {
      {"locate", [](auto& d) { d.type("35").no_key_for(60); }, "", "27000", 9, "35000", "15000"},
      {"add", [](auto& d) { d.key(k::kIns); }, "37500", "28000", 11, "37500", "16000"},
      // The deleted 37000 was followed by 38000.
      {"delete",
       [](auto& d) {
         // Ctrl-PgDn and Up put the bar on 37000. With it gone, 38000 takes its place as the
         // wanted record, and eleven zips from 26000 to 36000 fill the rows before it.
         d.keys({k::kCtrlPgDn, k::kUp, k::kDel});
       },
       "", "26000", kRows, "38000", "14000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZIP::FILE.close();
    ZIP::FILE.create();
    add_thirty();
    next_add = c.add;
    c.script(keys());
    // These six keys end every script, so the last six screens are one for each key, whatever
    // number of keys the script itself took. s[0] shows the page the script led to, and s[n] the
    // effect of the nth key here.
    keys().keys({k::kEnd, k::kDown, k::kUp, k::kPgUp, k::kCtrlPgUp, k::kEsc});
    ui::browse(zip_browse());
    const auto& all = keys().seen();
    ASSERT_GE(all.size(), 6u);
    const rt::CellGrid* s = &all[all.size() - 6];  // when End, Down, ... Esc were read
    EXPECT_EQ(zips(s[0]).size(), static_cast<size_t>(kRows)) << "a full page";
    EXPECT_EQ(zips(s[0]).front(), c.top);
    EXPECT_EQ(bar_row(s[0]), c.bar);
    EXPECT_EQ(zips(s[0]).at(c.bar - 1), c.under_bar);
    EXPECT_EQ(bar_row(s[1]), kRows) << "End";
    EXPECT_EQ(bar_row(s[2]), kRows) << "Down at the end stays";
    EXPECT_EQ(zips(s[2]), zips(s[0]));
    EXPECT_EQ(bar_row(s[3]), kRows - 1) << "Up";
    EXPECT_EQ(zips(s[4]).front(), c.top_after_pgup) << "PgUp";
    EXPECT_EQ(zips(s[5]).front(), "05000") << "Ctrl-PgUp";
    EXPECT_EQ(bar_row(s[5]), 1);
  }
}

TEST_F(BrowseTest, LocateInAFilteredListPutsTheBarOnTheFirstRecordShownFromTheTypedValue) {
  add_thirty();
  ui::BrowseDesc d = zip_browse();
  d.filter = [] { return ZIP::ZIP.clip() != "20000"; };  // the first match is not shown
  // Two Down first move the bar to row 3, so bar row 1 afterwards is the work of the search. Enter
  // is the fourth key, hence seen(4).
  keys().keys({k::kDown, k::kDown}).type("2").no_key_for(60).keys({k::kEnter, k::kEsc});
  ui::browse(d);
  const rt::CellGrid& found = seen(4);
  EXPECT_EQ(bar_row(found), 1);
  EXPECT_EQ(row(found, 1).substr(0, 5), "21000");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].zip, "21000") << "Enter changes the record under the bar";
}

TEST_F(BrowseTest, AfterLocatingUpScrollsBackFromTheFoundRecord) {
  add_thirty();
  keys().type("2").no_key_for(60).keys({k::kUp, k::kEsc});
  ui::browse(zip_browse());
  EXPECT_EQ(row(seen(2), 1).substr(0, 5), "20000");
  EXPECT_EQ(row(last_seen(), 1).substr(0, 5), "19000");
  EXPECT_EQ(bar_row(last_seen()), 1);
}

TEST_F(BrowseTest, SelectModeOpensAtTheBufferValueAndReturnsTheChosenRecord) {
  add_thirty();
  struct Case {
    int leave_key;
    uint8_t request_after;
    // Empty means that the buffer is not compared, as no record was chosen.
    std::string buffer_after;
  } cases[] = {{k::kEnter, 0, "13000"}, {k::kEsc, ctx::kSelect, ""}, {k::kCtrlEsc, 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::key_name(c.leave_key));
    ctx::REQUEST = ctx::kSelect;
    ZIP::FILE.clear();
    // "115" is no stored zip: compared as text it falls between 11000 and 12000, so the page opens
    // at 12000 and Down leads to 13000.
    ZIP::ZIP = "115";
    const size_t before = keys().seen().size();
    keys().keys({k::kDown, c.leave_key});
    ui::browse(zip_browse());
    const rt::CellGrid& opened = keys().seen().at(before);
    EXPECT_EQ(row(opened, 1).substr(0, 5), "12000");
    EXPECT_EQ(bar_row(opened), 1);
    EXPECT_EQ(ctx::REQUEST, c.request_after);
    if (!c.buffer_after.empty()) {
      EXPECT_EQ(ZIP::ZIP.clip(), c.buffer_after);
      EXPECT_EQ(ZIP::CITY.clip(), "City " + c.buffer_after);
    }
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(BrowseTest, CtrlEnterInSelectModeChangesAndKeepsTheSelectRequest) {
  add_thirty();
  ctx::REQUEST = ctx::kSelect;
  ZIP::FILE.clear();
  ZIP::ZIP = "11000";
  // The request is kChange only while the form runs; the caller's kSelect is put back, so it still
  // stands when Esc leaves the browse.
  keys().keys({k::kCtrlEnter, k::kEsc});
  ui::browse(zip_browse());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, ctx::kChange);
  EXPECT_EQ(calls[0].zip, "11000");
  EXPECT_EQ(ctx::REQUEST, ctx::kSelect);
  EXPECT_EQ(row(last_seen(), 1), "11000 Changed");
}

TEST_F(BrowseTest, EnterChangesTheRowAndKeepsTheBarViewStaysView) {
  add_thirty();
  // The file is not renewed between the passes, so in the second the rows already read Changed;
  // `calls`, emptied each time, tells which request the form got.
  for (uint8_t request : {uint8_t{0}, uint8_t{ctx::kView}}) {
    SCOPED_TRACE(int{request});
    calls.clear();
    ctx::REQUEST = request;
    // Two Down reach 11000 on row 3, behind 05000 and 10000. After the form the bar is still
    // there, so one Down reaches 12000.
    keys().keys({k::kDown, k::kDown, k::kEnter, k::kDown, k::kEnter, k::kEsc});
    ui::browse(zip_browse());
    ASSERT_EQ(calls.size(), 2u);
    const uint8_t asked = request == ctx::kView ? ctx::kView : ctx::kChange;
    EXPECT_EQ(calls[0].request, asked);
    EXPECT_EQ(calls[0].zip, "11000");
    EXPECT_EQ(calls[1].request, asked) << "the second Enter asks the same";
    EXPECT_EQ(calls[1].zip, "12000");
    EXPECT_EQ(row(last_seen(), 3), "11000 Changed");
    EXPECT_EQ(row(last_seen(), 4), "12000 Changed");
    EXPECT_EQ(bar_row(last_seen()), 4);
    EXPECT_EQ(ctx::REQUEST, request);
  }
}

// A change that moves the record in the key order takes the bar with it, to another page when
// it leaves this one.
TEST_F(BrowseTest, TheBarFollowsAChangedRecordToItsNewPlaceInTheKey) {
  struct Case {
    const char* name;
    std::vector<int> to_row;  // the keys that put the bar on the record to change
    std::string old_zip, new_zip;
    // 14500 still falls in the page and becomes row 6, the top staying 05000. From 33500 there are
    // six records to the end, so six from before, 28000 to 33000, put it on row 7. 06000 lies
    // before the page shown and becomes the top of a new one, on row 1.
    std::string top;  // the page's first zip afterwards
    int bar;
  } cases[] = {
      {"within the page", {k::kDown}, "10000", "14500", "05000", 6},
      {"to a later page", {k::kDown}, "10000", "33500", "28000", 7},
      {"to an earlier page", {k::kPgDn, k::kDown}, "22000", "06000", "06000", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZIP::FILE.close();
    ZIP::FILE.create();
    add_thirty();
    calls.clear();
    next_zip = c.new_zip;
    for (int key : c.to_row) keys().key(key);
    keys().keys({k::kEnter, k::kEsc});
    ui::browse(zip_browse());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].zip, c.old_zip);
    EXPECT_EQ(zips(last_seen()).size(), static_cast<size_t>(kRows));
    EXPECT_EQ(zips(last_seen()).front(), c.top);
    EXPECT_EQ(bar_row(last_seen()), c.bar);
    EXPECT_EQ(row(last_seen(), c.bar), c.new_zip + " Changed");
  }
}

TEST_F(BrowseTest, InsAddsAndPutsTheBarOnTheNewRecordAbandonedAddKeepsThePage) {
  add_thirty();
  // The page is read again from the added record, so 10500 is at the top although 05000 and 10000
  // come before it.
  next_add = "10500";
  keys().keys({k::kDown, k::kDown, k::kIns, k::kEsc});
  ui::browse(zip_browse());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, ctx::kAdd);
  EXPECT_EQ(calls[0].zip, "") << "the form gets a cleared buffer";
  EXPECT_EQ(row(last_seen(), 1), "10500 Added");
  EXPECT_EQ(bar_row(last_seen()), 1);
  EXPECT_EQ(ZIP::FILE.records(), 31u);

  calls.clear();
  // With nothing set to add, the form returns without a record. The second browse starts at the
  // top again, so its first screen, at index `before`, is what the page must still be after Ins.
  next_add.clear();
  const size_t before = keys().seen().size();
  keys().keys({k::kDown, k::kDown, k::kIns, k::kEsc});
  ui::browse(zip_browse());
  EXPECT_EQ(zips(last_seen()), zips(keys().seen().at(before)));
  EXPECT_EQ(bar_row(last_seen()), 3);
  EXPECT_EQ(ctx::REQUEST, 0);
}

TEST_F(BrowseTest, DeleteRebuildsTheBarStaysWithinTheRows) {
  add_zip("10000");
  add_zip("11000");
  add_zip("12000");
  keys().keys({k::kDown, k::kDown, k::kDel, k::kEsc});
  ui::browse(zip_browse());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, ctx::kDelete);
  EXPECT_EQ(calls[0].zip, "12000");
  EXPECT_EQ(zips(last_seen()), (std::vector<std::string>{"10000", "11000"}));
  EXPECT_EQ(bar_row(last_seen()), 2);
}

TEST_F(BrowseTest, DelAndEnterOnARowWhoseRecordWentAwayDoNothing) {
  add_zip("10000");
  add_zip("11000");
  ui::BrowseDesc d = zip_browse();
  bool gone = false;
  // The delete runs once, ahead of the first key, when the page is already on the screen. It uses
  // the browse's own file and buffer, so the browse cannot count on either still holding its row's
  // record.
  d.before_key = [&] {  // another station deletes 11000 while its row is shown
    if (gone) return;
    gone = true;
    ZIP::FILE.clear();
    ZIP::ZIP = "11000";
    ZIP::FILE.get(ZIP::KZIP);
    ZIP::FILE.erase();
  };
  keys().keys({k::kDown, k::kDel, k::kEnter, k::kEsc});
  ui::browse(d);
  EXPECT_TRUE(calls.empty());
  // The row of the deleted record stays on the page: Del and Enter find the record missing and do
  // not read the page again.
  EXPECT_EQ(zips(last_seen()), (std::vector<std::string>{"10000", "11000"}));
  EXPECT_EQ(bar_row(last_seen()), 2);
}

TEST_F(BrowseTest, AHotKeyOnARowAnotherStationDeletedSaysSoAndCallsNothing) {
  add_zip("10000");
  add_zip("11000");
  add_zip("12000");
  ui::BrowseDesc d = zip_browse();
  int key_waits = 0;
  d.before_key = [&] {  // once the bar stands on 11000, another station deletes it
    // Wait 1 reads Down and wait 2 Ctrl-X, so the record goes after the bar has reached it and
    // before the hot key looks it up.
    if (++key_waits == 2) other_deletes("11000");
  };
  std::vector<std::string> acted_on;
  d.hot_keys = {{k::ctrl('X'), [&] { acted_on.push_back(ZIP::ZIP.clip()); }}};
  const int beeps = keys().beeps();
  // Enter answers the message, so seen(3), the screen on which Enter was read, still shows it; Esc
  // is then left for the table.
  keys().keys({k::kDown, k::ctrl('X'), k::kEnter, k::kEsc});
  ui::browse(d);
  EXPECT_TRUE(acted_on.empty()) << "called on " << ::testing::PrintToString(acted_on);
  EXPECT_EQ(keys().beeps(), beeps + 1);
  const rt::CellGrid& said = seen(3);
  EXPECT_NE(rt::HeadlessDriver::text_of(said, 10, 1, 80).find("Record deleted by another station"),
            std::string::npos)
      << rt::HeadlessDriver::text_of(said, 10, 1, 80);
  EXPECT_EQ(zips(last_seen()), (std::vector<std::string>{"10000", "12000"})) << "page refreshed";
  EXPECT_EQ(bar_row(last_seen()), 2);
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(BrowseTest, EmptyFileOrEveryRecordFilteredOut) {
  struct Case {
    const char* name;
    bool records;
    bool with_form;
  } cases[] = {{"empty file, form", false, true},
               {"all filtered out, form", true, true},
               {"empty file, no form", false, false},
               {"all filtered out, no form", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZIP::FILE.close();
    ZIP::FILE.create();
    if (c.records) add_thirty();
    calls.clear();
    ui::BrowseDesc d = zip_browse();
    if (c.records) d.filter = [] { return false; };
    if (!c.with_form) d.form = nullptr;
    // How many of these keys stay queued shows how many the browse asked for: none when the form
    // opens at once, one when there is no form to open.
    keys().keys({'x', k::kDown});
    ui::browse(d);
    if (c.with_form) {
      ASSERT_EQ(calls.size(), 1u) << "the add form opens at once";
      EXPECT_EQ(calls[0].request, ctx::kAdd);
      EXPECT_EQ(keys().keys_left(), 2u) << "abandoning it ends the browse";
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(keys().keys_left(), 1u) << "one key is taken";
      EXPECT_EQ(rt::last_key(), k::kEsc) << "and Esc posted";
    }
    EXPECT_EQ(ctx::REQUEST, 0);
    while (keys().keys_left()) rt::ask_key();
  }
}

TEST_F(BrowseTest, EmptyFileAddFillsThePage) {
  next_add = "20000";
  // Esc is the only key needed: the form opens by itself, and the record it adds turns the empty
  // browse into a table with one row.
  keys().key(k::kEsc);
  ui::browse(zip_browse());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(row(last_seen(), 1), "20000 Added");
  EXPECT_EQ(bar_row(last_seen()), 1);
}

TEST_F(BrowseTest, HotKeyGetsTheRowsRecordAndTheRowIsRebuilt) {
  add_thirty();
  std::string seen_zip;
  // A start value other than 0, so that the 0 expected below proves the hot key wrote it.
  uint8_t seen_request = 99;
  ui::BrowseDesc d = zip_browse();
  // The function works on the buffer alone: it counts on the row's record being read in before the
  // call, so that put() writes to 11000, and on the row being built again afterwards to show the
  // new city.
  d.hot_keys = {{k::ctrl('X'), [&] {
                   seen_zip = ZIP::ZIP.clip();
                   seen_request = ctx::REQUEST;
                   ctx::REQUEST = ctx::kDelete;  // the engine restores it
                   ZIP::CITY = "Hot";
                   ZIP::FILE.put();
                 }}};
  keys().keys({k::kDown, k::kDown, k::ctrl('X'), k::kEsc});
  ui::browse(d);
  EXPECT_EQ(seen_zip, "11000");
  EXPECT_EQ(seen_request, 0);
  EXPECT_EQ(row(last_seen(), 3), "11000 Hot");
  EXPECT_EQ(bar_row(last_seen()), 3);
  EXPECT_EQ(ctx::REQUEST, 0);
}

// A hot key ends the typing as any key other than a locate key does: it acts on the record
// found and the locate field is blank afterwards.
TEST_F(BrowseTest, AHotKeyAfterTypingActsOnTheFoundRowAndClearsTheLocateText) {
  struct Case {
    const char* name;
    std::function<void(rt::HeadlessDriver&)> script;
  } cases[] = {
      {"within the locate delay", [](auto& d) { d.type("2").key(k::ctrl('X')); }},
      {"after a pause", [](auto& d) { d.type("2").no_key_for(60).key(k::ctrl('X')); }},
  };
  add_thirty();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::BrowseDesc d = zip_browse();
    std::vector<std::string> acted_on;
    d.hot_keys = {{k::ctrl('X'), [&] { acted_on.push_back(ZIP::ZIP.clip()); }}};
    // In the first case the hot key comes before the delay is over, so the search for 2 has to run
    // at once; otherwise the hot key would get 05000, the row the bar was on.
    c.script(keys());
    keys().key(k::kEsc);
    ui::browse(d);
    EXPECT_EQ(acted_on, std::vector<std::string>{"20000"});
    const rt::CellGrid& after = last_seen();
    EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(after, kLocateRow, kLocateCol, 5)), "");
    EXPECT_EQ(row(after, bar_row(after)).substr(0, 5), "20000");
  }
}

TEST_F(BrowseTest, HelpKeyHelpEditingAndFileStatusOpenOverTheTableAndGiveItBack) {
  add_thirty();
  for (int key : {k::kHelp, k::alt_f(1), k::f(8)}) {
    SCOPED_TRACE(rt::key_name(key));
    const size_t before = keys().seen().size();
    // The first Esc closes the opened window, Down shows that the table takes keys again and the
    // last Esc leaves. Four keys make four screens: the table, the window, the table given back
    // and the bar on row 2.
    keys().keys({key, k::kEsc, k::kDown, k::kEsc});
    ui::browse(zip_browse());
    const auto& shots = keys().seen();
    ASSERT_EQ(shots.size(), before + 4);
    EXPECT_NE(shots[before + 1], shots[before]) << "a window of its own";
    EXPECT_EQ(zips(shots[before + 3]), zips(shots[before]));
    EXPECT_EQ(bar_row(shots[before + 3]), 2) << "the table goes on after it";
  }
}

}  // namespace
}  // namespace browse_test
