// Record buffers: the exact bytes of one file's record, its memo, and typed views of its fields.
//
// A data file has one Record for the whole program. Its fields are declared after it, each at a
// fixed offset, and register themselves with it in declaration order:
//
//   rt::Record REC{"CON", 476, 3816};
//   rt::GroupField NAMNUM{REC, "NAMNUM", 0, 24};
//   rt::StrField LASTNAME{REC, "LASTNAME", 0, 20};
//   rt::LongField NUMBER{REC, "NUMBER", 20};
//   rt::DecimalField AMOUNT1{REC, "AMOUNT1", 456, 7, 2};
//
// Fields behave like variables (var.h): `LASTNAME = "Smith"`, `NUMBER = NUMBER.integer() + 1`.
// A field that does not lie wholly inside the record is a programming error and stops the program
// (fatal) when it is declared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/field.h"
#include "platform/value/var.h"

namespace rt {

struct FieldDef {
  std::string name;  // without the prefix: "LASTNAME"
  Type type = Type::String;
  uint16_t offset = 0;
  uint16_t size = 0;   // bytes
  uint8_t digits = 0;  // Decimal only
  uint8_t places = 0;  // Decimal only
};

class Record {
 public:
  // A record of `size` bytes, cleared (blanks and zeros); `memo_max` 0 means no memo.
  Record(const char* prefix, uint16_t size, uint32_t memo_max = 0);
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  const std::string& prefix() const { return prefix_; }
  // The record's bytes; the pointer stays valid for the Record's life.
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  uint16_t size() const { return size_; }

  // The memo text, at most memo_max() bytes (set_memo cuts; the store cuts what it writes).
  std::string memo;
  uint32_t memo_max() const { return memo_max_; }
  void set_memo(std::string_view text);

  // The fields in declaration order (groups included).
  const std::vector<FieldDef>& fields() const { return fields_; }
  // The field of that name (without prefix, compared case-insensitively), or nullptr.
  const FieldDef* field(std::string_view name) const;
  // The place of a field of this record (one of fields()). A definition that does not fit the
  // record is a programming error: fatal, and the Ref returned is an empty text (size 0).
  Ref ref(const FieldDef& field);

  // Blanks in every text field, zero in every number (packed decimals +0), memo empty.
  void clear();
  // The lowest value of every field: text bytes 0x00, numbers their minimum (REAL the most
  // negative finite double, DECIMAL all nines negative, BYTE 0). Groups take the bytes of the
  // fields they span; since fields are cleared in declaration order, the bytes of a number inside
  // a group are the number's lowest value. Used to position before the first key value. Memo empty.
  void clear_low();
  // The highest value of every field: text bytes 0xFF, numbers their maximum. Memo empty.
  void clear_high();
  // Copies the bytes and the memo of a record of the same size (a different size copies the
  // common prefix of the bytes and clears the rest to blanks and zeros).
  void copy_from(const Record& other);

  // Called by the field accessors below; registers a field in declaration order.
  Ref add_field(FieldDef field);

 private:
  enum class Fill { Clear, Low, High };
  void fill(Fill how);
  void fill_field(const FieldDef& field, Fill how);

  std::string prefix_;
  uint16_t size_;
  uint32_t memo_max_;
  std::unique_ptr<char[]> bytes_;
  std::vector<FieldDef> fields_;
};

// Base of the typed field accessors: registers the field and holds its Ref.
class Field : public Var {
 public:
  using Var::operator=;
  Field& operator=(const Field& other) {
    Var::operator=(other);
    return *this;
  }
  const std::string& name() const { return record_->fields()[index_].name; }
  Record& record() const { return *record_; }

 protected:
  Field(Record& record, FieldDef def);

 private:
  Record* record_;
  size_t index_;
};

// STRING(size); with Type::Picture, picture text kept already formatted.
class StrField : public Field {
 public:
  StrField(Record& record, const char* name, uint16_t offset, uint16_t size,
           Type type = Type::String);
  using Field::operator=;
};

// A GROUP: the `size` bytes from `offset` (the fields after it) used as one string.
class GroupField : public Field {
 public:
  GroupField(Record& record, const char* name, uint16_t offset, uint16_t size);
  using Field::operator=;
};

class ByteField : public Field {
 public:
  ByteField(Record& record, const char* name, uint16_t offset);
  using Field::operator=;
};

class ShortField : public Field {
 public:
  ShortField(Record& record, const char* name, uint16_t offset);
  using Field::operator=;
};

class LongField : public Field {
 public:
  LongField(Record& record, const char* name, uint16_t offset);
  using Field::operator=;
};

class RealField : public Field {
 public:
  RealField(Record& record, const char* name, uint16_t offset);
  using Field::operator=;
};

// DECIMAL(digits, places), decimal_bytes(digits) bytes.
class DecimalField : public Field {
 public:
  DecimalField(Record& record, const char* name, uint16_t offset, uint8_t digits, uint8_t places);
  using Field::operator=;
};

}  // namespace rt
