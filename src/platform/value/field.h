// Typed storage: the field types of records and procedure variables, and references to them.
//
// Every value a procedure works with lives in fixed bytes of one of these types: a field of a
// record buffer or a variable of the procedure. A Ref names such bytes with their type; screens,
// reports, keys and assignments all work through Refs, so that any field can be shown, edited,
// keyed or assigned to any other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

enum class Type : uint8_t {
  String,   // n bytes of text, blank-padded on the right, no terminator
  Byte,     // unsigned 8-bit
  Short,    // signed 16-bit, little-endian
  Long,     // signed 32-bit, little-endian
  Real,     // IEEE double, 8 bytes
  Decimal,  // packed decimal of `digits` digits, `places` of them after the point
  Picture,  // n characters kept already formatted by a picture
  Group,    // the bytes of the fields it spans, used as one string
};

// A typed place of storage. Never owns its bytes; cheap to copy.
struct Ref {
  char* data = nullptr;
  Type type = Type::String;
  uint16_t size = 0;    // bytes
  uint8_t digits = 0;   // Decimal only
  uint8_t places = 0;   // Decimal only

  bool is_text() const { return type == Type::String || type == Type::Picture || type == Type::Group; }
};

// Bytes a packed DECIMAL(digits, places) takes: (digits + 1 + 1) / 2.
constexpr int decimal_bytes(int digits) { return (digits + 2) / 2; }

}  // namespace rt
