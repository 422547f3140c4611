// The browse page on its own, without a screen: filling forward and backward with the four end
// flags, positioning among records that share a key value, the filter and the range, and the
// page made again after another station changed the file.
#include "ui/browse/browse_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse_fixture.h"

namespace browse_test {
namespace {

using V = std::vector<std::string>;

class BrowsePageTest : public BrowseTest {
 protected:
  // A page of three rows over the zip file; the rows' first column is the zip code.
  ui::BrowseDesc three_rows() {
    ui::BrowseDesc d = zip_browse();
    d.rows = 3;
    return d;
  }
  static V shown(const ui::BrowsePage& page) {
    V out;
    for (int n = 1; n <= page.size(); ++n) out.push_back(rt::clip(page.row(n).columns.at(0)));
    return out;
  }
  static std::string ends(const ui::BrowsePage& page) {
    const ui::PageEnds& e = page.ends();
    return std::string(e.start_reached ? "S" : "-") + (e.first_failed ? "F" : "-") +
           (e.end_reached ? "E" : "-") + (e.last_failed ? "L" : "-");
  }
  uint32_t pointer_of(const std::string& zip) {
    ZIP::FILE.clear();
    ZIP::ZIP = zip;
    ZIP::FILE.get(ZIP::KZIP);
    EXPECT_EQ(rt::error_code(), 0) << zip;
    return ZIP::FILE.pointer();
  }
};

TEST_F(BrowsePageTest, PagingForwardAndBackSetsTheEndFlagsAtEachEnd) {
  for (const char* z : {"10000", "20000", "30000", "40000", "50000", "60000", "70000"}) add_zip(z);
  const ui::BrowseDesc d = three_rows();
  ui::BrowsePage page(d);
  page.first();
  EXPECT_EQ(shown(page), (V{"10000", "20000", "30000"}));
  struct Step {
    bool forward;
    V rows;
    std::string ends;
  } steps[] = {
      {true, {"40000", "50000", "60000"}, "----"},
      {true, {"50000", "60000", "70000"}, "---L"},  // one found, then the end
      {true, {"50000", "60000", "70000"}, "--EL"},  // none found: the end is reached
      // Reading backward leaves the end flags to the keys that page.
      {false, {"20000", "30000", "40000"}, "--EL"},
      {false, {"10000", "20000", "30000"}, "-FEL"},
      {false, {"10000", "20000", "30000"}, "SFEL"},
  };
  for (const Step& s : steps) {
    if (s.forward) {
      page.after_last();
      EXPECT_FALSE(page.forward());
    } else {
      page.before_first();
      EXPECT_FALSE(page.backward());
    }
    EXPECT_EQ(shown(page), s.rows) << (s.forward ? "forward" : "backward");
    EXPECT_EQ(ends(page), s.ends) << ::testing::PrintToString(s.rows);
  }
  EXPECT_TRUE(page.full());
  EXPECT_EQ(page.row_of(pointer_of("20000")), 2);
  EXPECT_EQ(page.row_of(pointer_of("70000")), 0);
}

TEST_F(BrowsePageTest, RowsSharingAKeyValueAreNeitherRepeatedNorSkipped) {
  // Records 1 to 5 share one value, record 1 among them: before it there is no pointer 0 to
  // ask for.
  for (const char* city : {"one", "two", "three", "four", "five"}) add_zip("10000", city);
  add_zip("20000", "six");
  ui::BrowseDesc d = three_rows();
  d.build_row = [] { return std::vector<std::string>{ZIP::CITY.str()}; };
  ui::BrowsePage page(d);
  page.last();
  EXPECT_EQ(shown(page), (V{"four", "five", "six"}));
  page.before_first();
  page.backward();
  EXPECT_EQ(shown(page), (V{"one", "two", "three"}));
  page.before_first();
  EXPECT_FALSE(page.previous()) << "nothing before record 1";
  page.after_last();
  EXPECT_TRUE(page.next());
  EXPECT_EQ(shown(page), (V{"two", "three", "four"}));

  // The first row's record deleted meanwhile: before it lies what lay before it.
  other_deletes("10000");  // the lowest number of the value: "one"
  page.before_first();
  EXPECT_FALSE(page.previous());
  EXPECT_EQ(shown(page), (V{"two", "three", "four"}));
}

TEST_F(BrowsePageTest, FilteredRecordsAreSkippedAndTheRangeEndsTheReading) {
  for (int i = 1; i <= 9; ++i) add_zip(std::to_string(i) + "0000");
  ui::BrowseDesc d = three_rows();
  d.filter = [] { return (ZIP::ZIP.str()[0] - '0') % 2 == 1; };  // 1, 3, 5, 7, 9
  d.in_range = [] { return ZIP::ZIP.clip() < "80000"; };         // stops before 8 and 9
  ui::BrowsePage page(d);
  page.first();
  EXPECT_EQ(shown(page), (V{"10000", "30000", "50000"}));
  page.after_last();
  page.forward();
  EXPECT_EQ(shown(page), (V{"30000", "50000", "70000"}));
  EXPECT_EQ(ends(page), "---L") << "the range ended the reading as the file's end would";
  ZIP::ZIP = "20000";
  EXPECT_EQ(page.locate(), pointer_of("30000")) << "the first record shown at or after 2";
  EXPECT_EQ(shown(page), (V{"30000", "50000", "70000"}));
  page.last();
  EXPECT_EQ(shown(page), V{}) << "read back from the end, the first record is out of range";
  EXPECT_TRUE(page.ends().first_failed);
}

TEST_F(BrowsePageTest, APageFilledFromAPlaceIsCompletedFromBeforeAndTheBarGoesToTheFoundRecord) {
  for (const char* z : {"10000", "20000", "30000", "40000", "50000"}) add_zip(z);
  const ui::BrowseDesc d = three_rows();
  ui::BrowsePage page(d);
  page.first();
  page.after_last();
  page.forward();
  ASSERT_EQ(shown(page), (V{"30000", "40000", "50000"}));

  other_deletes("30000");
  EXPECT_EQ(page.rebuild(), 0u) << "rows were found from the first row: the bar stays";
  EXPECT_EQ(shown(page), (V{"20000", "40000", "50000"}));
  EXPECT_EQ(ends(page), "---L");

  ZIP::ZIP = "45000";
  EXPECT_EQ(page.locate(), pointer_of("50000"));
  EXPECT_EQ(shown(page), (V{"20000", "40000", "50000"}));
  ZIP::ZIP = "99999";
  EXPECT_EQ(page.locate(), pointer_of("50000")) << "beyond every value: the last record";

  for (const char* z : {"20000", "40000", "50000"}) other_deletes(z);
  EXPECT_EQ(page.rebuild(), pointer_of("10000")) << "nothing from the first row on: last page";
  EXPECT_EQ(shown(page), (V{"10000"}));

  add_zip("30000");
  ZIP::ZIP = "30000";
  EXPECT_EQ(page.reposition(ZIP::FILE.pointer()), pointer_of("30000"));
  EXPECT_EQ(shown(page), (V{"10000", "30000"}));
  EXPECT_EQ(ends(page), "SF-L") << "the whole file is on the page";

  EXPECT_TRUE(page.read(2));
  other_deletes("30000");
  ZIP::CITY = "kept";
  EXPECT_FALSE(page.read(2)) << "the row's record is gone";
  EXPECT_EQ(ZIP::CITY.clip(), "kept");
  other_deletes("10000");
  ZIP::ZIP = "10000";
  EXPECT_EQ(page.locate(), 0u) << "an empty file";
  EXPECT_TRUE(page.empty());
}

}  // namespace
}  // namespace browse_test
