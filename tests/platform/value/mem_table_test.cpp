// Memory tables as the tag set, the file manager's tables and the report counters use them.
#include "platform/value/mem_table.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/value/error.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

// Fills tables of small rows and reaches them by position, counted from 1, or by a key function
// applied to the table's entry buffer. A successful get copies the row into entry and makes it
// current; put and a plain remove then act on that current row, and a current() of 0 means there
// is none. In these tests each lookup by key runs on a table already in the order of that key.
struct Tag {
  int32_t pointer = 0;
  int32_t key_position = 0;
};
auto by_pointer = [](const Tag& t) { return t.pointer; };
auto by_position = [](const Tag& t) { return t.key_position; };

std::vector<int32_t> pointers(const MemTable<Tag>& table) {
  std::vector<int32_t> out;
  for (const Tag& t : table) out.push_back(t.pointer);
  return out;
}

TEST(MemTable, TagSetKeptInPointerOrderWithMembershipLookups) {
  MemTable<Tag> tags;
  // The pointers arrive as 30, 10, 20, 5, so rows go into an empty table, to the front, into the
  // middle and to the front again.
  for (auto [pointer, position] : {std::pair{30, 1}, {10, 3}, {20, 2}, {5, 4}}) {
    tags.add_sorted(Tag{pointer, position}, by_pointer);
    EXPECT_EQ(tags.at(tags.current()).pointer, pointer) << "the added entry is current";
  }
  EXPECT_EQ(pointers(tags), (std::vector<int32_t>{5, 10, 20, 30}));
  EXPECT_EQ(tags.count(), 4u);

  tags.entry.pointer = 20;
  ASSERT_TRUE(tags.get(by_pointer));
  EXPECT_EQ(error_code(), 0);
  EXPECT_EQ(tags.current(), 3u);
  EXPECT_EQ(tags.entry.key_position, 2);

  // No row has pointer 21, and 99 is a marker that shows whether the failed get wrote to the
  // buffer.
  tags.entry = Tag{21, 99};
  EXPECT_FALSE(tags.get(by_pointer));
  EXPECT_EQ(error_code(), kEntryNotFound);
  EXPECT_EQ(error_text(), "ENTRY NOT FOUND");
  EXPECT_EQ(tags.entry.key_position, 99) << "a failed get leaves the buffer";
  // The key comes from the Tag passed in, not from entry. 30 is the fourth row, and 0 reports that
  // 31 is absent.
  EXPECT_EQ(tags.position(by_pointer, Tag{30, 0}), 4u);
  EXPECT_EQ(tags.position(by_pointer, Tag{31, 0}), 0u);

  // Untag: remove the entry found.
  tags.entry.pointer = 10;
  ASSERT_TRUE(tags.get(by_pointer));
  // Without an argument remove takes the current row, so it must follow a successful get.
  ASSERT_TRUE(tags.remove());
  EXPECT_EQ(tags.current(), 0u);
  EXPECT_EQ(pointers(tags), (std::vector<int32_t>{5, 20, 30}));
  EXPECT_FALSE(tags.remove()) << "no current entry after a removal";
  EXPECT_EQ(error_code(), kEntryNotFound);
}

TEST(MemTable, SortByKeyPositionAndBack) {
  MemTable<Tag> tags;
  for (auto [pointer, position] : {std::pair{1, 40}, {2, 10}, {3, 30}, {4, 20}}) {
    tags.add_sorted(Tag{pointer, position}, by_pointer);
  }
  tags.sort(by_position);
  // Key positions 10, 20, 30, 40 belong to pointers 2, 4, 3, 1. Sorting moves rows, so no row
  // stays current afterwards.
  EXPECT_EQ(pointers(tags), (std::vector<int32_t>{2, 4, 3, 1}));
  EXPECT_EQ(tags.current(), 0u);
  tags.sort(by_pointer);
  EXPECT_EQ(pointers(tags), (std::vector<int32_t>{1, 2, 3, 4}));
  tags.free();
  EXPECT_EQ(tags.count(), 0u);
  EXPECT_FALSE(tags.get(1));
}

