// Record fields to typed PostgreSQL columns and back.
#include "platform/store/pg_columns.h"

namespace rt {
namespace {

// Turns a record's bytes into statement parameters and result columns back into bytes, and builds
// the SQL text both need. A write combines pg_written_names, pg_written_values and pg_row_params,
// which must keep one order, since values meet their columns by position alone. A read can start
// with pg_read_quick, which unpacks the packed record; when that is not usable, pg_read_fields
// rebuilds the bytes from the columns pg_field_reads selected. Nothing is kept between calls: the
// caller passes the shape and the first column's position.
std::string sql_type(const Column& c) {
  switch (c.kind) {
    case ColumnKind::Integer:
      return "integer";  // BYTE, SHORT and LONG all fit
    case ColumnKind::Real:
      return "double precision";
    case ColumnKind::Decimal:
      return "numeric(" + std::to_string(c.digits) + "," + std::to_string(c.places) + ")";
    case ColumnKind::Date:
      return "date";
    case ColumnKind::Time:
      return "time(2)";
    default:
      return "text";
  }
}

// The type a column's value is sent as.
unsigned param_type(ColumnKind kind) {
  // Also types the NULLs: a statement is prepared with its first call's types, so a NULL real must
  // go as float8 for a later number to fit the same statement.
  switch (kind) {
    case ColumnKind::Integer:
      return PgParam::kInt8;
    case ColumnKind::Real:
      return PgParam::kFloat8;
    default:
      return PgParam::kText;  // decimals, dates and times as their exact text
  }
}

// What a text sent for the column is cast to.
const char* cast_of(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Decimal:
      return "::numeric";
    case ColumnKind::Date:
      return "::date";
    case ColumnKind::Time:
      return "::time";
    default:
      return "";
  }
}

PgParam param_of(ColumnKind kind, const ColumnValue& v) {
  // Chosen by what the value turned out to be; the column's kind matters only for the type of a
  // NULL.
  switch (v.kind) {
    case ColumnValue::Integer:
      return PgParam::int8(v.integer);
    case ColumnValue::Real:
      return PgParam::float8(v.real);
    case ColumnValue::Text:
      return PgParam::text(v.text);
    default:  // NULL, and bytes, which the exact record keeps
      return PgParam::null_of(param_type(kind));
  }
}

// The value result column `col` holds for a column of `kind` (read as pg_field_reads asks).
void value_at(ColumnKind kind, const PgResult& r, int i, int col, ColumnValue* v) {
  // Tested first, as a NULL has no bytes for the number readers to decode.
  if (r.null(i, col)) {
    v->kind = ColumnValue::Null;
  } else if (kind == ColumnKind::Integer) {
    v->kind = ColumnValue::Integer;
    v->integer = r.int8(i, col);
  } else if (kind == ColumnKind::Real) {
    v->kind = ColumnValue::Real;
    v->real = r.float8(i, col);
  } else {
    v->kind = ColumnValue::Text;
    // Decimals, dates and times arrive here as text too, because pg_field_reads converts them in
    // the SELECT.
    v->text = r.bytes(i, col);
  }
}

}  // namespace

// The order is fixed by pg_read_quick: the record at `first`, then the three memo columns
// pg_read_memo expects.
const char* const kPgQuickColumns = "record, memo, memo_size, exact_memo";

