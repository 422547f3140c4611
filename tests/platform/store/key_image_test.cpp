// Key images order records as their keys do.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "platform/store/key.h"
#include "platform/value/decimal.h"

namespace {

using rt::KeyDef;
using rt::KeyPart;
using rt::Type;

std::string rec(size_t n) { return std::string(n, ' '); }

void put_long(std::string& r, size_t at, int32_t v) { std::memcpy(&r[at], &v, 4); }

std::string image(const KeyDef& k, const std::string& r) {
  auto im = rt::key_image(k, r.data());
  EXPECT_TRUE(im.has_value());
  return im.value_or("");
}

TEST(KeyImage, TextFoldsOnlyAToZInCaseInsensitiveKeys) {
  KeyDef folded{"K", {KeyPart(0, 6)}};
  KeyDef stored{"K", {KeyPart(0, 6)}, rt::kAsStored};
  std::string a = rec(6), b = rec(6), c = rec(6);
  std::memcpy(a.data(), "smith", 5);
  std::memcpy(b.data(), "SMITH", 5);
  std::memcpy(c.data(), "\x82tienne", 6);  // an accented letter keeps its code
  EXPECT_EQ(image(folded, a), image(folded, b));
  EXPECT_EQ(image(folded, a), "SMITH ");
  EXPECT_LT(image(stored, b), image(stored, a));
  EXPECT_EQ(image(folded, c)[0], '\x82');
  EXPECT_EQ(image(folded, c).substr(1), "TIENN");
}

TEST(KeyImage, SignedNumbersSortAsNumbers) {
  KeyDef k{"K", {KeyPart(0, 4, Type::Long)}};
  KeyDef s{"K", {KeyPart(0, 2, Type::Short)}};
  const int32_t longs[] = {INT32_MIN, -70000, -1, 0, 1, 255, 256, 70000, INT32_MAX};
  for (size_t i = 1; i < std::size(longs); ++i) {
    std::string a = rec(4), b = rec(4);
    put_long(a, 0, longs[i - 1]);
    put_long(b, 0, longs[i]);
    EXPECT_LT(image(k, a), image(k, b)) << longs[i - 1] << " < " << longs[i];
  }
  std::string a = rec(2), b = rec(2);
  int16_t x = -2, y = 1;
  std::memcpy(a.data(), &x, 2);
  std::memcpy(b.data(), &y, 2);
  EXPECT_LT(image(s, a), image(s, b));
}

TEST(KeyImage, RealsAndDecimalsSortAsNumbers) {
  KeyDef r{"K", {KeyPart(0, 8, Type::Real)}};
  const double reals[] = {-1e300, -2.5, -0.0, 1e-9, 3.0, 1e300};
  for (size_t i = 1; i < std::size(reals); ++i) {
    std::string a = rec(8), b = rec(8);
    std::memcpy(a.data(), &reals[i - 1], 8);
    std::memcpy(b.data(), &reals[i], 8);
    EXPECT_LT(image(r, a), image(r, b)) << reals[i - 1] << " < " << reals[i];
  }
  KeyDef d{"K", {KeyPart(0, 4, Type::Decimal, 7, 2)}};
  const double decimals[] = {-99999.99, -1234.5, -0.01, 0, 0.01, 12.34, 99999.99};
  for (size_t i = 1; i < std::size(decimals); ++i) {
    std::string a = rec(4), b = rec(4);
    rt::encode_decimal(a.data(), 7, 2, decimals[i - 1]);
    rt::encode_decimal(b.data(), 7, 2, decimals[i]);
    EXPECT_LT(image(d, a), image(d, b)) << decimals[i - 1] << " < " << decimals[i];
  }
}

// A LONG inside a group counts with its stored bytes, least significant first, folded like text.
TEST(KeyImage, GroupTakesStoredBytes) {
  KeyDef g{"K", {KeyPart(0, 8, Type::Group)}};
  std::string a = rec(8), b = rec(8);
  std::memcpy(a.data(), "jo  ", 4);
  std::memcpy(b.data(), "JO  ", 4);
  put_long(a, 4, 256);  // bytes 00 01 00 00
  put_long(b, 4, 1);    // bytes 01 00 00 00: sorts after 256 in a group
  EXPECT_LT(image(g, a), image(g, b));
  put_long(a, 4, 'a');  // the byte 0x61 is folded to 0x41 like a letter
  put_long(b, 4, 'A');
  EXPECT_EQ(image(g, a), image(g, b));
}

TEST(KeyImage, BlankEntriesLeftOutOnlyWhenEveryComponentIsBlank) {
  KeyDef k{"K", {KeyPart(0, 5), KeyPart(5, 4, Type::Long)}, rt::kBlanksLeftOut};
  KeyDef included{"K", {KeyPart(0, 5), KeyPart(5, 4, Type::Long)}};
  std::string r = rec(9);
  put_long(r, 5, 0);
  EXPECT_FALSE(rt::key_image(k, r.data()).has_value());
  EXPECT_TRUE(rt::key_image(included, r.data()).has_value());
  put_long(r, 5, 7);
  EXPECT_TRUE(rt::key_image(k, r.data()).has_value());
  put_long(r, 5, 0);
  r[0] = 'x';
  EXPECT_TRUE(rt::key_image(k, r.data()).has_value());
}

TEST(KeyImage, ComponentsConcatenateInOrder) {
  KeyDef k{"K", {KeyPart(0, 2), KeyPart(2, 4, Type::Long)}};
  std::string a = rec(6), b = rec(6);
  std::memcpy(a.data(), "AB", 2);
  std::memcpy(b.data(), "AC", 2);
  put_long(a, 2, 5);
  put_long(b, 2, -5);
  EXPECT_LT(image(k, a), image(k, b));  // the first component decides
  std::memcpy(b.data(), "AB", 2);
  EXPECT_GT(image(k, a), image(k, b));  // then the number
}

// A record passing a record test is out of the key, yet its value still places it in the key's
// order (positioning at a record the key leaves out); a record test is part of the key's shape.
TEST(KeyImage, RecordTestsLeaveRecordsOutWhateverTheirValue) {
  // A date (Long at 0), a flag set (Long at 4) and a plan code (text at 8).
  const KeyPart date(0, 4, Type::Long), flags(4, 4, Type::Long), plan(8, 3);
  const KeyDef plain{"K", {date}, rt::kBlanksLeftOut};
  KeyDef open = plain;
  open.left_out_when = {rt::RecordTest::any_bit_set(flags, 64 | 1),
                        rt::RecordTest::not_blank(plan)};
  struct Case {
    int32_t date;
    int32_t flags;
    std::string_view plan;
    bool in_key;
  };
  const Case cases[] = {
      {7, 0, "   ", true},          // nothing set
      {7, 32 | 256, "", true},      // bits outside the mask
      {7, 64, "", false},           // one bit of the mask
      {7, 65, "", false},           // both
      {7, 1 << 20, "", true},       // a high bit outside the mask
      {7, 0, "P1 ", false},         // a plan code
      {7, 0, {"\0\0\0", 3}, true},  // NULs count as blank
      {0, 0, "", false},            // a blank value stays out as before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.date << " flags " << c.flags << " plan '" << c.plan << "'");
    std::string r = rec(11);
    put_long(r, 0, c.date);
    put_long(r, 4, c.flags);
    std::memcpy(&r[8], c.plan.data(), c.plan.size());
    EXPECT_EQ(rt::key_image(open, r.data()).has_value(), c.in_key);
    EXPECT_EQ(rt::value_image(open, r.data()), rt::key_image(plain, r.data()));
  }
  EXPECT_NE(rt::key_signature(open), rt::key_signature(plain));
  KeyDef other_bits = open;
  other_bits.left_out_when[0].bits = 64;
  EXPECT_NE(rt::key_signature(other_bits), rt::key_signature(open));
}

}  // namespace
