// The SQLite engine: one database file per data file, the record number as rowid, one image
// column per key with an index on (image, n) where n repeats the record number, so that a seek
// to a key value and record pointer is one index search.
#include "platform/store/sqlite_engine.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/store/file.h"
#include "platform/store/lock_file.h"
#include "platform/store/sqlite_maintenance.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// 1: each record one BLOB of its bytes and one of its memo; 2: each field a column of its own,
// the packed record last; 3: the packed record and the memo at the head of the row, so that a
// read finds what it takes without walking the field columns.
constexpr int kFormat = 3;
// The first format with a column per field; an older one keeps each record as one BLOB.
constexpr int kFirstColumnsFormat = 2;
constexpr int kBusyMillis = 10000;

std::string lock_path(const std::string& path) { return path + ".LCK"; }

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string folder_of(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// True when the write-ahead journal beside `path` holds changes not yet in the file.
bool has_journal(const std::string& path) {
  struct stat st;
  return ::stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// The journal files SQLite keeps beside a database; a stale one must never meet another file.
void remove_journals(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

void remove_beside(const std::string& path) {
  ::unlink(path.c_str());
  remove_journals(path);
}

std::string key_column(size_t i) {
  std::string name(1, 'k');
  return name.append(std::to_string(i));
}

// The index of key `i`: its image, then the record number, so that equal images keep their order.
std::string key_index_name(size_t i) { return "x" + key_column(i); }
std::string key_index_sql(size_t i) {
  return "CREATE INDEX IF NOT EXISTS " + key_index_name(i) + " ON rec(" + key_column(i) + ", n);";
}

// An SQL identifier: field names may be key words ("group", "select").
std::string quoted(const std::string& name) {
  std::string q = "\"";
  for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

const char* sql_type(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
      return "INTEGER";
    case ColumnKind::Real:
      return "REAL";
    default:
      return "TEXT";  // decimals, dates and times too: their text is their exact value
  }
}

// The field columns, the memo and its length: what rows are decoded from.
std::string data_columns(const std::vector<Column>& columns) {
  std::string list;
  for (const Column& c : columns) list += quoted(c.name) + ", ";
  return list + kMemoColumn + ", " + kMemoSizeColumn;
}

// What a write sets: the data columns, then the packed record.
std::string written_columns(const std::vector<Column>& columns) {
  return data_columns(columns) + ", " + kRecordColumn;
}

// What a read of a row takes (after its number and image): the packed record, the memo and its
// length. A row whose packed record is missing or does not fit is read from its field columns.
const std::string kReadColumns =
    std::string(kRecordColumn) + ", " + kMemoColumn + ", " + kMemoSizeColumn;

// The schema of a table with `spec`'s keys and columns, and its view.
std::string schema_sql(const TableSpec& spec) {
  std::string sql =
      "CREATE TABLE meta(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
      "CREATE TABLE free(recno INTEGER PRIMARY KEY);"
      "CREATE TABLE rec(recno INTEGER PRIMARY KEY, n INTEGER NOT NULL, ";
  // SQLite reaches a column by walking the row's header up to it: what every read takes first.
  sql += std::string(kRecordColumn) + " BLOB, " + kMemoColumn + " TEXT, " + kMemoSizeColumn +
         " INTEGER";
  for (const Column& c : spec.columns) sql += ", " + quoted(c.name) + " " + sql_type(c.kind);
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) sql += ", " + key_column(i) + " BLOB";
  sql += ");";
  // The packed record is the quick way to read a row, kept only while it is the columns' own:
  // another program that changes a row and not the packed record makes the row read from its
  // columns from then on (this program writes both at once).
  sql += std::string("CREATE TRIGGER columns_changed AFTER UPDATE ON rec WHEN new.") +
         kRecordColumn + " IS old." + kRecordColumn + " AND old." + kRecordColumn +
         " IS NOT NULL BEGIN UPDATE rec SET " + kRecordColumn +
         " = NULL WHERE recno = new.recno; END;";
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) {
    std::string k = key_column(i);
    sql += key_index_sql(i);
    if (spec.unique[i]) sql += "CREATE UNIQUE INDEX u" + k + " ON rec(" + k + ");";
  }
  if (!spec.view.empty()) {
    sql += "CREATE VIEW " + quoted(spec.view) + " AS SELECT recno";
    for (const Column& c : spec.columns) sql += ", " + quoted(c.name);
    if (spec.memo_max > 0) sql += std::string(", ") + kMemoColumn;
    sql += " FROM rec;";
  }
  return sql;
}

// The insert of a record: ?1 number, ?2... the data columns, then the key images.
std::string insert_sql(const std::vector<Column>& columns, size_t keys) {
  std::string sql = "INSERT INTO rec(recno, n, " + written_columns(columns);
  for (size_t i = 0; i < keys; ++i) sql += ", " + key_column(i);
  sql += ") VALUES(?1, ?1";
  for (size_t i = 0; i < columns.size() + 3 + keys; ++i) sql += ", ?" + std::to_string(2 + i);
  return sql + ")";
}

// Keys written by an update, as bits: key i is bit i. Keys past the last bit are always written.
using KeyMask = uint64_t;
constexpr size_t kMaskedKeys = 64;
bool in_mask(KeyMask mask, size_t key) { return key >= kMaskedKeys || (mask >> key & 1) != 0; }

// The rewrite of record ?1: ?2... the data columns, then one parameter per key with its image.
// The keys in `written` are set (an image written again, even unchanged, rewrites its index
// entries); each other key is left alone, and the row is rewritten only where it already holds
// that key's image. The row is found by its number alone (NOT INDEXED: never through the index
// of a key it compares).
std::string update_sql(const std::vector<Column>& columns, size_t keys, KeyMask written) {
  std::string sql = "UPDATE rec NOT INDEXED SET ";
  int at = 2;
  for (const Column& c : columns) sql += quoted(c.name) + " = ?" + std::to_string(at++) + ", ";
  sql += std::string(kMemoColumn) + " = ?" + std::to_string(at++) + ", ";
  sql += std::string(kMemoSizeColumn) + " = ?" + std::to_string(at++) + ", ";
  sql += std::string(kRecordColumn) + " = ?" + std::to_string(at++);
  std::string where = " WHERE recno = ?1";
  for (size_t i = 0; i < keys; ++i, ++at) {
    const std::string image = "?" + std::to_string(at);
    if (in_mask(written, i)) {
      sql += ", " + key_column(i) + " = " + image;
    } else {
      where += " AND " + key_column(i) + " IS " + image;
    }
  }
  return sql + where;
}

// The stored key images of record ?1.
std::string stored_images_sql(size_t keys) {
  std::string sql = "SELECT ";
  for (size_t i = 0; i < keys; ++i) sql += (i ? ", " : "") + key_column(i);
  return sql + " FROM rec WHERE recno = ?1";
}

std::string joined_signatures(const TableSpec& spec) {
  std::string s;
  for (const std::string& k : spec.key_signatures) s += k + "\n";
  return s;
}

// The columns a new table of `spec` stores: a record that declares no fields is kept as one text
// column (with its bytes where they are no text).
TableSpec with_columns(TableSpec spec) {
  if (spec.columns.empty()) spec.columns = record_columns({}, spec.record_size);
  return spec;
}

// One connection with its cached statements.
class Db {
 public:
  // `shown` is the data file its messages name, when this is a file built to replace it.
  explicit Db(std::string path, std::string shown = "")
      : path_(std::move(path)), shown_(shown.empty() ? path_ : std::move(shown)) {}
  ~Db() { close(); }

  int open(int flags) { return open_as(path_, flags); }
  // Opens the file for reading as it stands: no journal, no shared memory, no locks.
  int open_immutable() {
    std::string uri = "file:";
    for (char c : path_) {
      static const char kHex[] = "0123456789ABCDEF";
      if (c == '%' || c == '?' || c == '#') {
        uri += {'%', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
      } else {
        uri += c;
      }
    }
    return open_as(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  void close() {
    for (auto& [sql, st] : cache_) sqlite3_finalize(st);
    cache_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  sqlite3* handle() { return db_; }
  const std::string& path() const { return path_; }
  const std::string& shown() const { return shown_; }

  int exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }
  // Runs `sql`, one statement that gives no rows, prepared once for the connection's life
  // rather than parsed at every use (the BEGIN and COMMIT of each committed write).
  int run(const std::string& sql) {
    sqlite3_stmt* st = stmt(sql);
    if (!st) return sqlite3_errcode(db_);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
  // A prepared, reset statement for `sql`, kept for the connection's life; nullptr on error.
  sqlite3_stmt* stmt(const std::string& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) {
      sqlite3_reset(it->second);
      sqlite3_clear_bindings(it->second);
      return it->second;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK) {
      return nullptr;
    }
    cache_.emplace(sql, st);
    return st;
  }

  // A status for SQLite result `rc` on this file, with SQLite's message and the system error
  // beneath it while they are still those of `rc`.
  Status fail(int rc) const {
    if (!db_ || sqlite3_errcode(db_) != rc) return sqlite_status(shown_, rc);
    const int primary = rc & 0xFF;
    const bool system = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    return sqlite_status(shown_, rc, system ? sqlite3_system_errno(db_) : 0, sqlite3_errmsg(db_));
  }

 private:
  int open_as(const std::string& name, int flags) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMillis);
    // The trigger that marks a row's packed record stale is for other programs: this one writes
    // the record and its columns together, and a put of the same record (or of the memo alone)
    // would lose the packed record to it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    // FULL: a committed write survives a power cut too, not only a crash of the program.
    // Statement journals stay in memory: on disk they cost a batch more than its own writes.
    return exec("PRAGMA synchronous=FULL; PRAGMA cell_size_check=ON; PRAGMA temp_store=MEMORY;");
  }

  std::string path_;
  std::string shown_;
  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> cache_;
};

void bind_blob(sqlite3_stmt* st, int i, const std::string& s) {
  sqlite3_bind_blob(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

std::string column_blob(sqlite3_stmt* st, int i) {
  const void* p = sqlite3_column_blob(st, i);
  return p ? std::string(static_cast<const char*>(p), sqlite3_column_bytes(st, i)) : std::string();
}

// Binds `v`, which must stay as it is until the statement has been stepped.
void bind_value(sqlite3_stmt* st, int i, const ColumnValue& v) {
  switch (v.kind) {
    case ColumnValue::Integer:
      sqlite3_bind_int64(st, i, v.integer);
      break;
    case ColumnValue::Real:
      sqlite3_bind_double(st, i, v.real);
      break;
    case ColumnValue::Text:
      sqlite3_bind_text(st, i, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
      break;
    case ColumnValue::Bytes:
      sqlite3_bind_blob(st, i, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
      break;
    default:
      sqlite3_bind_null(st, i);
  }
}

// Reads result column `i` into `v`, reusing its text's room.
void read_value(sqlite3_stmt* st, int i, ColumnValue* v) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
      v->kind = ColumnValue::Integer;
      v->integer = sqlite3_column_int64(st, i);
      break;
    case SQLITE_FLOAT:
      v->kind = ColumnValue::Real;
      v->real = sqlite3_column_double(st, i);
      break;
    case SQLITE_TEXT:
      v->kind = ColumnValue::Text;
      v->text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                     sqlite3_column_bytes(st, i));
      break;
    case SQLITE_BLOB: {
      v->kind = ColumnValue::Bytes;
      const void* p = sqlite3_column_blob(st, i);
      v->text.assign(p ? static_cast<const char*>(p) : "", sqlite3_column_bytes(st, i));
      break;
    }
    default:
      v->kind = ColumnValue::Null;
  }
}

// Binds the written columns of `row` in `columns`' form from parameter `first` on, their values
// kept in `values` until the statement is stepped; the next free parameter.
int bind_data(sqlite3_stmt* st, int first, const std::vector<Column>& columns, const Row& row,
              uint32_t record_size, std::vector<ColumnValue>* values) {
  const char* data = row.data.data();
  std::string padded;
  if (row.data.size() < record_size) {  // never from File, which writes whole records
    padded = row.data;
    padded.resize(record_size, ' ');
    data = padded.data();
  }
  values->resize(columns.size() + 3);
  for (size_t i = 0; i < columns.size(); ++i) read_column(columns[i], data, &(*values)[i]);
  memo_values(row.memo, &(*values)[columns.size()], &(*values)[columns.size() + 1]);
  ColumnValue& packed = (*values)[columns.size() + 2];
  packed.kind = ColumnValue::Bytes;
  pack_record(std::string_view(data, record_size), &packed.text);
  int at = first;
  for (const ColumnValue& v : *values) bind_value(st, at++, v);
  return at;
}

// Binds `keys` images from parameter `first` on; a key missing from `images` or left out is NULL.
// The images must stay as they are until the statement has been stepped.
void bind_images(sqlite3_stmt* st, int first, size_t keys, const Images& images) {
  for (size_t i = 0; i < keys; ++i) {
    if (i < images.size() && images[i]) {
      const std::string& image = *images[i];
      sqlite3_bind_blob(st, first + static_cast<int>(i), image.data(),
                        static_cast<int>(image.size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_null(st, first + static_cast<int>(i));
    }
  }
}

// How rows of a table are read back into record bytes: its columns and sizes.
struct RowShape {
  std::vector<Column> columns;
  uint32_t record_size = 0;
  uint32_t memo_max = 0;
};

// Values read, reused: their text keeps its room between reads.
thread_local ColumnValue value_read, size_read;

// Reads the field columns from result column `first` on into `row`'s bytes; what is wrong with
// a value that no record can hold ("field lastname holds ..."), "" when all is well.
std::string read_fields(sqlite3_stmt* st, int first, const RowShape& shape, Row* row) {
  row->data.assign(shape.record_size, ' ');
  int at = first;
  for (const Column& c : shape.columns) {
    read_value(st, at++, &value_read);
    std::string problem = set_column(c, value_read, row->data.data());
    if (!problem.empty()) return "field " + c.name + " " + problem;
  }
  return "";
}

// Reads the memo and its length from result columns `first` and `first + 1` into `row`.
std::string read_memo(sqlite3_stmt* st, int first, const RowShape& shape, Row* row) {
  if (sqlite3_column_type(st, first) == SQLITE_NULL &&
      sqlite3_column_type(st, first + 1) == SQLITE_NULL) {
    row->memo.clear();  // most rows have none
    return "";
  }
  read_value(st, first, &value_read);
  read_value(st, first + 1, &size_read);
  std::string problem = memo_from(value_read, size_read, shape.memo_max, &row->memo);
  return problem.empty() ? "" : std::string("field ") + kMemoColumn + " " + problem;
}

// Reads meta value `k` as an integer; -1 when absent.
int64_t meta_int(Db& db, const char* k, int* rc) {
  sqlite3_stmt* st = db.stmt("SELECT v FROM meta WHERE k = ?1");
  if (!st) {
    *rc = sqlite3_errcode(db.handle());
    return -1;
  }
  sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
  int r = sqlite3_step(st);
  int64_t v = r == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  *rc = (r == SQLITE_ROW || r == SQLITE_DONE) ? SQLITE_OK : r;
  sqlite3_reset(st);
  return v;
}

int set_meta(Db& db, const char* k, int64_t v) {
  sqlite3_stmt* st = db.stmt("INSERT OR REPLACE INTO meta(k, v) VALUES(?1, ?2)");
  if (!st) return sqlite3_errcode(db.handle());
  sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
  sqlite3_bind_int64(st, 2, v);
  int r = sqlite3_step(st);
  sqlite3_reset(st);
  return r == SQLITE_DONE ? SQLITE_OK : r;
}

// Reads meta text `k`; "" when absent.
std::string meta_text(Db& db, const char* k, int* rc) {
  sqlite3_stmt* st = db.stmt("SELECT v FROM meta WHERE k = ?1");
  if (!st) {
    *rc = sqlite3_errcode(db.handle());
    return "";
  }
  sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
  int r = sqlite3_step(st);
  const auto* text = r == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
  std::string v = text ? reinterpret_cast<const char*>(text) : "";
  *rc = (r == SQLITE_ROW || r == SQLITE_DONE) ? SQLITE_OK : r;
  sqlite3_reset(st);
  return v;
}

int set_meta_text(Db& db, const char* k, const std::string& v) {
  sqlite3_stmt* st = db.stmt("INSERT OR REPLACE INTO meta(k, v) VALUES(?1, ?2)");
  if (!st) return sqlite3_errcode(db.handle());
  sqlite3_bind_text(st, 1, k, -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, v.c_str(), -1, SQLITE_TRANSIENT);
  int r = sqlite3_step(st);
  sqlite3_reset(st);
  return r == SQLITE_DONE ? SQLITE_OK : r;
}

// What of a table's form, besides its format, must match its spec: its columns and its view.
std::string form_of(const TableSpec& spec) {
  return columns_text(spec.columns) + "view " + spec.view + "\n";
}

// Creates the schema and meta of an empty table in `db`; an SQLite result.
int init_table(Db& db, const TableSpec& spec) {
  int rc = db.exec("PRAGMA journal_mode=WAL;");
  if (rc != SQLITE_OK) return rc;
  rc = db.exec("BEGIN;" + schema_sql(spec));
  if (rc != SQLITE_OK) return rc;
  if ((rc = set_meta_text(db, "keys", joined_signatures(spec))) != SQLITE_OK) return rc;
  if ((rc = set_meta_text(db, "columns", columns_text(spec.columns))) != SQLITE_OK) return rc;
  if ((rc = set_meta_text(db, "form", form_of(spec))) != SQLITE_OK) return rc;
  for (auto [k, v] : {std::pair<const char*, int64_t>{"format", kFormat},
                      {"record_size", spec.record_size},
                      {"memo_max", spec.memo_max},
                      {"next", 1},
                      {"count", 0},
                      {"damaged", 0}}) {
    if ((rc = set_meta(db, k, v)) != SQLITE_OK) return rc;
  }
  return db.exec("COMMIT;");
}

// The form a table was stored in, read from its meta: its format and how its rows are read.
struct StoredForm {
  int64_t format = 0;
  RowShape shape;
};

int read_form(Db& db, StoredForm* form) {
  int rc;
  form->format = meta_int(db, "format", &rc);
  if (rc != SQLITE_OK || form->format < kFirstColumnsFormat || form->format > kFormat) return rc;
  const int64_t size = meta_int(db, "record_size", &rc);
  if (rc != SQLITE_OK) return rc;
  const int64_t memo_max = meta_int(db, "memo_max", &rc);
  if (rc != SQLITE_OK) return rc;
  const std::string columns = meta_text(db, "columns", &rc);
  if (rc != SQLITE_OK) return rc;
  if (size < 0 || !parse_columns(columns, static_cast<uint32_t>(size), &form->shape.columns)) {
    return SQLITE_CORRUPT;
  }
  form->shape.record_size = static_cast<uint32_t>(size);
  form->shape.memo_max = memo_max < 0 ? 0 : static_cast<uint32_t>(memo_max);
  return SQLITE_OK;
}

class SqliteTable : public Table {
 public:
  SqliteTable(const std::string& path, size_t keys)
      : db_(path), keys_(keys), stored_images_sql_(stored_images_sql(keys)) {}

  Status open(const TableSpec& spec, bool exclusive) {
    const std::string& path = db_.path();
    Status s = locks_.open(lock_path(path), exclusive);
    if (!s.ok()) return s;
    std::string sigs;
    int rc = db_.open(SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK) rc = read_signatures(&sigs);
    if (((rc & 0xFF) == SQLITE_READONLY || (rc & 0xFF) == SQLITE_CANTOPEN) &&
        !writable(folder_of(path))) {
      // SQLite reads a shared file through a memory file beside it, which it cannot make in a
      // folder that may only be read. Without a journal the file is complete as it stands.
      if (has_journal(path)) {
        return {kStoreError, path +
                                 ": changes wait in its journal, which only a station allowed "
                                 "to write the folder can finish"};
      }
      db_.close();
      rc = db_.open_immutable();
      if (rc == SQLITE_OK) rc = read_signatures(&sigs);
    }
    if (rc != SQLITE_OK) return db_.fail(rc);
    if (locks_.read_only() || sqlite3_db_readonly(db_.handle(), "main") == 1) {
      read_only_ = !writable(folder_of(path)) ? folder_of(path)
                   : !writable(path)          ? path
                                              : lock_path(path);
      if (exclusive) return {kCannotSave, cannot_save_text(read_only_)};
    }
    int64_t size = meta_int(db_, "record_size", &rc);
    if (rc != SQLITE_OK) return db_.fail(rc);
    if (size >= 0 && size != spec.record_size) {
      return {kStoreError, db_.path() + ": holds records of " + std::to_string(size) +
                               " bytes, not " + std::to_string(spec.record_size)};
    }
    int64_t damaged = meta_int(db_, "damaged", &rc);
    if (rc != SQLITE_OK) return db_.fail(rc);
    // A table of an earlier build, or with other columns than its fields declare, is converted
    // by the rebuild. Rows are read and written in the form stored with the table, so that a
    // station whose record declares no fields stores the same columns.
    StoredForm stored;
    rc = read_form(db_, &stored);
    if (rc != SQLITE_OK && rc != SQLITE_CORRUPT) return db_.fail(rc);
    const std::string form = stored.format == kFormat ? meta_text(db_, "form", &rc) : "";
    if (rc != SQLITE_OK) return db_.fail(rc);
    if (sigs != joined_signatures(spec) || damaged > 0 || size < 0 || stored.format != kFormat ||
        stored.shape.columns.empty() || (!spec.columns.empty() && form != form_of(spec))) {
      return {kRebuildKeys, standard_error_text(kRebuildKeys)};
    }
    shape_ = std::move(stored.shape);
    insert_sql_ = insert_sql(shape_.columns, keys_);
    get_sql_ = "SELECT recno, NULL, " + kReadColumns + " FROM rec WHERE recno = ?1";
    fields_sql_ = "SELECT " + data_columns(shape_.columns) + " FROM rec WHERE recno = ?1";
    mend_keys();
    return {};
  }

  Status find(const Bound& b, bool forward, bool data, Row* row) override {
    sqlite3_stmt* st = find_statement(b, forward, data, 1);
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    return step_row(st, data, kRecordNotAvailable, row);
  }

  Status find_many(const Bound& b, bool forward, bool data, uint32_t limit,
                   std::vector<Row>* rows) override {
    sqlite3_stmt* st = find_statement(b, forward, data, limit);
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    rows->clear();
    int rc;
    Status bad;
    while (bad.ok() && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      bad = read_row(st, data, &rows->emplace_back());
    }
    sqlite3_reset(st);
    if (!bad.ok()) return bad;
    if (rc != SQLITE_DONE) return on_error(rc);
    if (rows->empty()) return {kRecordNotAvailable, standard_error_text(kRecordNotAvailable)};
    return {};
  }

  Status get(uint32_t recno, Row* row) override {
    sqlite3_stmt* st = db_.stmt(get_sql_);
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    sqlite3_bind_int64(st, 1, recno);
    return step_row(st, true, kRecordNotFound, row);
  }

  Status get_by_image(int key, const std::string& image, Row* row) override {
    std::string k = key_column(key);
    sqlite3_stmt* st = db_.stmt("SELECT recno, " + k + ", " + kReadColumns + " FROM rec WHERE " +
                                k + " = ?1 ORDER BY " + k + ", n LIMIT 1");
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    bind_blob(st, 1, image);
    return step_row(st, true, kRecordNotFound, row);
  }

  Status count_before(int key, const std::string& image, uint32_t recno, uint32_t* count) override {
    std::string sql =
        key < 0 ? "SELECT count(*) FROM rec WHERE recno < ?2"
                : "SELECT count(*) FROM rec WHERE (" + key_column(key) + ", n) < (?1, ?2)";
    sqlite3_stmt* st = db_.stmt(sql);
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    if (key >= 0) bind_blob(st, 1, image);
    sqlite3_bind_int64(st, 2, recno);
    return step_count(st, count);
  }

  Status duplicate(int key, const std::string& image, uint32_t except, bool* dup) override {
    std::string k = key_column(key);
    sqlite3_stmt* st = db_.stmt("SELECT recno FROM rec WHERE " + k + " = ?1 AND n != ?2 LIMIT 1");
    if (!st) return db_.fail(sqlite3_errcode(db_.handle()));
    bind_blob(st, 1, image);
    sqlite3_bind_int64(st, 2, except);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return on_error(rc);
    *dup = rc == SQLITE_ROW;
    return {};
  }

  Status count(uint32_t* count) override {
    int rc;
    int64_t n = meta_int(db_, "count", &rc);
    if (rc != SQLITE_OK) return on_error(rc);
    n += batch_count_;
    *count = n < 0 ? 0 : static_cast<uint32_t>(n);
    return {};
  }

  Status insert(const Row& row, const Images& images, bool reuse, uint32_t* recno) override {
    return write([&]() -> int {
      int rc;
      uint32_t number = 0;
      bool from_free = false;
      if (reuse) {
        sqlite3_stmt* st =
            db_.stmt("SELECT recno FROM free WHERE recno > 0 ORDER BY recno LIMIT 1");
        if (!st) return sqlite3_errcode(db_.handle());
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
          number = static_cast<uint32_t>(sqlite3_column_int64(st, 0));
          from_free = true;
        }
        sqlite3_reset(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
      }
      int64_t next = next_number(&rc);
      if (rc != SQLITE_OK) return rc;
      if (!from_free) number = static_cast<uint32_t>(next < 1 ? 1 : next);
      if ((rc = put_row(number, row, images)) != SQLITE_OK) return rc;
      if (from_free) {
        if ((rc = free_op("DELETE FROM free WHERE recno = ?1", number)) != SQLITE_OK) return rc;
      } else if ((rc = set_next(number + 1)) != SQLITE_OK) {
        return rc;
      }
      if ((rc = add_count(1)) != SQLITE_OK) return rc;
      *recno = number;
      return SQLITE_OK;
    });
  }

  Status update(const Row& row, const Images& images, const std::vector<bool>& kept) override {
    return write([&]() -> int {
      // First as the caller believes: the keys it kept are left alone where the row still holds
      // their images. Without a belief, or when the row is gone or another station has moved
      // one of those keys, the keys written are those whose stored image differs.
      KeyMask written = 0;
      bool believed = false;
      for (size_t i = 0; i < keys_ && i < kMaskedKeys; ++i) {
        if (i < kept.size() && kept[i]) {
          believed = true;
        } else {
          written |= KeyMask{1} << i;
        }
      }
      if (believed || keys_ == 0) {
        const int rc = rewrite(row, images, written);
        if (rc != kGone || !believed) return rc;
      }
      const int rc = stored_changes(row.recno, images, &written);
      return rc == SQLITE_OK ? rewrite(row, images, written) : rc;
    });
  }

  Status erase(uint32_t recno, bool reuse) override {
    return write([&]() -> int {
      int rc = free_op("DELETE FROM rec WHERE recno = ?1", recno);
      if (rc != SQLITE_OK) return rc;
      if (sqlite3_changes(db_.handle()) != 1) return kGone;
      if (reuse &&
          (rc = free_op("INSERT OR IGNORE INTO free(recno) VALUES(?1)", recno)) != SQLITE_OK) {
        return rc;
      }
      return add_count(-1);
    });
  }

  Status restore(uint32_t recno, const std::optional<Row>& row, const Images& images) override {
    // It works on meta itself (within its own savepoint): a batch's numbers go there first.
    if (const int rc = flush_batch_meta(); rc != SQLITE_OK) {
      leave_batch();
      return settled(roll_back(rc, "ROLLBACK;"));
    }
    return write(
        [&]() -> int {
          int rc = free_op("DELETE FROM rec WHERE recno = ?1", recno);
          if (rc != SQLITE_OK) return rc;
          int delta = -sqlite3_changes(db_.handle());
          if (row) {
            if ((rc = put_row(recno, *row, images)) != SQLITE_OK) return rc;
            if ((rc = free_op("DELETE FROM free WHERE recno = ?1", recno)) != SQLITE_OK) return rc;
            int64_t next = meta_int(db_, "next", &rc);
            if (rc != SQLITE_OK) return rc;
            if (next <= recno && (rc = set_meta(db_, "next", int64_t{recno} + 1)) != SQLITE_OK) {
              return rc;
            }
            ++delta;
          } else if (delta != 0 && (rc = free_op("INSERT OR IGNORE INTO free(recno) VALUES(?1)",
                                                 recno)) != SQLITE_OK) {
            return rc;
          }
          return delta ? add_count(delta) : SQLITE_OK;
        },
        true);
  }

  Status begin_batch(uint32_t step, uint32_t expected) override {
    if (read_only()) return refused();
    if (batch_step_) return {};
    int rc = db_.exec(kBatchCache);
    if (rc == SQLITE_OK && expected > 0) rc = take_keys_down(expected);
    if (rc == SQLITE_OK) rc = db_.exec("BEGIN IMMEDIATE;");
    if (rc != SQLITE_OK) return settled(roll_back(rc, ""));
    batch_step_ = step ? step : 1;
    batch_done_ = 0;
    return {};
  }

  Status end_batch() override {
    if (!batch_step_) return {};
    int rc = flush_batch_meta();
    // The keys go back in the batch's last step: a failure takes that step back and leaves
    // the ones committed before, which read right without them.
    if (rc == SQLITE_OK && keys_down_) rc = put_keys_back();
    leave_batch();
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT;");
    return settled(rc == SQLITE_OK ? Status{} : roll_back(rc, "ROLLBACK;"));
  }

  Status cancel_batch() override {
    if (!batch_step_) return {};
    leave_batch();
    int rc = db_.exec("ROLLBACK;");
    return settled(rc == SQLITE_OK ? Status{} : on_error(rc));
  }

  bool read_only() const override { return !read_only_.empty(); }

  Status try_hold(uint32_t recno) override { return locks_.try_hold(recno); }
  void release_hold(uint32_t recno) override { locks_.release(recno); }
  bool held_elsewhere(uint32_t recno) override { return locks_.held_elsewhere(recno); }

  ~SqliteTable() override {
    if (batch_step_) end_batch();
  }

 private:
  static constexpr int kGone = -35;  // a write found no such record
  // A batch touches index pages all over a large file: a big page cache (in KiB) keeps them
  // between its commits. Outside batches the default.
  static constexpr const char* kBatchCache = "PRAGMA cache_size=-131072;";
  static constexpr const char* kDefaultCache = "PRAGMA cache_size=-2000;";

  // The bound search for find(): one index (or record number) search in the order's direction.
  sqlite3_stmt* find_statement(const Bound& b, bool forward, bool data, uint32_t limit) {
    // Each shape's statement is found by a small number, not by building its text each time.
    const int mode = b.unbounded ? 0 : b.inclusive ? 1 : 2;
    const int shape = (((b.key + 1) * 2 + forward) * 3 + mode) * 2 + data;
    sqlite3_stmt*& cached = shapes_[shape];
    if (cached) {
      sqlite3_reset(cached);
      sqlite3_clear_bindings(cached);
    } else {
      cached = prepare_find(b, forward, data);
      if (!cached) return nullptr;
    }
    sqlite3_stmt* st = cached;
    if (!b.unbounded) {
      if (b.key >= 0) bind_blob(st, 1, b.image);
      sqlite3_bind_int64(st, 2, b.recno);
    } else if (b.key < 0) {
      sqlite3_bind_int64(st, 2, forward ? 0 : INT64_MAX);
    }
    sqlite3_bind_int64(st, 3, limit);
    return st;
  }

  sqlite3_stmt* prepare_find(const Bound& b, bool forward, bool data) {
    std::string sql = "SELECT recno, ";
    sql += b.key < 0 ? "NULL" : key_column(b.key);
    sql += data ? ", " + kReadColumns : "";
    sql += " FROM rec";
    const char* op = forward ? (b.inclusive ? ">=" : ">") : (b.inclusive ? "<=" : "<");
    const char* dir = forward ? "" : " DESC";
    if (b.key < 0) {
      // Record order from an end is still a search: from number 0 up, or from the top down.
      if (b.unbounded) op = forward ? ">=" : "<=";
      sql += std::string(" WHERE recno ") + op + " ?2";
      sql += std::string(" ORDER BY recno") + dir;
    } else {
      std::string k = key_column(b.key);
      if (b.unbounded) {
        sql += " WHERE " + k + " IS NOT NULL";
      } else {
        sql += " WHERE (" + k + ", n) " + op + " (?1, ?2)";
      }
      sql += " ORDER BY " + k + dir + ", n" + dir;
    }
    sql += " LIMIT ?3";
    return db_.stmt(sql);
  }

  Status refused() const { return {kCannotSave, cannot_save_text(read_only_)}; }

  // The signatures of the keys the table was made with.
  int read_signatures(std::string* sigs) {
    sqlite3_stmt* st = db_.stmt("SELECT v FROM meta WHERE k = 'keys'");
    if (!st) return sqlite3_errcode(db_.handle());
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) *sigs = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_reset(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // One write: committed on its own, or part of the open batch. In a batch a failed statement
  // leaves nothing (SQLite takes back a failed statement) and the record is reported; a body
  // that fails after it has changed rows takes back the batch's uncommitted writes and ends the
  // batch, so that nothing half-written is kept. A body that can fail on a key (a constraint)
  // after changing rows asks for a savepoint of its own.
  template <typename Fn>
  Status write(Fn body, bool savepoint = false) {
    return settled(write_once(body, savepoint));
  }
  template <typename Fn>
  Status write_once(Fn body, bool savepoint) {
    if (read_only()) return refused();
    const bool batched = batch_step_ > 0;
    const bool own_savepoint = batched && savepoint;
    int rc = batched ? (own_savepoint ? db_.exec("SAVEPOINT w;") : SQLITE_OK)
                     : db_.run("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return on_error(rc);
    const int64_t changes_before = sqlite3_total_changes64(db_.handle());
    rc = body();
    if (rc != SQLITE_OK) {
      const char* undo = own_savepoint ? "ROLLBACK TO w; RELEASE w;" : "ROLLBACK;";
      if (batched && !own_savepoint) {
        if (sqlite3_total_changes64(db_.handle()) == changes_before) {
          undo = "";  // nothing of this record was written
        } else {
          leave_batch();
        }
      }
      // SQLite may have ended the transaction itself (a full disk, an I/O error).
      if (batched && sqlite3_get_autocommit(db_.handle())) leave_batch();
      if (rc == kGone) {
        db_.exec(undo);
        return {kRecordNotFound, standard_error_text(kRecordNotFound)};
      }
      return roll_back(rc, undo);
    }
    if (!batched) {
      rc = db_.run("COMMIT");
      return rc == SQLITE_OK ? Status{} : roll_back(rc, "ROLLBACK;");
    }
    if (own_savepoint) db_.exec("RELEASE w;");
    if (++batch_done_ >= batch_step_) {
      batch_done_ = 0;
      rc = flush_batch_meta();
      if (rc == SQLITE_OK) rc = db_.exec("COMMIT; BEGIN IMMEDIATE;");
      if (rc != SQLITE_OK) {
        leave_batch();
        return roll_back(rc, "ROLLBACK;");
      }
    }
    return {};
  }

  // Keys built in bulk. A batch that will add at least as many records as the file holds (and
  // kBulkKeys at the least) drops the key indexes (image, n) in a step of their own, which marks
  // them down in meta; the unique indexes stay, so a duplicate is still refused. Its last step
  // builds them again with CREATE INDEX, one sort each, instead of an index insert per record
  // and key all over the file. Meanwhile reads by key scan the table: slow, but right.
  // The station holds the lock file's batch lock while its keys are down; a station that opens
  // the file and finds them down with nobody holding that lock puts them back (the batch died).
  // The indexes are made again from the table's keys, never from text kept in the file.
  static constexpr uint32_t kBulkKeys = 1000;
  static constexpr const char* kKeysDown = "keys_down";

  int take_keys_down(uint32_t expected) {
    int rc;
    const int64_t records = meta_int(db_, "count", &rc);
    if (rc != SQLITE_OK || expected < kBulkKeys || expected < records || keys_ == 0) return rc;
    if (!locks_.lock_batch()) return SQLITE_OK;  // another station's batch has them
    keys_down_ = true;
    if ((rc = db_.exec("BEGIN IMMEDIATE;")) != SQLITE_OK) return rc;
    for (size_t i = 0; rc == SQLITE_OK && i < keys_; ++i) {
      rc = db_.exec("DROP INDEX IF EXISTS " + key_index_name(i) + ";");
    }
    if (rc == SQLITE_OK) rc = set_meta(db_, kKeysDown, 1);
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT;");
    if (rc != SQLITE_OK) db_.exec("ROLLBACK;");
    return rc;
  }

  // Builds the key indexes marked down again and forgets the mark, within the transaction open.
  int put_keys_back() {
    int rc;
    if (meta_int(db_, kKeysDown, &rc) <= 0 || rc != SQLITE_OK) return rc;
    for (size_t i = 0; rc == SQLITE_OK && i < keys_; ++i) rc = db_.exec(key_index_sql(i));
    if (rc == SQLITE_OK) rc = db_.exec("DELETE FROM meta WHERE k = 'keys_down';");
    return rc;
  }

  // The keys of a batch that died, put back in a transaction of their own by the station that
  // can take the batch lock. A failure (a full disk) leaves them to a later open: the file
  // reads right meanwhile.
  void mend_keys() {
    int rc;
    if (read_only() || meta_int(db_, kKeysDown, &rc) <= 0 || !locks_.lock_batch()) return;
    rc = db_.exec("BEGIN IMMEDIATE;");
    if (rc == SQLITE_OK) rc = put_keys_back();
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT;");
    if (rc != SQLITE_OK) db_.exec("ROLLBACK;");
    locks_.unlock_batch();
  }

  // `s` after a write or a batch call: once that ended a batch that took the keys down, the
  // batch lock goes, and keys still down (a cancel, a failure) are put back first.
  Status settled(Status s) {
    if (keys_down_ && !batch_step_ && sqlite3_get_autocommit(db_.handle())) {
      keys_down_ = false;
      mend_keys();
      locks_.unlock_batch();
    }
    return s;
  }

  // Back to writes committed one by one, with the default page cache.
  void leave_batch() {
    batch_step_ = 0;
    batch_next_.reset();
    batch_count_ = 0;
    db_.exec(kDefaultCache);
  }

  // Marks a file found damaged, so that the next open asks for its keys to be rebuilt.
  Status on_error(int rc) {
    Status s = db_.fail(rc);
    if (s.code == kRebuildKeys) set_meta(db_, "damaged", 1);
    return s;
  }

  // on_error() for a write that failed with `rc`, undone by `rollback`. The status is read
  // first: the rollback replaces SQLite's message and the system error with its own.
  Status roll_back(int rc, const char* rollback) {
    Status s = db_.fail(rc);
    db_.exec(rollback);
    if (s.code == kRebuildKeys) set_meta(db_, "damaged", 1);
    return s;
  }

  // Reads the row under `st` (columns: recno, image, then the data columns when `data`). A
  // value no record can hold is reported with the file, the record and the field, and the row
  // is left as it is in the file.
  Status read_row(sqlite3_stmt* st, bool data, Row* row) {
    row->recno = static_cast<uint32_t>(sqlite3_column_int64(st, 0));
    row->image = column_blob(st, 1);
    if (!data) return {};
    std::string problem = read_memo(st, 3, shape_, row);
    if (problem.empty()) {
      const auto* packed = static_cast<const char*>(sqlite3_column_blob(st, 2));
      const size_t size = static_cast<size_t>(sqlite3_column_bytes(st, 2));
      if (!packed || !unpack_record({packed, size}, shape_.record_size, &row->data)) {
        problem = read_fields_of(row);
      }
    }
    if (problem.empty()) return {};
    return {kStoreError, db_.shown() + ": record " + std::to_string(row->recno) + ", " + problem};
  }

  // Reads the record bytes of `row` from its field columns.
  std::string read_fields_of(Row* row) {
    sqlite3_stmt* st = db_.stmt(fields_sql_);
    if (!st) return sqlite3_errmsg(db_.handle());
    sqlite3_bind_int64(st, 1, row->recno);
    const int rc = sqlite3_step(st);
    std::string problem = rc == SQLITE_ROW
                              ? read_fields(st, 0, shape_, row)
                              : std::string("cannot be read again (") + sqlite3_errstr(rc) + ")";
    sqlite3_reset(st);
    return problem;
  }

  Status step_row(sqlite3_stmt* st, bool data, int missing, Row* row) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      Status s = read_row(st, data, row);
      sqlite3_reset(st);
      return s;
    }
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return {missing, standard_error_text(missing)};
    return on_error(rc);
  }

  Status step_count(sqlite3_stmt* st, uint32_t* count) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) *count = static_cast<uint32_t>(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
    return rc == SQLITE_ROW ? Status{} : on_error(rc);
  }

  int put_row(uint32_t recno, const Row& row, const Images& images) {
    // Found once: looking a statement up by its text costs an add more than binding a column.
    if (insert_) {
      sqlite3_reset(insert_);
    } else if (!(insert_ = db_.stmt(insert_sql_))) {
      return sqlite3_errcode(db_.handle());
    }
    sqlite3_stmt* st = insert_;
    sqlite3_bind_int64(st, 1, recno);
    bind_images(st, bind_data(st, 2, shape_.columns, row, shape_.record_size, &values_), keys_,
                images);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Rewrites the row of `row` with the keys in `written` (update_sql()); kGone when no row was
  // rewritten: none has that number, or a key left alone does not hold its image there.
  int rewrite(const Row& row, const Images& images, KeyMask written) {
    sqlite3_stmt*& st = updates_[written];
    if (!st) st = db_.stmt(update_sql(shape_.columns, keys_, written));
    if (!st) return sqlite3_errcode(db_.handle());
    sqlite3_bind_int64(st, 1, row.recno);
    bind_images(st, bind_data(st, 2, shape_.columns, row, shape_.record_size, &values_), keys_,
                images);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) return rc;
    return sqlite3_changes(db_.handle()) == 1 ? SQLITE_OK : kGone;
  }

  // The keys of record `recno` whose stored image is not the one in `images`, as bits; kGone
  // when there is no such record.
  int stored_changes(uint32_t recno, const Images& images, KeyMask* changed) {
    *changed = 0;
    sqlite3_stmt* st = db_.stmt(stored_images_sql_);
    if (!st) return sqlite3_errcode(db_.handle());
    sqlite3_bind_int64(st, 1, recno);
    int rc = sqlite3_step(st);
    for (size_t i = 0; rc == SQLITE_ROW && i < keys_ && i < kMaskedKeys; ++i) {
      const int col = static_cast<int>(i);
      const bool was_null = sqlite3_column_type(st, col) == SQLITE_NULL;
      const bool is_null = i >= images.size() || !images[i];
      if (was_null != is_null || (!is_null && column_blob(st, col) != *images[i])) {
        *changed |= KeyMask{1} << i;
      }
    }
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return kGone;
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
  }

  int free_op(const char* sql, uint32_t recno) {
    sqlite3_stmt* st = db_.stmt(sql);
    if (!st) return sqlite3_errcode(db_.handle());
    sqlite3_bind_int64(st, 1, recno);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // The next record number and the record count. A batch keeps them here from their first use
  // in each of its transactions until just before that transaction commits (flush_batch_meta),
  // instead of reading and writing meta for every record. A body that fails after changing them
  // has changed rows too, so the batch is taken back and leave_batch() forgets them.
  int64_t next_number(int* rc) {
    *rc = SQLITE_OK;
    if (batch_step_ && batch_next_) return *batch_next_;
    const int64_t next = meta_int(db_, "next", rc);
    if (batch_step_ && *rc == SQLITE_OK) batch_next_ = next;
    return next;
  }
  int set_next(int64_t next) {
    if (!batch_step_) return set_meta(db_, "next", next);
    batch_next_ = next;
    return SQLITE_OK;
  }
  int add_count(int delta) {
    if (!batch_step_) return write_count(delta);
    batch_count_ += delta;
    return SQLITE_OK;
  }
  int flush_batch_meta() {
    int rc = batch_next_ ? set_meta(db_, "next", *batch_next_) : SQLITE_OK;
    if (rc == SQLITE_OK && batch_count_ != 0) rc = write_count(batch_count_);
    batch_next_.reset();
    batch_count_ = 0;
    return rc;
  }
  int write_count(int64_t delta) {
    sqlite3_stmt* st = db_.stmt("UPDATE meta SET v = v + ?1 WHERE k = 'count'");
    if (!st) return sqlite3_errcode(db_.handle());
    sqlite3_bind_int64(st, 1, delta);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  Db db_;
  size_t keys_;
  RowShape shape_;  // the stored form, read at the open
  // Built once: every add and get looks its statement up by text.
  std::string insert_sql_;
  sqlite3_stmt* insert_ = nullptr;  // insert_sql_'s, owned by db_
  std::string get_sql_;
  std::string fields_sql_;           // a row's field columns, for a row without its packed record
  std::vector<ColumnValue> values_;  // a write's bound values, until its statement has run
  const std::string stored_images_sql_;
  std::map<int, sqlite3_stmt*> shapes_;       // owned by db_
  std::map<KeyMask, sqlite3_stmt*> updates_;  // by the keys they write (update_sql), owned by db_
  LockFile locks_;
  std::string read_only_;  // what keeps this station from writing (a folder or file), or ""
  uint32_t batch_step_ = 0;
  uint32_t batch_done_ = 0;
  std::optional<int64_t> batch_next_;  // see next_number()
  int64_t batch_count_ = 0;
  bool keys_down_ = false;  // this station's batch took the key indexes down (kBulkKeys)
};

// A failure of the system to `doing` (create ...) the data file `path`: kCannotSave when the
// folder may only be read.
Status system_failure(const char* doing, const std::string& path, int err) {
  if (read_only_error(err)) return {kCannotSave, cannot_save_text(folder_of(path))};
  return {kStoreError, std::string("Cannot ") + doing + " " + path + ": " + std::strerror(err)};
}

// Flushes the folder of `path`, so that a rename in it survives a power cut.
void sync_folder(const std::string& path) {
  int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new, empty file at `fresh`, made by this process alone: whatever lay at the name is unlinked
// first (a planted link goes; what it points to is never touched), then the file is created with
// O_EXCL | O_NOFOLLOW as 0666 less the umask, or with the mode of `path`, which it is to replace.
// Its descriptor, or -1 with errno set.
int make_fresh(const std::string& fresh, const std::string& path) {
  remove_beside(fresh);
  const int fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  struct stat old;
  if (fd >= 0 && ::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  return fd;
}

// True while the name `fresh` still leads to the file open as `fd`.
bool still_named(int fd, const std::string& fresh) {
  struct stat made, named;
  return ::fstat(fd, &made) == 0 && ::lstat(fresh.c_str(), &named) == 0 &&
         made.st_dev == named.st_dev && made.st_ino == named.st_ino;
}

// Builds a table with `fill` in a new file beside the data file `path` (make_fresh), syncs it
// and renames it over `path`: a failure or a crash leaves the old file or the new one, never half
// of one. `doing` names the step in messages.
template <typename Fill>
Status build_and_replace(const std::string& path, const char* doing, Fill fill) {
  const std::string fresh = path + ".NEW";
  const int fd = make_fresh(fresh, path);
  if (fd < 0) return system_failure(doing, path, errno);
  Status s;
  {
    Db db(fresh, path);
    int rc = db.open(SQLITE_OPEN_READWRITE);
    s = rc == SQLITE_OK ? fill(db) : db.fail(rc);
    // The journal goes into the file here, where a full disk is seen, not at the close.
    if (s.ok() && (rc = sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                  nullptr, nullptr)) != SQLITE_OK) {
      s = db.fail(rc);
    }
  }
  if (s.ok() && ::fsync(fd) != 0) s = system_failure(doing, path, errno);
  if (s.ok() && !still_named(fd, fresh)) {
    s = {kStoreError, std::string("Cannot ") + doing + " " + path + ": " + fresh +
                          " was replaced by another program"};
  }
  ::close(fd);
  if (s.ok()) {
    remove_journals(path);  // an old file's journal must never meet the new file
    if (::rename(fresh.c_str(), path.c_str()) != 0) s = system_failure(doing, path, errno);
  }
  if (!s.ok()) {
    remove_beside(fresh);
    return s;
  }
  sync_folder(path);
  return {};
}

// How often a rebuild tells its progress, in records.
constexpr uint32_t kProgressStep = 1000;

class SqliteEngine : public Engine {
 public:
  Status open(const std::string& path, const TableSpec& spec, bool exclusive,
              std::unique_ptr<Table>* table) override {
    if (!exists(path)) return {kFileNotFound, standard_error_text(kFileNotFound)};
    auto t = std::make_unique<SqliteTable>(path, spec.key_signatures.size());
    Status s = t->open(spec, exclusive);
    if (s.ok()) *table = std::move(t);
    return s;
  }

  Status create(const std::string& path, const TableSpec& given) override {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!writable(folder_of(path))) return system_failure("create", path, errno);
    LockFile lock;
    Status s = lock.open(lock_path(path), true);
    if (!s.ok()) return s;
    const TableSpec spec = with_columns(given);
    return build_and_replace(path, "create", [&](Db& db) {
      const int rc = init_table(db, spec);
      return rc == SQLITE_OK ? Status{} : db.fail(rc);
    });
  }

  Status probe(const std::string& path) override {
    // No descriptor is opened: closing one would drop this process's locks on the file.
    if (::access(path.c_str(), R_OK) == 0) return {};
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {kFileNotFound, standard_error_text(kFileNotFound)};
    return {kAccessDenied, path + ": " + std::strerror(err)};
  }

  Status remove(const std::string& path) override {
    if (!exists(path)) return {kFileNotFound, standard_error_text(kFileNotFound)};
    LockFile lock;
    Status s = lock.open(lock_path(path), true);
    if (!s.ok()) return s;
    if (::unlink(path.c_str()) != 0) return system_failure("remove", path, errno);
    remove_journals(path);
    ::unlink(lock_path(path).c_str());
    return {};
  }

  Status rebuild(const std::string& path, const TableSpec& given, const ImageFn& images,
                 const Progress& progress) override {
    if (!exists(path)) return {kFileNotFound, standard_error_text(kFileNotFound)};
    LockFile lock;
    Status s = lock.open(lock_path(path), true);
    if (!s.ok()) return s;
    const TableSpec spec = with_columns(given);
    // The old file's journal is written into it when copy_records() closes it.
    return build_and_replace(
        path, "replace", [&](Db& out) { return copy_records(path, out, spec, images, progress); });
  }

  bool outdated(const std::string& path) override {
    if (!exists(path)) return false;
    Db db(path);
    if (db.open(SQLITE_OPEN_READONLY) != SQLITE_OK) return false;
    int rc;
    const int64_t format = meta_int(db, "format", &rc);
    return rc == SQLITE_OK && format >= 1 && format < kFormat;
  }

  Status backup(const std::string& path, const std::string& target) override {
    return sqlite_backup(path, target);
  }
  Status check(const std::string& path) override { return sqlite_check(path); }

 private:
  // Copies every record of `from` into a new table in `out` with freshly made keys, in the form
  // of `spec` whatever form `from` has, then checks the copy: as many records, and SQLite's
  // integrity check.
  static Status copy_records(const std::string& from, Db& out, const TableSpec& spec,
                             const ImageFn& images, const Progress& progress) {
    auto damaged = [&](Db& db, int rc) {
      std::string why =
          sqlite3_errcode(db.handle()) == rc ? sqlite3_errmsg(db.handle()) : sqlite3_errstr(rc);
      return Status{kStoreError, from + ": damaged beyond rebuilding its keys (" + why + ")"};
    };
    Db old(from);
    int rc = old.open(SQLITE_OPEN_READWRITE);
    if (rc != SQLITE_OK) return old.fail(rc);
    StoredForm form;
    if ((rc = read_form(old, &form)) != SQLITE_OK) return damaged(old, rc);
    if ((rc = init_table(out, spec)) != SQLITE_OK) return out.fail(rc);
    uint32_t total = 0;
    if (progress) {
      sqlite3_stmt* c = old.stmt("SELECT count(*) FROM rec NOT INDEXED");
      if (c && sqlite3_step(c) == SQLITE_ROW) total = sqlite3_column_int(c, 0);
      if (c) sqlite3_reset(c);
      progress(0, total);
    }
    // The rows are read by the table itself (record order), never through a key's index. A
    // table of the first format holds each record and memo as one BLOB.
    if (form.format > kFormat) {
      return {kStoreError, from + ": stored by a later build of the program (format " +
                               std::to_string(form.format) + ")"};
    }
    const bool first_format = form.format < kFirstColumnsFormat;
    sqlite3_stmt* st =
        old.stmt("SELECT recno, " +
                 (first_format ? std::string("data, memo") : data_columns(form.shape.columns)) +
                 " FROM rec NOT INDEXED ORDER BY recno");
    if (!st) return damaged(old, sqlite3_errcode(old.handle()));
    if ((rc = out.exec("BEGIN;")) != SQLITE_OK) return out.fail(rc);
    uint32_t count = 0, highest = 0;
    const size_t keys = spec.key_signatures.size();
    sqlite3_stmt* ins = out.stmt(insert_sql(spec.columns, keys));
    if (!ins) return out.fail(sqlite3_errcode(out.handle()));
    Row row;
    std::vector<ColumnValue> values;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      row.recno = static_cast<uint32_t>(sqlite3_column_int64(st, 0));
      if (first_format) {
        row.data = column_blob(st, 1);
        row.memo = column_blob(st, 2);
      } else {  // from the columns, the truth, whatever the packed record says
        std::string problem = read_fields(st, 1, form.shape, &row);
        const int memo_at = 1 + static_cast<int>(form.shape.columns.size());
        if (problem.empty()) problem = read_memo(st, memo_at, form.shape, &row);
        if (!problem.empty()) {
          sqlite3_reset(st);
          return {kStoreError, from + ": record " + std::to_string(row.recno) + ", " + problem};
        }
      }
      if (row.data.size() != spec.record_size) {
        sqlite3_reset(st);
        return {kStoreError, from + ": record " + std::to_string(row.recno) + " holds " +
                                 std::to_string(row.data.size()) + " bytes, not " +
                                 std::to_string(spec.record_size)};
      }
      sqlite3_reset(ins);
      sqlite3_bind_int64(ins, 1, row.recno);
      const Images made = images(row.data);
      bind_images(ins, bind_data(ins, 2, spec.columns, row, spec.record_size, &values), keys, made);
      int w = sqlite3_step(ins);
      if (w != SQLITE_DONE) {
        sqlite3_reset(st);
        if ((w & 0xFF) == SQLITE_CONSTRAINT) {
          return {kDuplicateKey, from + ": record " + std::to_string(row.recno) +
                                     " duplicates a unique key (" +
                                     standard_error_text(kDuplicateKey) + ")"};
        }
        return out.fail(w);
      }
      ++count;
      highest = row.recno > highest ? row.recno : highest;
      if (progress && count % kProgressStep == 0) progress(count, total);
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) return damaged(old, rc);
    // Numbers: never give out again one that was given; keep the deleted ones for reuse.
    int mrc;
    int64_t next = meta_int(old, "next", &mrc);
    if (mrc != SQLITE_OK || next <= highest) next = int64_t{highest} + 1;
    if ((rc = set_meta(out, "next", next)) != SQLITE_OK) return out.fail(rc);
    if ((rc = set_meta(out, "count", count)) != SQLITE_OK) return out.fail(rc);
    sqlite3_stmt* fr = old.stmt("SELECT recno FROM free");
    sqlite3_stmt* fw = out.stmt(
        "INSERT INTO free(recno) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM rec WHERE recno = ?1)");
    if (fr && fw) {
      while (sqlite3_step(fr) == SQLITE_ROW) {
        sqlite3_reset(fw);
        sqlite3_bind_int64(fw, 1, sqlite3_column_int64(fr, 0));
        sqlite3_step(fw);
      }
      sqlite3_reset(fr);
      sqlite3_reset(fw);
    }
    rc = out.exec("COMMIT;");
    if (rc != SQLITE_OK) return out.fail(rc);
    if (progress) progress(count, total);
    return check_copy(from, out, count);
  }

  // The copy holds `count` records and passes SQLite's integrity check.
  static Status check_copy(const std::string& from, Db& out, uint32_t count) {
    sqlite3_stmt* c = out.stmt("SELECT count(*) FROM rec");
    uint32_t copied = 0;
    if (c && sqlite3_step(c) == SQLITE_ROW) copied = sqlite3_column_int(c, 0);
    if (c) sqlite3_reset(c);
    if (copied != count) {
      return {kStoreError, from + ": the rebuilt file holds " + std::to_string(copied) +
                               " records, not " + std::to_string(count)};
    }
    sqlite3_stmt* check = out.stmt("PRAGMA integrity_check");
    std::string verdict;
    if (check) {
      while (sqlite3_step(check) == SQLITE_ROW) {
        const auto* t = sqlite3_column_text(check, 0);
        verdict += t ? reinterpret_cast<const char*>(t) : "";
      }
      sqlite3_reset(check);
    }
    if (verdict != "ok") {
      return {kStoreError, from + ": the rebuilt file fails its check (" + verdict + ")"};
    }
    return {};
  }
};

}  // namespace

Status sqlite_status(const std::string& path, int result, int system_errno,
                     const std::string& message) {
  const int primary = result & 0xFF;
  if (primary == SQLITE_CONSTRAINT) return {kDuplicateKey, standard_error_text(kDuplicateKey)};
  if (primary == SQLITE_CORRUPT) return {kRebuildKeys, standard_error_text(kRebuildKeys)};
  // SQLite's words, then the system's, after the cause as a user would put it: SQLite says
  // "disk I/O error" for a full disk when the system noticed it first (at a sync, say).
  std::string why = message.empty() ? sqlite3_errstr(result) : message;
  if (system_errno != 0) why += std::string(": ") + std::strerror(system_errno);
  const char* cause = nullptr;
  if (primary == SQLITE_FULL || system_errno == ENOSPC) {
    cause = "the disk is full";
  } else if (system_errno == EDQUOT) {
    cause = "the disk quota is used up";
  } else if (result == SQLITE_READONLY_DBMOVED) {
    cause = "the file was moved or deleted while in use";
  } else if (primary == SQLITE_READONLY ||
             (primary == SQLITE_IOERR && read_only_error(system_errno))) {
    return {kCannotSave, cannot_save_text(path)};
  } else if (primary == SQLITE_BUSY) {
    cause = "another station kept the file busy too long";
  } else if (primary == SQLITE_NOTADB) {
    cause = "not a data file of this program";
  }
  return {kStoreError, path + ": " + (cause ? cause + (" (" + why + ")") : why)};
}

std::unique_ptr<Engine> make_sqlite_engine() { return std::make_unique<SqliteEngine>(); }

}  // namespace rt
