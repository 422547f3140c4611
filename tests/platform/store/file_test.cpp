// Keyed file operations and their errors.
#include "platform/store/file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/store/store_fixture.h"

namespace rt_test {
namespace {

using rt::error_code;

// The last names read by next() from the start of `key` to the end.
std::vector<std::string> forward(People& p, const rt::KeyDef* key) {
  std::vector<std::string> out;
  p.FILE.set_start(key);
  for (p.FILE.next(); error_code() == 0; p.FILE.next()) out.push_back(p.last());
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  return out;
}

std::vector<std::string> backward(People& p, const rt::KeyDef* key) {
  std::vector<std::string> out;
  p.FILE.set_end(key);
  for (p.FILE.previous(); error_code() == 0; p.FILE.previous()) out.push_back(p.last());
  return out;
}

using Names = std::vector<std::string>;

TEST_F(StoreTest, DosNameMapsUnderHomeWithDat) {
  People p("data\\Ppl_0007");
  EXPECT_EQ(p.FILE.path(), (home_.path() / "DATA/PPL_0007.DAT").string());
  People q("Data\\x.TPS");
  EXPECT_EQ(q.FILE.path(), (home_.path() / "DATA/X.TPS").string());
}

TEST_F(StoreTest, OpenErrors) {
  People p;
  p.FILE.share();
  EXPECT_EQ(error_code(), rt::kFileNotFound);
  EXPECT_EQ(rt::error_text(), "FILE NOT FOUND");
  p.FILE.next();  // first use opens, and fails the same way
  EXPECT_EQ(error_code(), rt::kFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(p.FILE.path()));  // never a silently empty file

  p.FILE.create();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_FALSE(p.FILE.is_open());  // create leaves it closed
  p.FILE.share();
  EXPECT_EQ(error_code(), 0);
  p.FILE.share();
  EXPECT_EQ(error_code(), rt::kFileAlreadyOpen);
  p.FILE.create();
  EXPECT_EQ(error_code(), rt::kFileAlreadyOpen);

  People supplied("DATA\\SUP", rt::kSupplied);
  supplied.FILE.create();
  EXPECT_EQ(error_code(), rt::kNoCreateAttribute);
  EXPECT_EQ(rt::error_text(), "NO CREATE ATTRIBUTE");
}

TEST_F(StoreTest, FirstUseOpensShared) {
  People& p = people();
  EXPECT_FALSE(p.FILE.is_open());
  EXPECT_EQ(p.FILE.records(), 0u);
  EXPECT_EQ(error_code(), 0);
  EXPECT_TRUE(p.FILE.is_open());
  EXPECT_FALSE(p.FILE.is_exclusive());
}

TEST_F(StoreTest, ExclusiveAndSharedExcludeEachOther) {
  People& a = people();
  People b;
  a.FILE.open();
  ASSERT_EQ(error_code(), 0);
  b.FILE.share();
  EXPECT_EQ(error_code(), rt::kAccessDenied);
  a.FILE.close();
  a.FILE.share();
  b.FILE.open();
  EXPECT_EQ(error_code(), rt::kAccessDenied);
  b.FILE.share();
  EXPECT_EQ(error_code(), 0);
}

// A closed (or just created) file is free for the other open mode at once: what the closing
// station held is let go before close() returns, not some time after.
TEST_F(StoreTest, AClosedFileIsAtOnceFreeForTheOtherOpenMode) {
  People p;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    p.FILE.create();
    p.FILE.open();
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    p.FILE.close();
    p.FILE.share();
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    p.FILE.close();
    p.FILE.open();
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    p.FILE.close();
  }
}

TEST_F(StoreTest, AddGetPutEraseRoundTrip) {
  People& p = people();
  p.set("Jones", 1, "Acme", "12345");
  p.REC.memo = std::string(50, 'a') + std::string(50, 'b');
  p.AMOUNT = -1234.5;
  p.FILE.add();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  const uint32_t jones = p.FILE.pointer();
  EXPECT_EQ(jones, 1u);

  p.FILE.clear();
  EXPECT_TRUE(p.REC.memo.empty());
  p.FILE.get(jones);
  ASSERT_EQ(error_code(), 0);
  EXPECT_EQ(p.last(), "Jones");
  EXPECT_EQ(p.COMPANY.clip(), "Acme");
  EXPECT_DOUBLE_EQ(p.AMOUNT.number(), -1234.5);
  EXPECT_EQ(p.REC.memo, std::string(50, 'a') + std::string(50, 'b'));

  p.LASTNAME = "Jonas";
  p.REC.memo = "changed";
  p.FILE.put();
  ASSERT_EQ(error_code(), 0);
  p.FILE.clear();
  p.NUMBER = 1;
  p.FILE.get(p.BY_NUMBER);
  ASSERT_EQ(error_code(), 0);
  EXPECT_EQ(p.last(), "Jonas");  // keys follow the put at once
  EXPECT_EQ(p.REC.memo, "changed");
  EXPECT_EQ(forward(p, &p.BY_LASTNAME), Names{"Jonas"});

  p.FILE.erase();
  ASSERT_EQ(error_code(), 0);
  EXPECT_EQ(p.FILE.pointer(), 0u);
  EXPECT_EQ(p.FILE.records(), 0u);
  p.FILE.get(jones);
  EXPECT_EQ(error_code(), rt::kRecordNotFound);
  EXPECT_EQ(p.last(), "Jonas");  // a failed get leaves the buffer
}

TEST_F(StoreTest, MemoIsCutToItsMaximum) {
  People& p = people();
  p.set("Long", 1);
  p.REC.memo = std::string(150, 'x');
  p.FILE.add();
  p.FILE.get(p.FILE.pointer());
  EXPECT_EQ(p.REC.memo, std::string(100, 'x'));
}

TEST_F(StoreTest, WritesWithoutCurrentRecordOrToVanishedRecords) {
  People& p = people();
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  p.FILE.erase();
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);