std::string pg_quoted(const std::string& name) {
  std::string q = "\"";
  // An inner quote is doubled: a"b becomes "a""b".
  for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string pg_column_definitions(const std::vector<Column>& columns) {
  std::string sql;
  for (const Column& c : columns) sql += pg_quoted(c.name) + " " + sql_type(c) + ", ";
  return sql + kMemoColumn + " text, " + kMemoSizeColumn + " integer, " + kRecordColumn +
         " bytea, " + kExactRecordColumn + " bytea, " + kExactMemoColumn + " bytea";
}

std::vector<std::string> pg_written_names(const std::vector<Column>& columns) {
  std::vector<std::string> names;
  for (const Column& c : columns) names.push_back(pg_quoted(c.name));
  for (const char* own :
       {kMemoColumn, kMemoSizeColumn, kExactMemoColumn, kRecordColumn, kExactRecordColumn}) {
    names.emplace_back(own);
  }
  return names;
}

std::vector<std::string> pg_written_values(const std::vector<Column>& columns, int first) {
  std::vector<std::string> values;
  int at = first;
  // With `first` 2, an integer and a decimal give $2 and $3::numeric, and the engine's own columns
  // take $4 to $8.
  for (const Column& c : columns) values.push_back("$" + std::to_string(at++) + cast_of(c.kind));
  // Five, as many as pg_written_names appends; a column added there needs its place here and its
  // value in pg_row_params.
  for (int own = 0; own < 5; ++own) values.push_back("$" + std::to_string(at++));
  return values;
}

void pg_row_params(const PgShape& shape, const Row& row, std::vector<PgParam>* params) {
  const char* data = row.data.data();
  // Declared outside the block because `data` may point into it until the record is packed.
  std::string padded;
  if (row.data.size() < shape.record_size) {  // never from File, which writes whole records
    padded = row.data;
    padded.resize(shape.record_size, ' ');
    data = padded.data();
  }
  bool exact = false;
  for (const Column& c : shape.columns) {
    const ColumnValue v = column_value(c, data);
    // One field that comes back as bytes is enough to keep the whole exact record.
    exact = exact || v.kind == ColumnValue::Bytes;
    params->push_back(param_of(c.kind, v));
  }
  ColumnValue memo, size;
  memo_values(row.memo, &memo, &size);
  // The memo's bytes go to either the text column or exact_memo, the other being NULL; the size is
  // sent in both cases.
  const bool exact_memo = memo.kind == ColumnValue::Bytes;
  params->push_back(exact_memo ? PgParam::null_of(PgParam::kText)
                               : param_of(ColumnKind::Text, memo));
  params->push_back(param_of(ColumnKind::Integer, size));
  params->push_back(exact_memo ? PgParam::bytes(memo.text) : PgParam::null_bytes());
  const std::string packed = pack_record(std::string_view(data, shape.record_size));
  params->push_back(PgParam::bytes(packed));
  params->push_back(exact ? PgParam::bytes(packed) : PgParam::null_bytes());
}

std::string pg_read_memo(const PgShape& shape, const PgResult& r, int i, int first, Row* row) {
  ColumnValue text, size;
  // The text column wins; exact_memo is looked at only when it is NULL.
  if (!r.null(i, first)) {
    text = ColumnValue::of_text(r.bytes(i, first));
  } else if (!r.null(i, first + 2)) {
    text = ColumnValue::of_bytes(r.bytes(i, first + 2));
  }
  if (!r.null(i, first + 1)) size = ColumnValue::of_integer(r.int8(i, first + 1));
  const std::string problem = memo_from(text, size, shape.memo_max, &row->memo);
  return problem.empty() ? "" : std::string("field ") + kMemoColumn + " " + problem;
}

std::string pg_read_quick(const PgShape& shape, const PgResult& r, int i, int first, Row* row,
                          bool* complete) {
  *complete = !r.null(i, first) &&
              unpack_record(std::string_view(PQgetvalue(r.get(), i, first),
                                             static_cast<size_t>(PQgetlength(r.get(), i, first))),
                            shape.record_size, &row->data);
  // Read even when the record is not complete, so that the fallback to pg_read_fields has only
  // row->data left to fill.
  return pg_read_memo(shape, r, i, first + 1, row);
}

std::string pg_field_reads(const std::vector<Column>& columns) {
  std::string list;
  for (const Column& c : columns) {
    const std::string name = pg_quoted(c.name);
    // Results come in binary, so these types are asked for as text, in a form set_column can take;
    // a NULL stays NULL through the conversion.
    switch (c.kind) {
      case ColumnKind::Decimal:
        list += name + "::text";
        break;
      case ColumnKind::Date:
        list += "to_char(" + name + ", 'YYYY-MM-DD')";
        break;
      case ColumnKind::Time:
        list += "to_char(" + name + ", 'HH24:MI:SS.FF2')";
        break;
      default:
        list += name;
    }
    list += ", ";
  }
  // Last, so that pg_read_fields finds it right after the fields: with three fields from column 1
  // on, at column 4.
  return list + kExactRecordColumn;
}

std::string pg_read_fields(const PgShape& shape, const PgResult& r, int i, int first, Row* row) {
  // Starts from blanks and fills field by field, so after a returned problem row->data is only
  // partly set and must not be used.
  row->data.assign(shape.record_size, ' ');
  const int exact_at = first + static_cast<int>(shape.columns.size());
  std::string exact;
  // A NULL leaves `exact` empty, which means below that there is nothing to fall back on; one that
  // does not unpack fails the read even if no field needs it.
  if (!r.null(i, exact_at) && !unpack_record(r.bytes(i, exact_at), shape.record_size, &exact)) {
    return std::string("field ") + kExactRecordColumn + " holds no record of " +
           std::to_string(shape.record_size) + " bytes";
  }
  ColumnValue v;
  int at = first;
  for (const Column& c : shape.columns) {
    value_at(c.kind, r, i, at++, &v);
    // A NULL where the exact record holds what no column of its type can: the field's bytes.
    if (v.kind == ColumnValue::Null && !exact.empty()) {
      ColumnValue kept = column_value(c, exact.data());
      // Taken only when the kept field is bytes. Had it been an ordinary value, the write would
      // have put it in the column, so the NULL there is a later change and stands.
      if (kept.kind == ColumnValue::Bytes) v = std::move(kept);
    }
    const std::string problem = set_column(c, v, row->data.data());
    if (!problem.empty()) return "field " + c.name + " " + problem;
  }
  return "";
}

}  // namespace rt
