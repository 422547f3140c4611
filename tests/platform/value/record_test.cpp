// Record buffers and their typed fields: layout, clearing, copying, assignment between types.
#include "platform/value/record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/value/decimal.h"
#include "platform/value/error.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

// A small record with one field of every type and a group over a name and a number.
struct Sample {
  // Must be the first member: the fields below register with it as they are constructed. Its 46
  // bytes end where CODE does, at 32 + 14, and its memo holds at most 10 characters.
  Record REC{"SMP", 46, 10};
  // Lies over NAME (bytes 0 to 7) and NUMBER (8 to 11), so writing either side changes the other.
  GroupField NAMNUM{REC, "NAMNUM", 0, 12};
  StrField NAME{REC, "NAME", 0, 8};
  LongField NUMBER{REC, "NUMBER", 8};
  ByteField FLAG{REC, "FLAG", 12};
  ShortField COUNT{REC, "COUNT", 13};
  // Offsets are packed without padding: COUNT takes bytes 13 and 14, so this one starts at 15.
  RealField RATE{REC, "RATE", 15};
  DecimalField AMOUNT{REC, "AMOUNT", 23, 7, 2};
  StrField TIME1{REC, "TIME1", 27, 5, Type::Picture};
  StrField CODE{REC, "CODE", 32, 14};
};

TEST(Record, FieldsRegisterInDeclarationOrderWithDerivedSizes) {
  Sample s;
  const auto& fields = s.REC.fields();
  ASSERT_EQ(fields.size(), 9u);
  const char* names[] = {"NAMNUM", "NAME",   "NUMBER", "FLAG", "COUNT",
                         "RATE",   "AMOUNT", "TIME1",  "CODE"};
  const uint16_t sizes[] = {12, 8, 4, 1, 2, 8, 4, 5, 14};
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].name, names[i]);
    EXPECT_EQ(fields[i].size, sizes[i]) << names[i];
  }
  // Lookup by name ignores case and returns the registered entry itself, or null for an unknown
  // name.
  EXPECT_EQ(s.REC.field("amount"), &fields[6]);
  EXPECT_EQ(s.REC.field("MISSING"), nullptr);
  EXPECT_EQ(s.AMOUNT.name(), "AMOUNT");
}

TEST(Record, StartsClearAndClearGivesBlanksAndZeros) {
  Sample s;
  EXPECT_EQ(s.NAME.str(), "        ");
  EXPECT_EQ(s.NUMBER.integer(), 0);
  EXPECT_EQ(s.AMOUNT.number(), 0);
  s.NAME = "Smith";
  s.NUMBER = 12;
  s.AMOUNT = -5.5;
  s.RATE = 1.5;
  s.REC.memo = "note";
  s.REC.clear();
  EXPECT_TRUE(s.NAME.blank());
  EXPECT_TRUE(s.NUMBER.blank());
  EXPECT_TRUE(s.AMOUNT.blank());
  EXPECT_EQ(s.RATE.number(), 0);
  EXPECT_EQ(s.REC.memo, "");
  char zero_decimal[4];
  set_decimal_units(zero_decimal, 7, 0);
  // A cleared decimal is not all zero bytes, since its last nibble holds a sign, so the bytes at
  // AMOUNT's offset 23 are compared with an encoded zero.
  EXPECT_EQ(std::memcmp(s.REC.data() + 23, zero_decimal, 4), 0);
}

TEST(Record, ClearLowAndHighAreTheEndsOfEveryField) {
  Sample s;
  s.REC.clear_low();
  EXPECT_EQ(s.NAME.str(), std::string(8, '\0'));
  EXPECT_EQ(s.NUMBER.integer(), INT32_MIN);
  EXPECT_EQ(s.FLAG.integer(), 0);
  EXPECT_EQ(s.COUNT.integer(), INT16_MIN);
  // The ends of a decimal are its largest values of each sign, not runs of 00 or FF bytes as in
  // text fields.
  EXPECT_EQ(s.AMOUNT.number(), -99999.99);
  EXPECT_LT(s.RATE.number(), -1e300);
  EXPECT_EQ(s.TIME1.str(), std::string(5, '\0'));
  s.REC.clear_high();
  EXPECT_EQ(s.NAME.str(), std::string(8, '\xFF'));
  EXPECT_EQ(s.NUMBER.integer(), INT32_MAX);
  EXPECT_EQ(s.FLAG.integer(), 255);
  EXPECT_EQ(s.COUNT.integer(), INT16_MAX);
  EXPECT_EQ(s.AMOUNT.number(), 99999.99);
  EXPECT_GT(s.RATE.number(), 1e300);
  // Every real name sorts between the low and high group images.
  Sample real;
  real.NAME = "ZZZZZZZZ";
  real.NUMBER = INT32_MAX;
  Sample low;
  low.REC.clear_low();
  EXPECT_LT(low.NAMNUM, real.NAMNUM);
  // The first byte decides: 00 is below 'Z' (5A), which is below FF. This holds only if bytes
  // compare as unsigned, because FF as a signed char would be -1.
  EXPECT_GT(s.NAMNUM, real.NAMNUM);
}