  p.add("Gone", 1);
  People other;
  other.FILE.get(1);
  other.FILE.erase();  // another station deletes it
  ASSERT_EQ(error_code(), 0);
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kRecordNotFound);
  EXPECT_EQ(p.FILE.records(), 0u);
}

TEST_F(StoreTest, UniqueKeyRefusesDuplicatesOnAddAndPut) {
  People& p = people();
  p.add("Ann", 1);
  p.add("Bob", 2);
  p.set("Cid", 2);
  EXPECT_FALSE(p.FILE.duplicate(p.BY_NUMBER));  // as a put of record 2 (current) it is none
  p.FILE.clear_pointer();                       // as a new record it is one
  EXPECT_TRUE(p.FILE.duplicate(p.BY_NUMBER));
  EXPECT_TRUE(p.FILE.duplicate());
  EXPECT_FALSE(p.FILE.duplicate(p.BY_LASTNAME));  // not unique
  p.FILE.add();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);
  EXPECT_EQ(rt::error_text(), "CREATES DUPLICATE KEY");
  EXPECT_EQ(p.FILE.records(), 2u);

  p.FILE.get(1);
  EXPECT_FALSE(p.FILE.duplicate());  // its own value is no duplicate
  p.NUMBER = 2;
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);
  p.FILE.get(1);
  EXPECT_EQ(p.NUMBER.integer(), 1);  // nothing was written
  // Blank numbers are left out of the unique key, so any number of them may exist.
  EXPECT_EQ(p.add("Zero", 0), 3u) << "the refused add took no number";
  p.add("Zero", 0);
  EXPECT_EQ(p.FILE.records(), 4u);
}