TEST(MemTable, EqualKeysKeepArrivalOrder) {
  MemTable<Tag> table;
  table.add_sorted(Tag{1, 5}, by_position);
  table.add_sorted(Tag{2, 5}, by_position);
  table.add_sorted(Tag{3, 1}, by_position);
  // A new row goes after those with an equal key, so 4 lands behind 1 and 2.
  table.add_sorted(Tag{4, 5}, by_position);
  EXPECT_EQ(pointers(table), (std::vector<int32_t>{3, 1, 2, 4}));
  table.entry.key_position = 5;
  ASSERT_TRUE(table.get(by_position));
  EXPECT_EQ(table.entry.pointer, 1) << "get by key finds the first equal entry";
  table.sort_with([](const Tag& a, const Tag& b) { return a.pointer > b.pointer; });
  EXPECT_EQ(pointers(table), (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST(MemTable, NumbersPositionsAndPut) {
  MemTable<Tag> table;
  table.add(Tag{1, 0});
  table.add(Tag{3, 0});
  table.entry = Tag{2, 0};
  table.add_at(2);
  table.entry = Tag{0, 0};
  table.add_at(0);  // 0 counts as 1
  table.entry = Tag{9, 0};
  table.add_at(99);  // past the end: at the end
  // From 1, 3 the table becomes 1, 2, 3, then 0, 1, 2, 3, then 0, 1, 2, 3, 9.
  EXPECT_EQ(pointers(table), (std::vector<int32_t>{0, 1, 2, 3, 9}));
  EXPECT_EQ(table.current(), 5u);

  ASSERT_TRUE(table.get(3));
  EXPECT_EQ(table.entry.pointer, 2);
  table.entry.key_position = 77;
  ASSERT_TRUE(table.put());
  // Editing entry changes only the buffer. Reading the row through at shows that put wrote it
  // back.
  EXPECT_EQ(table.at(3).key_position, 77);
  EXPECT_FALSE(table.get(6));
  EXPECT_FALSE(table.get(0));
  EXPECT_EQ(table.current(), 3u) << "a failed get keeps the current entry";
  // Removing row 1 moves the row holding 77 from position 3 to 2. It also clears the current
  // entry, although another row was removed.
  ASSERT_TRUE(table.remove(1));
  EXPECT_FALSE(table.put()) << "no current entry to put";
  EXPECT_EQ(table.find_if([](const Tag& t) { return t.key_position == 77; }), 2u);
  EXPECT_EQ(table.find_if([](const Tag& t) { return t.pointer == 100; }), 0u);
}

// The procedure chain of the file manager: text fields, a key of two of them.
struct Proc {
  String<12> proc;
  String<2> level;
  int16_t seq = 0;
};

TEST(MemTable, RowsOfTextFieldsKeyedOnSeveralFields) {
  MemTable<Proc> chain;
  // std::tie makes a tuple of references without copying the text. Tuples compare proc first and
  // level only when proc is equal, so CONTU/1 comes before CONTU/2.
  auto key = [](const Proc& p) { return std::tie(p.proc, p.level); };
  const std::pair<const char*, const char*> rows[] = {
      {"CONTU", "1"}, {"MAIN", "1"}, {"CONTU", "2"}, {"CONF", "1"}};
  for (auto [name, level] : rows) {
    chain.entry.proc = name;
    chain.entry.level = level;
    // Taken before the row is added, the count numbers rows by arrival from 0. CONTU/2 arrives
    // third and keeps 2 wherever sorting puts it, which the lookup below relies on.
    chain.entry.seq = static_cast<int16_t>(chain.count());
    chain.add_sorted(key);
  }
  std::vector<std::string> order;
  for (const Proc& p : chain) order.push_back(p.proc.clip() + "/" + p.level.clip());
  EXPECT_EQ(order, (std::vector<std::string>{"CONF/1", "CONTU/1", "CONTU/2", "MAIN/1"}));

  chain.entry.proc = "CONTU";
  chain.entry.level = "2";
  ASSERT_TRUE(chain.get(key));
  EXPECT_EQ(chain.entry.seq, 2);
  chain.entry.level = "3";
  EXPECT_FALSE(chain.get(key));
  // Rows copied in and out keep their own text storage.
  Proc copy = chain.at(1);
  copy.proc = "CHANGED";
  EXPECT_EQ(chain.at(1).proc.clip(), "CONF");
}

}  // namespace
}  // namespace rt
