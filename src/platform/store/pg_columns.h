// A record's fields as typed PostgreSQL columns: their types, the values a write sends and how a
// row is read back into the record's bytes. The values are columns.h's; here is only what the
// server's types add to them.
//
//   text -> text   integer -> integer   real -> double precision   decimal -> numeric(d,p)
//   date -> date   time -> time(2)      memo -> text and memo_size integer
//
// A value that only the field's own bytes give back (columns.h) has no place in a typed column:
// its column is left NULL and the row keeps its exact record in exact_record (a memo's bytes in
// exact_memo), for such rows only. Reading from the columns then takes a NULL field from there
// whenever the exact record holds such a value for it, so that another program's value in the
// column wins and a record read back is always the record written.
//
// Beside the columns each row keeps its packed record (`record`), read instead of the fields;
// a trigger empties it when another program changes the columns and not it.
#pragma once

#include <string>
#include <vector>

#include "platform/store/columns.h"
#include "platform/store/engine.h"
#include "platform/store/pg_connection.h"

namespace rt {

// How a table's rows are stored: its columns and sizes.
struct PgShape {
  std::vector<Column> columns;
  uint32_t record_size = 0;
  uint32_t memo_max = 0;
};

// A quoted SQL identifier.
std::string pg_quoted(const std::string& name);

// The definitions of the field columns and the engine's own (memo, memo_size, record,
// exact_record, exact_memo) for a CREATE TABLE: "\"lastname\" text, ...".
std::string pg_column_definitions(const std::vector<Column>& columns);

// The columns a write sets, in order: the fields, memo, memo_size, exact_memo, record,
// exact_record.
std::vector<std::string> pg_written_names(const std::vector<Column>& columns);
// The place of each written column's value in a statement from parameter `first` on, cast to
// its column's type where a text is sent for it ("$5::numeric").
std::vector<std::string> pg_written_values(const std::vector<Column>& columns, int first);
// The values of `row`'s written columns, appended to `params`, always of the same types.
void pg_row_params(const PgShape& shape, const Row& row, std::vector<PgParam>* params);

// What a quick read of a row takes: its packed record, memo, memo_size and exact_memo.
extern const char* const kPgQuickColumns;
// Reads the memo and the packed record from result columns `first` on (kPgQuickColumns) of
// row `i` into `row`; *complete is false when there is no usable packed record, so that the
// fields must be read (pg_field_reads). What is wrong with a value, "" when nothing.
std::string pg_read_quick(const PgShape& shape, const PgResult& r, int i, int first, Row* row,
                          bool* complete);

// The field columns as a read takes them (with the exact record after them), for a SELECT.
std::string pg_field_reads(const std::vector<Column>& columns);
// Reads the record's bytes from result columns `first` on (pg_field_reads) of row `i`.
std::string pg_read_fields(const PgShape& shape, const PgResult& r, int i, int first, Row* row);
// The memo from result columns `first` on (memo, memo_size, exact_memo) of row `i`.
std::string pg_read_memo(const PgShape& shape, const PgResult& r, int i, int first, Row* row);

}  // namespace rt