// Batches write without a savepoint per record: a refused add or put is still reported, leaves
// nothing of itself, and the batch goes on to commit the rest.
TEST_F(StoreTest, ABatchReportsARefusedWriteAndKeepsTheOthers) {
  People& p = people();
  p.FILE.begin_batch(1000);
  p.add("Ann", 1);
  p.add("Bob", 2);
  p.set("Cid", 2);
  p.FILE.add();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);
  p.FILE.get(1);
  p.LASTNAME = "Changed";
  p.NUMBER = 2;
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);
  p.add("Dee", 3);
  p.FILE.end_batch();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  p.FILE.close();

  People again;
  again.FILE.share();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  std::vector<std::string> seen;
  again.FILE.set_start(&again.BY_NUMBER);
  for (again.FILE.next(); error_code() == 0; again.FILE.next()) {
    seen.push_back(again.last() + ":" + std::to_string(again.NUMBER.integer()) + "@" +
                   std::to_string(again.FILE.pointer()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Ann:1@1", "Bob:2@2", "Dee:3@3"}));
  EXPECT_EQ(again.FILE.records(), 3u);
  EXPECT_EQ(again.add("Eve", 4), 4u) << "the refused add took no record number";
}

// A batch keeps the record count and the next number aside between its commits: both are right
// within the batch, another station sees them as each step commits, and a cancelled remainder
// gives back the number it took.
TEST_F(StoreTest, ABatchCountsAndNumbersRightAcrossItsSteps) {
  People& p = people();
  People other;
  other.FILE.share();
  p.FILE.begin_batch(2);
  EXPECT_EQ(p.add("Ann", 1), 1u);
  EXPECT_EQ(p.add("Bob", 2), 2u);  // the first step commits
  EXPECT_EQ(p.add("Cid", 3), 3u);
  p.FILE.get(1);
  p.FILE.erase();  // the second step commits
  EXPECT_EQ(p.add("Dee", 4), 1u) << "Ann's number, deleted in the step before";
  EXPECT_EQ(p.FILE.records(), 3u);
  EXPECT_EQ(other.FILE.records(), 2u);
  p.FILE.cancel_batch();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_EQ(p.FILE.records(), 2u);
  EXPECT_EQ(p.add("Eve", 5), 1u) << "given back with Dee";
  EXPECT_EQ(p.add("Fay", 6), 4u) << "the next number, committed with Cid";
  EXPECT_EQ(other.FILE.records(), 4u);
}

// The last names of the records in the order of `key`, each followed by a blank.
std::string names_in(People& p, const rt::KeyDef& key) {
  std::string names;
  p.FILE.set_start(&key);
  for (p.FILE.next(); error_code() == 0; p.FILE.next()) names += p.last() + " ";
  return names;
}

// A put writes only the keys whose image changed: the others, left alone, still find the record.
TEST_F(StoreTest, APutMovesTheChangedKeysAndKeepsTheOthers) {
  People& p = people();
  p.add("Ann", 1, "", "11111");
  p.add("Bob", 2, "", "22222");
  struct Step {
    const char* doing;
    void (*change)(People&);
    const char* by_zip;
    const char* by_name;
  };
  const Step steps[] = {
      {"memo only", [](People& q) { q.REC.memo = "note"; }, "Ann Bob ", "Ann Bob "},
      {"zip blank: out of KZIP", [](People& q) { q.ZIP = ""; }, "Bob ", "Ann Bob "},
      {"zip back", [](People& q) { q.ZIP = "33333"; }, "Bob Ann ", "Ann Bob "},
      {"last name", [](People& q) { q.LASTNAME = "Zed"; }, "Bob Zed ", "Bob Zed "},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.doing);
    p.FILE.get(1);
    step.change(p);
    p.FILE.put();
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    EXPECT_EQ(names_in(p, p.KZIP), step.by_zip);
    EXPECT_EQ(names_in(p, p.BY_LASTNAME), step.by_name);
    p.set("", 1);
    p.FILE.get(p.BY_NUMBER);
    EXPECT_EQ(p.REC.memo, "note") << "found by the key the put left alone";
  }
}

// A put leaves alone the keys whose fields it did not change only while the file still holds
// their images: when another station has moved them since the read, the put's record goes
// back into every key.
TEST_F(StoreTest, APutAfterAnotherStationMovedItsKeysPutsTheRecordBackInThem) {
  People& a = people();
  a.add("Ann", 1, "", "11111");
  a.add("Bob", 2, "", "22222");
  People b;
  a.FILE.get(1);
  b.FILE.get(1);
  b.LASTNAME = "Zed";  // BY_LASTNAME and KNAMNUM move
  b.ZIP = "";          // out of KZIP
  b.FILE.put();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  a.COMPANY = "Acme";
  a.FILE.put();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_EQ(names_in(a, a.BY_LASTNAME), "Ann Bob ");
  EXPECT_EQ(names_in(a, a.KNAMNUM), "Ann Bob ");
  EXPECT_EQ(names_in(a, a.KZIP), "Ann Bob ");
  EXPECT_EQ(names_in(a, a.BY_COMPANY), "Bob Ann ") << "blank before Acme";
  a.set("Zed", 0);
  a.FILE.get(a.BY_LASTNAME);
  EXPECT_EQ(error_code(), rt::kRecordNotFound) << "no entry left at the other station's value";
}

TEST_F(StoreTest, SmithAndSMITHSortTogetherAndCollideInUniqueKeys) {
  rt::Record rec{"U", 20};
  rt::StrField name{rec, "NAME", 0, 20};
  rt::KeyDef unique{"U:NAME", {name}, rt::kUnique};
  rt::File f({"U", "U", rt::kCreateWhenMissing}, rec, {&unique});
  f.create();
  for (const char* n : {"smith", "Smyth", "Adams"}) {
    rec.clear();
    name = n;
    f.add();
    ASSERT_EQ(error_code(), 0);
  }
  rec.clear();
  name = "SMITH";
  f.add();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);

  People& p = people();
  for (const char* n : {"smith", "Smyth", "SMITH", "adams", "Smith"}) p.add(n, 0);
  EXPECT_EQ(forward(p, &p.BY_LASTNAME), (Names{"adams", "smith", "SMITH", "Smith", "Smyth"}));
}

