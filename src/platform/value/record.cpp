// Record buffers and the registration of their typed fields.
#include "platform/value/record.h"

#include <cfloat>
#include <cstring>
#include <limits>

#include "platform/value/decimal.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// Keeps a record as one raw byte buffer plus a list of definitions saying which type lies at which
// offset. Constructing a typed field against a Record registers it through add_field, which sets
// its bytes to the type's empty value and returns the Ref the field works through. Filling covers
// the whole buffer first and then the fields by type, while the memo is kept apart from the
// buffer. Numbers are copied in with memcpy because an offset need not suit the alignment of its
// type.
template <class T>
void put(char* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace

// A record of size 0 still gets one byte allocated. No field is registered yet, so clear() lays
// down only blanks here; numeric fields get their zero in add_field.
Record::Record(const char* prefix, uint16_t size, uint32_t memo_max)
    : prefix_(prefix), size_(size), memo_max_(memo_max), bytes_(new char[size ? size : 1]) {
  clear();
}

void Record::set_memo(std::string_view text) { memo.assign(text.substr(0, memo_max_)); }

const FieldDef* Record::field(std::string_view name) const {
  for (const FieldDef& f : fields_) {
    if (same_ignoring_case(f.name, name)) return &f;
  }
  return nullptr;
}

Ref Record::ref(const FieldDef& field) {
  // The sum is worked in int, so it cannot wrap at 65535 as a 16-bit one would.
  if (field.offset + field.size > size_) {
    fatal("Field " + prefix_ + ":" + field.name + " lies outside its record of " +
          std::to_string(size_) + " bytes");
    return Ref{bytes_.get(), Type::String, 0};
  }
  return Ref{bytes_.get() + field.offset, field.type, field.size, field.digits, field.places};
}

Ref Record::add_field(FieldDef field) {
  // The decimal size is settled before the bounds check because the repair changes it: one digit
  // takes (1 + 2) / 2 = 1 byte.
  if (field.type == Type::Decimal &&
      (field.digits < 1 || field.digits > kMaxDecimalDigits || field.places > field.digits)) {
    fatal("Field " + prefix_ + ":" + field.name + " has no valid decimal size");
    field.digits = 1;
    field.places = 0;
    field.size = static_cast<uint16_t>(decimal_bytes(1));
  }
  if (field.offset + field.size > size_) {
    fatal("Field " + prefix_ + ":" + field.name + " lies outside its record of " +
          std::to_string(size_) + " bytes");
    field.offset = std::min(field.offset, size_);
    field.size = static_cast<uint16_t>(size_ - field.offset);
  }
  fields_.push_back(field);
  // Needed because the constructor left blanks, and four blanks read as a LONG would be 538976288.
  // Except for a Group, registering thus wipes what those bytes held, even where they belong to an
  // earlier field.
  fill_field(fields_.back(), Fill::Clear);
  return ref(fields_.back());
}

void Record::fill_field(const FieldDef& f, Fill how) {
  bool clear = how == Fill::Clear;
  bool low = how == Fill::Low;
  char* at = bytes_.get() + f.offset;
  switch (f.type) {
    case Type::String:
    case Type::Picture:
      std::memset(at, clear ? ' ' : low ? 0x00 : 0xFF, f.size);
      break;
    case Type::Group:
      break;  // its bytes are those of the fields it spans
    case Type::Byte:
      put<uint8_t>(at, clear || low ? 0 : 0xFF);
      break;
    case Type::Short:
      put<int16_t>(at, clear ? 0 : low ? INT16_MIN : INT16_MAX);
      break;
    case Type::Long:
      put<int32_t>(at, clear ? 0 : low ? INT32_MIN : INT32_MAX);
      break;
    case Type::Real:
      put<double>(at, clear ? 0.0 : low ? -DBL_MAX : DBL_MAX);
      break;
    // INT64_MIN + 1 is -INT64_MAX, the lowest value that can still be negated without overflow.
    case Type::Decimal:
      // Held at all nines of its sign.
      set_decimal_units(at, f.digits, clear ? 0 : low ? INT64_MIN + 1 : INT64_MAX);
      break;
  }
}

void Record::fill(Fill how) {
  // This reaches the bytes no field covers. The fields must follow, since blanks are not zero in a
  // numeric type; where fields overlap, the one registered last decides.
  std::memset(bytes_.get(), how == Fill::Clear ? ' ' : how == Fill::Low ? 0x00 : 0xFF, size_);
  for (const FieldDef& f : fields_) fill_field(f, how);
  memo.clear();
}

void Record::clear() { fill(Fill::Clear); }
void Record::clear_low() { fill(Fill::Low); }
void Record::clear_high() { fill(Fill::High); }

void Record::copy_from(const Record& other) {
  if (&other == this) return;
  // With unequal sizes only the shorter length is copied, so clearing first gives the rest defined
  // contents: from 80 bytes into 100, the last 20 stay cleared.
  if (other.size_ != size_) clear();
  std::memcpy(bytes_.get(), other.bytes_.get(), std::min(size_, other.size_));
  set_memo(other.memo);
}

// The base is initialized first, so the field is already in the record's list when index_ is taken
// from its size. The record must therefore be constructed before its fields.
Field::Field(Record& record, FieldDef def)
    : Var(record.add_field(std::move(def))), record_(&record), index_(record.fields().size() - 1) {}

StrField::StrField(Record& record, const char* name, uint16_t offset, uint16_t size, Type type)
    : Field(record, FieldDef{name, type, offset, size, 0, 0}) {}

GroupField::GroupField(Record& record, const char* name, uint16_t offset, uint16_t size)
    : Field(record, FieldDef{name, Type::Group, offset, size, 0, 0}) {}

ByteField::ByteField(Record& record, const char* name, uint16_t offset)
    : Field(record, FieldDef{name, Type::Byte, offset, 1, 0, 0}) {}

ShortField::ShortField(Record& record, const char* name, uint16_t offset)
    : Field(record, FieldDef{name, Type::Short, offset, 2, 0, 0}) {}

LongField::LongField(Record& record, const char* name, uint16_t offset)
    : Field(record, FieldDef{name, Type::Long, offset, 4, 0, 0}) {}

RealField::RealField(Record& record, const char* name, uint16_t offset)
    : Field(record, FieldDef{name, Type::Real, offset, 8, 0, 0}) {}

// The byte size is derived from the digits: 7 digits take (7 + 2) / 2 = 4 bytes, 8 digits take 5.
DecimalField::DecimalField(Record& record, const char* name, uint16_t offset, uint8_t digits,
                           uint8_t places)
    : Field(record, FieldDef{name, Type::Decimal, offset,
                             static_cast<uint16_t>(decimal_bytes(digits)), digits, places}) {}

}  // namespace rt
