// A record with a field of every kind, for the tests of the columns each engine stores.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/file.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "platform/store/store_fixture.h"

namespace rt_test {

// A record with a field of every kind, a group, a field named by an SQL key word and 4 bytes
// that no field declares.
struct Kinds {
  rt::Record REC{"KND", 64, 3816};
  rt::StrField TEXT{REC, "TEXT", 0, 10};
  rt::GroupField PAIR{REC, "PAIR", 10, 14};
  rt::StrField NAME2{REC, "NAME2", 10, 10};
  rt::LongField NUM{REC, "NUM", 20};
  rt::ByteField GROUP{REC, "GROUP", 24};
  rt::ShortField SHORTV{REC, "SHORTV", 25};
  rt::LongField LONGV{REC, "LONGV", 27};
  rt::RealField REALV{REC, "REALV", 31};
  rt::DecimalField AMOUNT{REC, "AMOUNT", 39, 7, 2};
  rt::DecimalField WHOLE{REC, "WHOLE", 43, 7, 0};
  rt::LongField DAY{REC, "DAY", 47};
  rt::LongField CLOCK{REC, "CLOCK", 51};
  rt::StrField PIC{REC, "PIC", 55, 5, rt::Type::Picture};
  rt::KeyDef KTEXT{"KND:KTEXT", {TEXT}, rt::kDuplicates};
  rt::KeyDef KPAIR{"KND:KPAIR", {PAIR}, rt::kDuplicates};
  rt::File FILE{{"KINDS", "DATA\\KND", rt::kCreateWhenMissing, "kinds", {"DAY"}, {"CLOCK"}},
                REC,
                {&KTEXT, &KPAIR}};

  std::string bytes() const { return std::string(REC.data(), REC.size()); }
};

// A store test on the file of Kinds records.
class KindsTest : public StoreTest {
 protected:
  // The file made, for the test to fill.
  Kinds& kinds() {
    k_.FILE.create();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return k_;
  }
  // Adds the buffer as a record; its number.
  uint32_t add() {
    k_.FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return k_.FILE.pointer();
  }

  Kinds k_;
};

// Rebuilds `k.FILE`, whose open asked for it, with the progress told from none to all; then
// every record and memo reads back as `records` hold them (each its `data` and `memo`) and the
// text key gives their texts as `text_order`.
template <typename Records>
void expect_rebuilt_record_for_record(Kinds& k, const Records& records,
                                      const std::vector<std::string>& text_order) {
  std::vector<std::pair<uint32_t, uint32_t>> told;
  k.FILE.build([&](uint32_t done, uint32_t total) { told.emplace_back(done, total); });
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_FALSE(k.FILE.outdated());
  const auto all = static_cast<uint32_t>(records.size());
  EXPECT_EQ(told.front(), std::make_pair(0u, all));
  EXPECT_EQ(told.back(), std::make_pair(all, all));
  for (uint32_t n = 1; n <= all; ++n) {
    k.FILE.get(n);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    EXPECT_EQ(k.bytes(), records[n - 1].data);
    EXPECT_EQ(k.REC.memo, records[n - 1].memo);
  }
  std::vector<std::string> order;
  k.FILE.set_start(&k.KTEXT);
  for (k.FILE.next(); rt::error_code() == 0; k.FILE.next()) order.push_back(k.TEXT.clip());
  EXPECT_EQ(order, text_order);
}

}  // namespace rt_test