TEST_F(StoreTest, BlankEntriesIncludedOrLeftOut) {
  People& p = people();
  p.add("Acme man", 1, "Acme", "12345", 100);
  p.add("No company", 2, "", "", 0);
  p.add("Zip only", 3, "", "54321", 0);
  EXPECT_EQ(forward(p, &p.BY_COMPANY), (Names{"No company", "Zip only", "Acme man"}));
  EXPECT_EQ(forward(p, &p.KZIP), (Names{"Acme man", "Zip only"}));
  EXPECT_EQ(forward(p, &p.KDATE), Names{"Acme man"});  // dateless items are left out
  EXPECT_EQ(backward(p, &p.KZIP), (Names{"Zip only", "Acme man"}));
  // Getting by a blank value of a left-out key finds nothing.
  p.set("", 0);
  p.FILE.get(p.KZIP);
  EXPECT_EQ(error_code(), rt::kRecordNotFound);
}

TEST_F(StoreTest, ZeroInBlankIncludedLongKeyIsAnEntry) {
  rt::Record rec{"F", 8};
  rt::LongField id{rec, "ID", 0};
  rt::StrField name{rec, "NAME", 4, 4};
  rt::KeyDef kid{"F:KFILID", {id}, rt::kUnique | rt::kBlanksIncluded};
  rt::File f({"F", "F", rt::kCreateWhenMissing}, rec, {&kid});
  f.create();
  for (int v : {5, 0, -3}) {
    rec.clear();
    id = v;
    f.add();
  }
  std::vector<int64_t> seen;
  f.set_start(&kid);
  for (f.next(); error_code() == 0; f.next()) seen.push_back(id.integer());
  EXPECT_EQ(seen, (std::vector<int64_t>{-3, 0, 5}));
  rec.clear();
  id = 0;
  f.get(kid);
  EXPECT_EQ(error_code(), 0);
  f.clear_pointer();
  f.add();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);  // a second 0 collides
}

