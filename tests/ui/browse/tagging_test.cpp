// Tagging in the browse: grey + - * on rows (also held down), and Alt-T, Alt-F, Alt-U over the
// records that pass the filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "browse_fixture.h"
#include "platform/screen/display.h"
#include "platform/screen/keys.h"
#include "platform/store/key.h"

namespace browse_test {
namespace {

namespace k = rt::key;

// Zips 10000, 11000, ... 29000 (20 records), and a filter letting through those up to `max`.
class TaggingTest : public BrowseTest {
 protected:
  void SetUp() override {
    BrowseTest::SetUp();
    for (int i = 10; i < 30; ++i) add_zip(std::to_string(i * 1000));
  }
  ui::BrowseDesc filtered() {
    ui::BrowseDesc d = zip_browse();
    d.filter = [this] { return std::stoi(ZIP::ZIP.clip()) <= max; };
    return d;
  }
  // The zips of the tag set, read by its pointers.
  static std::set<std::string> tagged_zips() {
    std::set<std::string> out;
    for (const ctx::TagEntry& e : ctx::TAG_SET) {
      ZIP::FILE.get(e.pointer);
      out.insert(ZIP::ZIP.clip());
    }
    return out;
  }
  int max = 99999;
};

TEST_F(TaggingTest, GreyKeysTagUntagAndFlipRowsAndMoveDown) {
  keys().keys({k::kGreyPlus, k::kGreyPlus, k::kGreyPlus, k::kUp, k::kUp, k::kUp, k::kGreyStar,
               k::kGreyStar, k::kGreyMinus, k::kEsc});
  ui::browse(zip_browse());
  EXPECT_EQ(tagged_zips(), std::set<std::string>{}) << "+ tagged rows 1-3, * * - took them off";
  const rt::CellGrid& tagged = seen(5);  // after the first Up
  EXPECT_TRUE(tag_shown(tagged, 1) && tag_shown(tagged, 2) && tag_shown(tagged, 3));
  EXPECT_FALSE(tag_shown(tagged, 4));
  EXPECT_EQ(bar_row(tagged), 3);
  EXPECT_EQ(bar_row(seen(7)), 1);
  EXPECT_EQ(bar_row(seen(8)), 2) << "grey * moves down";
  EXPECT_EQ(bar_row(seen(9)), 3);
  EXPECT_FALSE(tag_shown(last_seen(), 1) || tag_shown(last_seen(), 2) || tag_shown(last_seen(), 3));
}

TEST_F(TaggingTest, HeldGreyPlusTagsRowAfterRowWithoutPaintingTheBar) {
  keys().keys({k::kGreyPlus, k::kGreyPlus, k::kGreyPlus}).no_key_for(10).key(k::kEsc);
  ui::browse(zip_browse());
  EXPECT_EQ(tagged_zips(), (std::set<std::string>{"10000", "11000", "12000"}));
  EXPECT_EQ(bar_row(seen(1)), 1);
  EXPECT_EQ(bar_row(seen(2)), 0) << "the waiting grey + is taken before the bar is painted";
  EXPECT_EQ(bar_row(seen(3)), 0);
  EXPECT_EQ(bar_row(seen(4)), 4) << "released: the bar is painted again";
}

// Records whose numbers are not in the key's order, two of them with the same zip: a batch
// walks the tags in the browse's order however they were tagged.
class TagOrderTest : public BrowseTest {
 protected:
  void SetUp() override {
    BrowseTest::SetUp();
    for (const char* city : {"Third", "First", "Fourth", "Second"}) {
      const std::string c = city;
      add_zip(c == "First" ? "10000" : c == "Second" ? "20000" : "30000", c);
    }
  }
};

TEST_F(TagOrderTest, TagsSortIntoTheBrowsesOrder) {
  const std::vector<std::vector<int>> scripts = {
      {k::kGreyPlus, k::kGreyPlus, k::kGreyPlus, k::kGreyPlus},
      {k::kEnd, k::kGreyPlus, k::kHome, k::kDown, k::kGreyPlus, k::kGreyPlus, k::kHome,
       k::kGreyPlus},
      {k::alt('T')},
  };
  for (const std::vector<int>& script : scripts) {
    for (int key : script) keys().key(key);
    keys().key(k::kEsc);
    ui::browse(zip_browse());
    ctx::TAG_SET.sort(ctx::in_browse_order);
    std::vector<std::string> cities;
    for (const ctx::TagEntry& e : ctx::TAG_SET) {
      ZIP::FILE.get(e.pointer);
      cities.push_back(ZIP::CITY.clip());
    }
    ctx::TAG_SET.sort(ctx::by_pointer);
    EXPECT_EQ(cities, (std::vector<std::string>{"First", "Second", "Third", "Fourth"}))
        << "script of " << script.size() << " keys";
  }
}

TEST_F(TaggingTest, TagAllFollowsTheFilterInForceFlipAndUntagAll) {
  ui::BrowseDesc d = filtered();
  max = 14000;
  d.hot_keys = {{k::ctrl('F'), [this] { max = 12000; }}};
  std::vector<uint8_t> spinner;
  std::string working;
  auto filter = d.filter;
  d.filter = [&] {
    working = rt::HeadlessDriver::text_of(rt::cells(), 23, 50, 8);
    if (working == "Working!") spinner.push_back(rt::cell(23, 59).ch);
    return filter();
  };
  keys().keys({k::kGreyPlus, k::alt('T')});
  ui::browse(d);
  EXPECT_EQ(tagged_zips(), (std::set<std::string>{"10000", "11000", "12000", "13000", "14000"}));
  ASSERT_GE(spinner.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(spinner.begin(), spinner.begin() + 4),
            (std::vector<uint8_t>{0xB3, '/', 0xC4, '\\'}));
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(tag_shown(last_seen(), r)) << r;

  // Tags made, the filter narrowed by a hot key, Alt-T again: exactly the records passing now.
  max = 14000;
  keys().keys({k::alt('T'), k::ctrl('F'), k::alt('T')});
  ui::browse(d);
  EXPECT_EQ(tagged_zips(), (std::set<std::string>{"10000", "11000", "12000"}));

  // Alt-F flips what passes: tagged ones drop, untagged ones join.
  max = 11000;
  keys().keys({k::kDown, k::kGreyPlus, k::alt('F')});
  ui::browse(d);
  EXPECT_EQ(tagged_zips(), (std::set<std::string>{"10000"}));
  max = 99999;
  keys().keys({k::kGreyPlus, k::alt('F')});
  ui::browse(d);
  EXPECT_EQ(tagged_zips().size(), 19u);
  EXPECT_FALSE(tag_shown(last_seen(), 1));
  EXPECT_TRUE(tag_shown(last_seen(), 2));

  keys().keys({k::alt('T'), k::alt('U')});
  ui::browse(d);
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
  EXPECT_FALSE(tag_shown(last_seen(), 1)) << "the tag column is cleared";
}

// Each tag keeps its record's image in the browse's key, whether the pass filtered or not: the
// images order the tagged records as the browse shows them. A filter out of force is not asked:
// the pass then reads no record.
TEST_F(TaggingTest, TagAllKeepsEachRecordsImageInTheBrowsesKey) {
  struct Case {
    const char* what;
    bool with_filter;
    bool in_force;
    size_t tagged;
  };
  const Case cases[] = {
      {"no filter", false, false, 20},
      {"a filter", true, true, 6},
      {"a filter out of force", true, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    max = 15000;
    int asked_in_pass = 0;  // while the busy window shows
    ui::BrowseDesc d = c.with_filter ? filtered() : zip_browse();
    if (c.with_filter) {
      d.filter = [&asked_in_pass, filter = d.filter] {
        if (rt::HeadlessDriver::text_of(rt::cells(), 23, 50, 8) == "Working!") ++asked_in_pass;
        return filter();
      };
      d.filter_in_force = [&c] { return c.in_force; };
    }
    keys().keys({k::alt('T'), k::kEsc});
    ui::browse(d);
    std::vector<uint32_t> pointers;
    for (const ctx::TagEntry& e : ctx::TAG_SET) {
      pointers.push_back(e.pointer);
      ZIP::FILE.get(e.pointer);
      EXPECT_EQ(e.key_image, rt::key_image(ZIP::KZIP, ZIP::FILE.buffer().data()).value_or("?"))
          << "record " << e.pointer;
    }
    EXPECT_TRUE(std::is_sorted(pointers.begin(), pointers.end()));
    EXPECT_EQ(pointers.size(), c.tagged);
    EXPECT_EQ(asked_in_pass, c.in_force ? 20 : 0);
  }
}

TEST_F(TaggingTest, TagsAreGoneWhenABrowseStartsAgain) {
  keys().keys({k::kGreyPlus, k::kEsc});
  ui::browse(zip_browse());
  EXPECT_EQ(ctx::TAG_SET.count(), 1u) << "the batches of the hot keys read the tags after a key";
  keys().key(k::kEsc);
  ui::browse(zip_browse());
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
  EXPECT_FALSE(tag_shown(last_seen(), 1));
}

}  // namespace
}  // namespace browse_test
