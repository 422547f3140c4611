// Keys of keyed files: their declaration and the byte image that orders records by them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/field.h"
#include "platform/value/record.h"

namespace rt {

// One component of a key: the bytes of a field of the record buffer, by offset and size.
// A component of type Group takes part with its stored bytes, compared as text (a LONG inside
// it counts with its little-endian bytes). Decimal components give `digits` (and `places`).
// Usually made from the field itself: {CON::LASTNAME}.
struct KeyPart {
  KeyPart() = default;
  KeyPart(uint16_t offset, uint16_t size, Type type = Type::String, uint8_t digits = 0,
          uint8_t places = 0)
      : offset(offset), size(size), type(type), digits(digits), places(places) {}
  KeyPart(const FieldDef& f)  // NOLINT: a field is a key component
      : KeyPart(f.offset, f.size, f.type, f.digits, f.places) {}
  KeyPart(const Field& f)  // NOLINT: a field is a key component
      : KeyPart(*f.record().field(f.name())) {}

  uint16_t offset = 0;
  uint16_t size = 0;
  Type type = Type::String;
  uint8_t digits = 0;  // Decimal only
  uint8_t places = 0;  // Decimal only
};

// How a key treats records and text.
enum KeyFlags : unsigned {
  kDuplicates = 0,           // several records may share a key value
  kUnique = 1u << 0,         // a second record with the same value fails with 40
  kBlanksIncluded = 0,       // every record is in the key
  kBlanksLeftOut = 1u << 1,  // records whose every component is blank or zero are not in it
  kCaseInsensitive = 0,      // letters a..z compare as A..Z (all keys the program declares)
  kAsStored = 1u << 2,       // text compares byte by byte (the supplied files' keys)
};

// A test of one field of the record that, when it holds, leaves the record out of a key whatever
// the key's components hold: a key of the items still to do leaves out those done. Made with
// any_bit_set() or not_blank():
//   rt::RecordTest::any_bit_set(part(SCH::FLAGS), 64)
struct RecordTest {
  enum Kind : uint8_t {
    kAnyBitSet,  // the field (Byte, Short or Long) has one of `bits` set
    kNotBlank,   // the field is not blank (text) or not zero (numbers)
  };
  KeyPart field;
  Kind kind = kNotBlank;
  uint32_t bits = 0;  // kAnyBitSet only

  static RecordTest any_bit_set(KeyPart field, uint32_t bits) { return {field, kAnyBitSet, bits}; }
  static RecordTest not_blank(KeyPart field) { return {field, kNotBlank, 0}; }
};

// A key of a file. Declared once, beside its file's record layout, and named by its full
// label ("CON:BY_LASTNAME"); a File lists the keys it keeps. The File operations take a key by
// reference and find it among the file's keys by address:
//   rt::KeyDef BY_NAMNUM{"CON:KNAMNUM", {NAMNUM}, rt::kDuplicates | rt::kBlanksIncluded};
struct KeyDef {
  std::string name;
  std::vector<KeyPart> parts;
  unsigned flags = kDuplicates | kBlanksIncluded | kCaseInsensitive;
  // A record that passes any of these is not in the key (as a blank entry left out is not).
  std::vector<RecordTest> left_out_when{};

  bool unique() const { return flags & kUnique; }
  bool blanks_left_out() const { return flags & kBlanksLeftOut; }
  bool case_insensitive() const { return !(flags & kAsStored); }
};

// The byte string whose memcmp order is the key's order for the record bytes `record` (at least
// as long as the furthest component). Text is blank-padded and, in case-insensitive keys,
// upper-cased (a..z only); signed numbers are big-endian with the sign bit flipped; reals and
// decimals get an order-keeping image. Returns nullopt when the record is not in the key: the
// key leaves blank entries out and every component is blank (spaces or NULs) or zero, or the
// record passes one of the key's left_out_when tests.
std::optional<std::string> key_image(const KeyDef& key, const char* record);
// The image of the key's value in `record` as a place in the key's order, whether or not the
// record itself is in the key (positioning and look-ups by value). nullopt only for a blank
// value of a key that leaves blank entries out.
std::optional<std::string> value_image(const KeyDef& key, const char* record);

// A text describing the key's shape (components, flags and record tests); a file whose stored
// description differs from its declaration has keys that must be rebuilt.
std::string key_signature(const KeyDef& key);

}  // namespace rt
