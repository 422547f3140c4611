// Paging and moving through many records that share one key value: positioning by key value and
// record pointer neither repeats nor skips a record.
#include <gtest/gtest.h>

#include "browse_fixture.h"
#include "data/fil.h"
#include "platform/screen/keys.h"

namespace browse_test {
namespace {

namespace k = rt::key;

// A whole multiple of the 12 rows, so PgDn from the start lands on 1-12, 13-24 and so on to
// 289-300, with no shorter last page.
constexpr int kSets = 300;

class SameKeyTest : public BrowseTest {
 protected:
  void SetUp() override {
    BrowseTest::SetUp();
    FIL::FILE.create();
    FIL::FILE.begin_batch();
    for (int i = 1; i <= kSets; ++i) {
      FIL::FILE.clear();
      FIL::FILID = i;
      // The names are all equal, so the key value alone cannot order the sets; the tests expect
      // them in the order added, 1 to 300.
      FIL::NAME = "Same";
      FIL::FILE.add();
      ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    }
    FIL::FILE.end_batch();
  }
  // The zip browse's layout over the file-set file by FIL:KNAME, showing each set's number.
  ui::BrowseDesc sets() {
    ui::BrowseDesc d = zip_browse();
    d.name = "FILTEST";
    d.file = &FIL::FILE;
    d.key = &FIL::KNAME;
    d.locate = nullptr;
    d.form = nullptr;
    d.columns = {{3, 5}};
    d.build_row = [] { return std::vector<std::string>{std::to_string(FIL::FILID.integer())}; };
    return d;
  }
  static std::vector<std::string> ids(int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(std::to_string(i));
    return v;
  }
  // The set number under the bar.
  static std::string at_bar(const rt::CellGrid& g) {
    // A bar row of 0 means that no bar is painted; rows count from 1, the vector from 0.
    const int r = bar_row(g);
    return r ? zips(g).at(r - 1) : "";
  }
};

TEST_F(SameKeyTest, PageDownThenUpShowsEveryRecordOnceInOrder) {
  const int pages = kSets / kRows;  // 25 full pages
  // 24 PgDn reach the last page; the 25th and 26th find no more rows, so screens 25 to 27 all show
  // 289-300.
  for (int i = 0; i < pages + 1; ++i) keys().key(k::kPgDn);
  for (int i = 0; i < pages + 1; ++i) keys().key(k::kPgUp);
  keys().key(k::kEsc);
  ui::browse(sets());
  for (int p = 0; p < pages; ++p) {
    EXPECT_EQ(zips(seen(p + 1)), ids(p * kRows + 1, p * kRows + kRows)) << "page " << p + 1;
  }
  EXPECT_EQ(zips(seen(pages + 1)), ids(289, 300)) << "PgDn past the end";
  EXPECT_EQ(bar_row(seen(pages + 1)), kRows);
  EXPECT_EQ(zips(seen(pages + 2)), ids(289, 300));
  for (int p = pages - 2; p >= 0; --p) {
    // Screen 27 is where the first PgUp is read, so page 24 (p = 23) is on screen 27 + 1 = 28 and
    // page 1 on screen 51.
    const size_t shot = static_cast<size_t>(pages + 2 + (pages - 1 - p));
    EXPECT_EQ(zips(seen(shot)), ids(p * kRows + 1, p * kRows + kRows)) << "back at page " << p + 1;
  }
  EXPECT_EQ(zips(last_seen()), ids(1, 12));
  EXPECT_EQ(bar_row(last_seen()), 1);
}

TEST_F(SameKeyTest, RowByRowDownAndUpAcrossPageEdges) {
  for (int i = 1; i < kSets; ++i) keys().key(k::kDown);
  keys().key(k::kDown);  // at the end: nothing
  for (int i = 1; i < kSets; ++i) keys().key(k::kUp);
  keys().keys({k::kUp, k::kEsc});  // at the start: nothing
  ui::browse(sets());
  std::vector<std::string> under_bar;
  // Each key read leaves one screen, so this is the bar's whole path: 1 to 300 down, 300 again,
  // 299 to 1 up, 1 again, 601 in all.
  for (const rt::CellGrid& g : keys().seen()) under_bar.push_back(at_bar(g));
  std::vector<std::string> expected = ids(1, kSets);
  expected.push_back("300");
  for (int i = kSets - 1; i >= 1; --i) expected.push_back(std::to_string(i));
  expected.push_back("1");
  EXPECT_EQ(under_bar, expected);
  // After 299 Down the bar first reaches set 300; scrolling row by row has led to the same page as
  // PgDn does.
  EXPECT_EQ(zips(keys().seen()[kSets - 1]), ids(289, 300));
}

TEST_F(SameKeyTest, CtrlPgDnAndCtrlPgUpGoToTheEnds) {
  // The last jump starts from row 2 of the first page and must end exactly where the first one
  // did.
  keys().keys({k::kCtrlPgDn, k::kUp, k::kCtrlPgUp, k::kDown, k::kCtrlPgDn, k::kEsc});
  ui::browse(sets());
  EXPECT_EQ(zips(seen(2)), ids(289, 300));
  EXPECT_EQ(bar_row(seen(2)), kRows);
  EXPECT_EQ(at_bar(seen(3)), "299");
  EXPECT_EQ(zips(seen(4)), ids(1, 12));
  EXPECT_EQ(bar_row(seen(4)), 1);
  EXPECT_EQ(at_bar(seen(5)), "2");
  EXPECT_EQ(zips(seen(6)), ids(289, 300)) << "Ctrl-PgDn again after Ctrl-PgUp";
  EXPECT_EQ(bar_row(seen(6)), kRows);
}

}  // namespace
}  // namespace browse_test
