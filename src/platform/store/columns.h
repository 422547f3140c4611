// The fields of a record as columns of their own, readable by any SQL tool: their names, the kind
// of value each holds and the exact conversions between a record's bytes and those values. Every
// engine stores the same columns through this one unit.
//
//   text      UTF-8 without the blank padding (code page 437 bytes 0x80..0xFF as their Unicode
//             characters, 0x01..0x7F as themselves)
//   integer   BYTE, SHORT, LONG as whole numbers
//   real      REAL as a double
//   decimal   packed decimals as the exact decimal text of their value with all their places:
//             "-99999.99", "12.50", "7"; text, because it is what every tool shows as typed and
//             it maps one to one onto a server's NUMERIC(d,p), where hundredths would need the
//             reader to know the scale
//   date      day numbers as ISO "YYYY-MM-DD" (1801 to 2099), NULL for no date
//   time      time numbers as "hh:mm:ss.cc", NULL for no time
//
// A value that none of these forms gives back byte for byte (a text holding a NUL byte, a packed
// decimal with a damaged nibble or a negative zero, a day number that is no date, a NaN) is
// stored as the field's own bytes (a BLOB), so that a record read back is always the record
// written. Groups are not stored: the fields they span are; bytes no field covers get a text
// column of their own ("filler_<offset>").
//
// A memo is the UTF-8 text of its 72-character lines, trailing blanks of each line and trailing
// blank lines removed, one "\n" between lines, with its length in bytes beside it (which only
// says how many blanks followed the text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/field.h"
#include "platform/value/record.h"

namespace rt {

enum class ColumnKind : uint8_t { Text, Integer, Real, Decimal, Date, Time };

struct Column {
  std::string name;  // the field's name in lower case: "lastname"
  ColumnKind kind = ColumnKind::Text;
  Type type = Type::String;  // how the record's bytes hold the value
  uint16_t offset = 0;
  uint16_t size = 0;
  uint8_t digits = 0;  // Decimal only
  uint8_t places = 0;  // Decimal only
};

// What a column of one row holds.
struct ColumnValue {
  enum Kind : uint8_t { Null, Integer, Real, Text, Bytes };
  Kind kind = Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;  // Text (UTF-8) or Bytes

  static ColumnValue of_text(std::string s) { return {Text, 0, 0, std::move(s)}; }
  static ColumnValue of_bytes(std::string s) { return {Bytes, 0, 0, std::move(s)}; }
  static ColumnValue of_integer(int64_t i) { return {Integer, i, 0, {}}; }
  static ColumnValue of_real(double r) { return {Real, 0, r, {}}; }
};

// Names an engine keeps for itself beside the field columns; a field of such a name gets a "_"
// after its column name.
inline constexpr const char* kRecnoColumn = "recno";
inline constexpr const char* kRecordColumn = "record";  // pack_record() of the record
inline constexpr const char* kMemoColumn = "memo";
inline constexpr const char* kMemoSizeColumn = "memo_size";
// Kept by an engine whose columns are typed, for a row with a value that only the field's own
// bytes give back (which its column then leaves NULL): the packed record and the memo as bytes.
inline constexpr const char* kExactRecordColumn = "exact_record";
inline constexpr const char* kExactMemoColumn = "exact_memo";
inline constexpr int kMemoLineWidth = 72;

// The columns of a record of `size` bytes with `fields` (a Record's fields(), groups included),
// in the order of their offsets, covering every byte once. The number fields named in `dates`
// (LONG or DECIMAL with no places) hold day numbers, those in `times` time numbers.
std::vector<Column> record_columns(const std::vector<FieldDef>& fields, uint16_t size,
                                   const std::vector<std::string>& dates = {},
                                   const std::vector<std::string>& times = {});

// A text of the columns, one line each, kept with a table so that it is read with the columns it
// was written with; parse_columns() gives them back, false for a text that is not one or names a
// column that does not lie within a record of `record_size` bytes with its type's size.
std::string columns_text(const std::vector<Column>& columns);
bool parse_columns(std::string_view text, uint32_t record_size, std::vector<Column>* columns);

// The value of `column` in the record bytes `record`.
ColumnValue column_value(const Column& column, const char* record);
// column_value() into `out`, whose text keeps its room: for the same column of row after row.
void read_column(const Column& column, const char* record, ColumnValue* out);
// Writes `value` into the bytes of `column` in `record`. A value the field cannot hold exactly
// (text too long or outside code page 437, a date that is no date, a number out of range, a
// wrong type) leaves the bytes as they were and gives what is wrong, "" otherwise.
std::string set_column(const Column& column, const ColumnValue& value, char* record);

// The record's bytes packed (runs of blanks counted), kept beside the columns so that a row is
// read as one value instead of a value per field: what only the engine reads, the columns being
// the truth. unpack_record() gives false when `packed` is no packing of `size` bytes.
std::string pack_record(std::string_view bytes);
void pack_record(std::string_view bytes, std::string* packed);  // into `packed`, keeping its room
bool unpack_record(std::string_view packed, uint32_t size, std::string* bytes);

// The memo's two columns, and the memo again from them; `memo_max` 0 sets no limit. A memo the
// columns cannot give back (a line longer than 72, more text than the memo holds) leaves `memo`
// as it was and gives what is wrong, "" otherwise.
void memo_values(std::string_view memo, ColumnValue* text, ColumnValue* size);
std::string memo_from(const ColumnValue& text, const ColumnValue& size, uint32_t memo_max,
                      std::string* memo);

}  // namespace rt