TEST_F(StoreTest, NumbersReusedOnlyInReuseFiles) {
  People& reuse = people();
  for (int i = 1; i <= 4; ++i) reuse.add("R", i);
  for (uint32_t n : {3u, 2u}) {
    reuse.FILE.get(n);
    reuse.FILE.erase();
  }
  EXPECT_EQ(reuse.add("New", 10), 2u);  // the lowest free number first
  EXPECT_EQ(reuse.add("New", 11), 3u);
  EXPECT_EQ(reuse.add("New", 12), 5u);

  People plain("DATA\\PLAIN", rt::kCreateWhenMissing);
  plain.FILE.create();
  for (int i = 1; i <= 3; ++i) plain.add("P", i);
  plain.FILE.get(3);
  plain.FILE.erase();
  EXPECT_EQ(plain.add("P", 4), 4u);  // a deleted number, even the last, stays unused
  plain.FILE.close();
  EXPECT_EQ(plain.add("P", 5), 5u);  // also across opens
}

TEST_F(StoreTest, NextAndPreviousAtTheEnds) {
  People& p = people();
  p.add("A", 1);
  p.add("B", 2);
  p.FILE.set_start(&p.BY_LASTNAME);
  EXPECT_TRUE(p.FILE.bof());
  EXPECT_FALSE(p.FILE.eof());
  p.FILE.previous();
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  p.FILE.next();
  p.FILE.next();
  EXPECT_EQ(p.last(), "B");
  EXPECT_TRUE(p.FILE.eof());
  p.FILE.next();
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  EXPECT_EQ(rt::error_text(), "RECORD NOT AVAILABLE");
  EXPECT_EQ(p.last(), "B");         // buffer unchanged
  EXPECT_EQ(p.FILE.pointer(), 2u);  // so is the current record
  p.FILE.previous();                // and the position: previous reads the one before B
  EXPECT_EQ(p.last(), "A");
  // Record-number order.
  EXPECT_EQ(forward(p, nullptr), (Names{"A", "B"}));
  EXPECT_EQ(backward(p, nullptr), (Names{"B", "A"}));
  // A key of another file is refused with a clear text.
  rt::KeyDef stranger{"X:K", {p.LASTNAME}};
  p.FILE.set_start(&stranger);
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_EQ(rt::error_text(), "Key X:K is not a key of file PEOPLE");
}