TEST(Record, GroupIsTheBytesOfItsFields) {
  Sample s;
  s.NAME = "AB";
  s.NUMBER = 0x44434241;  // "ABCD" least significant byte first
  EXPECT_EQ(s.NAMNUM.str(), "AB      ABCD");
  s.NAMNUM = "XY";
  EXPECT_EQ(s.NAME.str(), "XY      ");
  // The group is blank-padded over all its 12 bytes, so NUMBER receives four blanks, each 0x20.
  EXPECT_EQ(s.NUMBER.integer(), 0x20202020);
}

TEST(Record, CopyFromTakesBytesAndMemo) {
  Sample a, b;
  a.NAME = "Jones";
  a.AMOUNT = 12.34;
  a.REC.memo = "first line";
  b.REC.copy_from(a.REC);
  EXPECT_EQ(std::memcmp(a.REC.data(), b.REC.data(), a.REC.size()), 0);
  EXPECT_EQ(b.REC.memo, "first line");
  // The copy stops at the target's 8 bytes, which are just the NAME part of the source.
  Record smaller{"SML", 8, 4};
  smaller.copy_from(a.REC);
  EXPECT_EQ(std::string(smaller.data(), 8), "Jones   ");
  EXPECT_EQ(smaller.memo, "firs");  // held to its own memo size
  b.REC.set_memo("0123456789ABC");
  EXPECT_EQ(b.REC.memo, "0123456789");
}

TEST(Record, AssignmentConvertsBetweenFieldTypes) {
  Sample s;
  s.CODE = "  42.7";
  s.NUMBER = s.CODE;  // text to number reads the number, truncated
  EXPECT_EQ(s.NUMBER.integer(), 42);
  s.AMOUNT = s.CODE;
  EXPECT_EQ(s.AMOUNT.number(), 42.7);
  s.NAME = s.AMOUNT;  // number to text formats it
  EXPECT_EQ(s.NAME.clip(), "42.7");
  s.FLAG = s.NUMBER;
  EXPECT_EQ(s.FLAG.integer(), 42);
  s.CODE = s.NUMBER;
  EXPECT_EQ(s.CODE.str(), "42            ");
  Sample t;
  // Copies the value; t.NAME stays bound to its own record.
  t.NAME = s.NAME;  // field to field of the other record
  EXPECT_EQ(t.NAME.clip(), "42.7");
  EXPECT_EQ(t.NAME, s.NAME);
  EXPECT_EQ(s.NAME, "42.7");
  String<20> held = "Brown";
  s.NAME = held;  // variable to field: converted to the field's width
  EXPECT_EQ(s.NAME.str(), "Brown   ");
  held = s.NUMBER;
  EXPECT_EQ(held.clip(), "42");
  EXPECT_EQ(s.NUMBER, 42);
  EXPECT_LT(s.NUMBER, 43);
}

TEST(Record, AFieldOutsideTheRecordIsAFatalError) {
  std::string stopped;
  // This handler returns, so construction carries on and the checks below can look at the field.
  // It holds a reference to a local, so it must be unset before the test ends.
  set_fatal_handler([&](const std::string& text) { stopped = text; });
  Record rec{"BAD", 10};
  StrField past{rec, "PAST", 6, 8};
  set_fatal_handler(nullptr);
  EXPECT_EQ(stopped, "Field BAD:PAST lies outside its record of 10 bytes");
  // Offset 6 plus 8 would reach 14 in a record of 10, which leaves 4 bytes.
  EXPECT_EQ(past.size(), 4);  // held inside so that nothing writes past the buffer
  past = "123456789";
  EXPECT_EQ(std::string(rec.data(), 10), "      1234");
}

TEST(Record, ADecimalOfImpossibleSizeIsAFatalError) {
  std::string stopped;
  set_fatal_handler([&](const std::string& text) { stopped = text; });
  Record rec{"BAD", 20};
  DecimalField huge{rec, "HUGE", 0, 30, 2};
  set_fatal_handler(nullptr);
  EXPECT_EQ(stopped, "Field BAD:HUGE has no valid decimal size");
  huge = 5;
  // Even after the error the field can still be written and read.
  EXPECT_EQ(huge.integer(), 5);
}

TEST(Variables, OwnTheirBytesAndCopyValues) {
  String<5> a = "Hello world";
  EXPECT_EQ(a.str(), "Hello");
  String<5> b = a;
  b = "Hi";
  EXPECT_EQ(a.str(), "Hello");
  EXPECT_EQ(b.str(), "Hi   ");
  String<3> c = 7;
  EXPECT_EQ(c.str(), "7  ");
  Decimal<5, 1> d = "3.25";
  // 3.25 rounds half away from zero to 3.3 at one place. Storing that in an integer below
  // truncates it to 3.
  EXPECT_EQ(d.number(), 3.3);
  int32_t n = 0;
  store(ref(n), d.value());
  EXPECT_EQ(n, 3);
  double r = 0;
  store(ref(r), Value("2.5"));
  EXPECT_EQ(r, 2.5);
  int16_t sh = 0;
  store(ref(sh), Value(40000));
  // A plain store wraps where parse_into refuses: 40000 becomes -25536 in 16 bits, and -1 becomes
  // 255 in a byte.
  EXPECT_EQ(sh, 40000 - 65536);
  uint8_t byte = 0;
  store(ref(byte), Value(-1));
  EXPECT_EQ(byte, 255);
}

}  // namespace
}  // namespace rt