TEST_F(StoreTest, SetAtValueIsInclusiveBothWays) {
  People& p = people();
  for (const char* n : {"Adams", "Baker", "Baker", "Clark"}) p.add(n, 0);
  p.set("baker", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.next();
  EXPECT_EQ(p.FILE.pointer(), 2u);  // the first Baker
  p.set("baker", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.previous();
  EXPECT_EQ(p.FILE.pointer(), 3u);  // the last Baker
  p.set("Bz", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.next();
  EXPECT_EQ(p.last(), "Clark");
  p.set("Zz", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  EXPECT_TRUE(p.FILE.eof());
  p.FILE.previous();
  EXPECT_EQ(p.last(), "Clark");
  // Lowest and highest buffer values place before the first and after the last.
  p.FILE.clear(-1);
  p.FILE.set_at(p.KNAMNUM);
  p.FILE.next();
  EXPECT_EQ(p.last(), "Adams");
  p.FILE.clear(1);
  p.FILE.set_at(p.KNAMNUM);
  p.FILE.previous();
  EXPECT_EQ(p.last(), "Clark");
}

TEST_F(StoreTest, SetAtValueAndPointer) {
  People& p = people();
  for (int i = 0; i < 5; ++i) p.add("Same", 0);  // records 1..5
  p.set("Same", 0);
  p.FILE.set_at(p.BY_LASTNAME, 3);
  p.FILE.next();
  EXPECT_EQ(p.FILE.pointer(), 3u);
  p.set("Same", 0);
  p.FILE.set_at(p.BY_LASTNAME, 3 + 1);  // after a row
  p.FILE.next();
  EXPECT_EQ(p.FILE.pointer(), 4u);
  p.set("Same", 0);
  p.FILE.set_at(p.BY_LASTNAME, 3 - 1);  // before a row
  p.FILE.previous();
  EXPECT_EQ(p.FILE.pointer(), 2u);
  p.FILE.set_at_pointer(4);
  p.FILE.next();
  EXPECT_EQ(p.FILE.pointer(), 4u);
}

// The browse's Reposition: read the wanted record, skip back one, fill forward from it.
TEST_F(StoreTest, SkipMovesWithoutReading) {
  People& p = people();
  for (const char* n : {"A", "B", "C", "D"}) p.add(n, 0);
  p.set("C", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.next();
  p.FILE.skip(-1);
  EXPECT_EQ(p.last(), "C");  // nothing read
  p.FILE.next();
  EXPECT_EQ(p.last(), "C");
  p.FILE.skip(1);  // passes D
  EXPECT_TRUE(p.FILE.eof());
  p.FILE.skip(-2);  // back over D and C
  p.FILE.next();
  EXPECT_EQ(p.last(), "C");
  p.FILE.skip(-10);  // stops at the start
  EXPECT_EQ(error_code(), 0);
  EXPECT_TRUE(p.FILE.bof());
  p.FILE.next();
  EXPECT_EQ(p.last(), "A");
}

// Entries (number and image) read on from the position, a batch at a time, in the key's order
// and without the records; the next read goes on after the last entry, read-ahead or not.
TEST_F(StoreTest, EntriesAreReadOnFromThePositionWithoutTheRecords) {
  People& p = people();
  for (const char* n : {"Eve", "Bob", "Dee", "Ann", "Cid"}) p.add(n, 0);
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "read ahead" : "one by one");
    if (cached) p.FILE.request_cache(p.BY_LASTNAME, 0.25);
    p.FILE.set_start(&p.BY_LASTNAME);
    p.FILE.next();  // Ann
    std::vector<rt::KeyEntry> entries;
    p.FILE.next_entries(2, &entries);
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(p.last(), "Ann") << "the buffer is left alone";
    EXPECT_EQ(entries[0].pointer, 2u);  // Bob
    EXPECT_EQ(entries[1].pointer, 5u);  // Cid
    p.set("Cid", 0);
    EXPECT_EQ(entries[1].image, rt::key_image(p.BY_LASTNAME, p.REC.data()).value_or("?"));
    p.FILE.next();
    EXPECT_EQ(p.last(), "Dee") << "on after the last entry";
    p.FILE.next_entries(10, &entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].pointer, 1u);  // Eve
    p.FILE.next_entries(10, &entries);
    EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
    EXPECT_TRUE(entries.empty());
    p.FILE.set_end(&p.BY_LASTNAME);
    p.FILE.next_entries(10, &entries);
    EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  }
  p.FILE.release_cache();
}

TEST_F(StoreTest, KeyPositionFollowsTheOrder) {
  People& p = people();
  for (const char* n : {"D", "B", "A", "C"}) p.add(n, 0);
  p.FILE.set_start(&p.BY_LASTNAME);
  std::vector<uint32_t> seen;
  for (p.FILE.next(); error_code() == 0; p.FILE.next()) seen.push_back(p.FILE.key_position());
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4}));
  p.set("C", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.next();
  EXPECT_EQ(p.FILE.key_position(), 3u);  // counted once ...
  p.FILE.previous();
  EXPECT_EQ(p.FILE.key_position(), 2u);  // ... then followed
  p.FILE.set_end(&p.BY_LASTNAME);
  p.FILE.previous();
  EXPECT_EQ(p.FILE.key_position(), 4u);
  p.FILE.get(2);  // B, by number: its place in the position's key
  EXPECT_EQ(p.FILE.key_position(), 2u);
}

TEST_F(StoreTest, ReadsSeeOtherStationsWrites) {
  People& a = people();
  People b;
  a.add("A", 1);
  b.FILE.set_start(&b.BY_LASTNAME);
  b.FILE.next();
  EXPECT_EQ(b.last(), "A");
  a.add("B", 2);
  EXPECT_EQ(b.FILE.records(), 2u);
  b.FILE.next();
  EXPECT_EQ(b.last(), "B");
}

TEST_F(StoreTest, SetNameClosesAndMovesToTheNewFile) {
  People& p = people();
  p.add("In one", 1);
  p.FILE.set_name("DATA\\PPL_0002");
  EXPECT_FALSE(p.FILE.is_open());
  EXPECT_EQ(p.FILE.name(), "DATA\\PPL_0002");
  p.FILE.records();
  EXPECT_EQ(error_code(), rt::kFileNotFound);
  p.FILE.create();
  EXPECT_EQ(p.FILE.records(), 0u);
  p.FILE.set_name("DATA\\PPL_0001");
  EXPECT_EQ(p.FILE.records(), 1u);
}

TEST_F(StoreTest, RemoveDeletesEverything) {
  ONLY_ON_SQLITE("the files beside a data file");
  People& p = people();
  p.add("X", 1);
  p.FILE.remove();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_FALSE(p.FILE.is_open());
  for (const auto& e : std::filesystem::directory_iterator(home_.path() / "DATA")) {
    ADD_FAILURE() << "left behind: " << e.path();
  }
  p.FILE.remove();
  EXPECT_EQ(error_code(), rt::kFileNotFound);
}

TEST_F(StoreTest, BuildNeedsExclusiveAccess) {
  People& p = people();
  p.add("X", 1);
  p.FILE.share();
  p.FILE.build();
  EXPECT_EQ(error_code(), rt::kExclusiveRequired);
  EXPECT_EQ(rt::error_text(), "EXCLUSIVE ACCESS REQUIRED");
  p.FILE.close();
  p.FILE.open();
  p.FILE.build();
  EXPECT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_TRUE(p.FILE.is_exclusive());
  EXPECT_EQ(forward(p, &p.BY_LASTNAME), Names{"X"});
  p.FILE.close();
  p.FILE.build();  // a closed file is opened for the rebuild and closed again
  EXPECT_EQ(error_code(), 0) << rt::error_text();
  EXPECT_FALSE(p.FILE.is_open());
}

TEST_F(StoreTest, ChangedKeyDeclarationAsksForRebuild) {
  people().add("Keep", 7, "Co", "11111");
  people().FILE.close();
  rt::Record rec{"PPL", 47, 100};
  rt::StrField zip{rec, "ZIP", 34, 5};
  rt::StrField name{rec, "LASTNAME", 0, 20};
  rt::KeyDef kzip{"PPL:KZIP", {zip}, rt::kBlanksLeftOut};
  rt::KeyDef kname{"PPL:KNAME", {name}};
  rt::File fewer({"PEOPLE", "DATA\\PPL_0001", rt::kCreateWhenMissing}, rec, {&kname, &kzip});
  fewer.share();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);
  EXPECT_EQ(rt::error_text(), "KEY FILE MUST BE REBUILT");
  fewer.build();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
  rec.clear();
  zip = "11111";
  fewer.get(kzip);
  EXPECT_EQ(error_code(), 0);
  EXPECT_EQ(name.clip(), "Keep");

  rt::Record wider{"PPL", 48};
  rt::File wrong({"PEOPLE", "DATA\\PPL_0001", rt::kCreateWhenMissing}, wider, {});
  wrong.share();
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_NE(rt::error_text().find("holds records of 47 bytes, not 48"), std::string::npos)
      << rt::error_text();
}

TEST_F(StoreTest, TestOpenTellsMissingFromPresent) {
  EXPECT_EQ(rt::test_open("RP31234.TMP"), rt::kFileNotFound);
  EXPECT_EQ(rt::error_text(), "FILE NOT FOUND");
  write_file(home_.path() / "RP31234.TMP", "x");
  EXPECT_EQ(rt::test_open("rp31234.tmp"), 0);
  EXPECT_EQ(error_code(), 0);
}

}  // namespace
}  // namespace rt_test
