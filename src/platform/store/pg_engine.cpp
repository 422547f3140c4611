// The PostgreSQL engine: each data file a table of recno, a typed column per field
// (pg_columns.h), the memo, the packed record and one image column per key with an index on
// (image, recno), beside a table of its settings (meta) and one of its deleted numbers (free),
// and a view with the file's plain name. Holds and open modes are advisory locks of the
// station's session, so that they end with its connection. Each open file has a connection of its
// own, as each has its own transaction in a batch.
#include "platform/store/pg_engine.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "platform/store/database_names.h"
#include "platform/store/file.h"
#include "platform/store/pg_columns.h"
#include "platform/store/pg_connection.h"
#include "platform/store/pg_maintenance.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// 1: each record one bytea of its bytes and one of its memo; 2: each field a column of its own.
constexpr int kFormat = 2;
// Marks a station's sessions, so that its writes, which keep each row's packed record the
// columns' own, pass the trigger that watches other programs' changes.
constexpr char kOwnWrites[] = "SET ordyle.own_writes = on";
// How often a rebuild tells its progress, and how many rows it reads at a time; how many it
// writes with one statement.
constexpr uint32_t kProgressStep = 1000;
constexpr uint32_t kRowsPerInsert = 100;

std::string key_column(size_t i) { return "k" + std::to_string(i); }

std::string joined_signatures(const TableSpec& spec) {
  std::string s;
  for (const std::string& k : spec.key_signatures) s += k + "\n";
  return s;
}

// What of a table's form, besides its format, must match its spec: its columns and its view.
std::string form_of(const TableSpec& spec) {
  return columns_text(spec.columns) + "view " + spec.view + "\n";
}

// The columns a new table of `spec` stores: a record that declares no fields is kept as one text
// column (with its bytes where they are no text).
TableSpec with_columns(TableSpec spec) {
  if (spec.columns.empty()) spec.columns = record_columns({}, spec.record_size);
  return spec;
}

// The names of a data file's three tables, its view, its trigger's function and of the advisory
// locks that stand for it.
struct Names {
  explicit Names(DatabaseName n)
      : shown(n.schema + "." + n.table),
        schema("\"" + n.schema + "\""),
        rec(n.qualified()),
        meta(schema + ".\"" + n.table + "__meta\""),
        free(schema + ".\"" + n.table + "__free\""),
        fresh(schema + ".\"" + n.table + "__new\""),
        changed(schema + ".\"" + n.table + "__columns_changed\""),
        table(n.table),
        index_stem(n.table) {
    // FNV-1a of the qualified name in the high half; the low half is 0 for the open mode and
    // the record number for a hold.
    uint32_t h = 2166136261u;
    for (unsigned char c : shown) h = (h ^ c) * 16777619u;
    lock_base = static_cast<int64_t>(static_cast<uint64_t>(h) << 32);
  }
  std::string shown;  // schema.table, as messages name it
  std::string schema, rec, meta, free;
  std::string fresh;    // the table a rebuild fills before it takes the place of rec
  std::string changed;  // the function of the trigger that empties a row's packed record
  std::string table, index_stem;
  int64_t lock_base;
  int64_t hold_key(uint32_t recno) const { return lock_base | recno; }
};

// The table of records `target` for `spec`, without its indexes (a rebuild fills it first).
std::string table_sql(const std::string& target, const TableSpec& spec) {
  std::string sql =
      "CREATE TABLE " + target + "(recno bigint NOT NULL, " + pg_column_definitions(spec.columns);
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) sql += ", " + key_column(i) + " bytea";
  return sql + ");";
}

// What the table of records has beside it: the keys' indexes, the trigger and the view.
std::string around_table_sql(const Names& n, const TableSpec& spec) {
  std::string sql = "ALTER TABLE " + n.rec + " ADD PRIMARY KEY (recno);";
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) {
    const std::string k = key_column(i);
    sql += "CREATE INDEX \"" + n.index_stem + "_x" + k + "\" ON " + n.rec + "(" + k + ", recno);";
    if (spec.unique[i]) {
      sql += "CREATE UNIQUE INDEX \"" + n.index_stem + "_u" + k + "\" ON " + n.rec + "(" + k + ");";
    }
  }
  // The packed record is the quick way to read a row, kept only while it is the columns' own:
  // another program that changes a field and not the packed record makes the row read from its
  // columns from then on (this program writes both at once, and says so: kOwnWrites). The
  // fields are compared in the function, called only when the packed record stays: in the
  // trigger's condition the comparisons would be prepared again for every statement.
  std::string fields = std::string("NEW.") + kExactRecordColumn;
  std::string old_fields = std::string("OLD.") + kExactRecordColumn;
  for (const Column& c : spec.columns) {
    fields += ", NEW." + pg_quoted(c.name);
    old_fields += ", OLD." + pg_quoted(c.name);
  }
  sql += "CREATE FUNCTION " + n.changed + "() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF ROW(" +
         fields + ") IS DISTINCT FROM ROW(" + old_fields +
         ") THEN NEW.record := NULL; END IF; RETURN NEW; END$$;";
  sql += "CREATE TRIGGER columns_changed BEFORE UPDATE ON " + n.rec +
         " FOR EACH ROW WHEN (OLD.record IS NOT NULL AND NEW.record IS NOT DISTINCT FROM "
         "OLD.record AND current_setting('ordyle.own_writes', true) IS DISTINCT FROM 'on') "
         "EXECUTE FUNCTION " +
         n.changed + "();";
  if (!spec.view.empty()) {
    sql += "CREATE VIEW " + n.schema + "." + pg_quoted(spec.view) + " AS SELECT recno";
    for (const Column& c : spec.columns) sql += ", " + pg_quoted(c.name);
    if (spec.memo_max > 0) sql += std::string(", ") + kMemoColumn;
    sql += " FROM " + n.rec + ";";
  }
  return sql;
}

std::string schema_sql(const Names& n, const TableSpec& spec) {
  return "CREATE TABLE " + n.meta + "(k text PRIMARY KEY, v text NOT NULL);" + "CREATE TABLE " +
         n.free + "(recno bigint PRIMARY KEY);" + table_sql(n.rec, spec) +
         around_table_sql(n, spec);
}

// The view goes with the table it shows.
std::string drop_sql(const Names& n) {
  return "DROP TABLE IF EXISTS " + n.rec + ", " + n.meta + ", " + n.free + ", " + n.fresh +
         " CASCADE; DROP FUNCTION IF EXISTS " + n.changed + "();";
}

// Writes the settings of a table of `spec` into its (empty) meta table.
PgResult write_meta(PgConnection& c, const Names& n, const TableSpec& spec, int64_t next,
                    int64_t count) {
  const std::pair<const char*, std::string> settings[] = {
      {"keys", joined_signatures(spec)},
      {"format", std::to_string(kFormat)},
      {"record_size", std::to_string(spec.record_size)},
      {"columns", columns_text(spec.columns)},
      {"form", form_of(spec)},
      {"memo_max", std::to_string(spec.memo_max)},
      {"next", std::to_string(next)},
      {"count", std::to_string(count)},
      {"damaged", "0"}};
  PgResult r;
  for (const auto& [k, v] : settings) {
    r = c.run("INSERT INTO " + n.meta + " VALUES ($1, $2)", {PgParam::text(k), PgParam::text(v)});
    if (!r.ok()) break;
  }
  return r;
}

PgParam image_param(const Images& images, size_t i) {
  return i < images.size() && images[i] ? PgParam::bytes(*images[i]) : PgParam::null_bytes();
}

// Appends the values of `row`'s written columns, then its `keys` key images, to `params`.
void add_row_params(const PgShape& shape, size_t keys, const Row& row, const Images& images,
                    std::vector<PgParam>* params) {
  pg_row_params(shape, row, params);
  for (size_t i = 0; i < keys; ++i) params->push_back(image_param(images, i));
}

// The insert of `rows` rows into `target`, each its number, the written columns, then the
// images: $1... for the first row, and so on.
std::string row_insert_sql(const std::string& target, const std::vector<Column>& columns,
                           size_t keys, size_t rows = 1) {
  const std::vector<std::string> names = pg_written_names(columns);
  std::string sql = "INSERT INTO " + target + "(recno";
  for (const std::string& name : names) sql += ", " + name;
  for (size_t i = 0; i < keys; ++i) sql += ", " + key_column(i);
  sql += ") VALUES";
  const size_t per_row = 1 + names.size() + keys;
  for (size_t row = 0; row < rows; ++row) {
    const size_t first = 1 + row * per_row;
    sql += (row ? ", ($" : "($") + std::to_string(first);
    for (const std::string& value : pg_written_values(columns, static_cast<int>(first + 1))) {
      sql += ", " + value;
    }
    for (size_t i = 0; i < keys; ++i) sql += ", $" + std::to_string(first + 1 + names.size() + i);
    sql += ")";
  }
  return sql;
}

// A table's settings as its meta table holds them.
struct Settings {
  std::string keys, columns, form;
  int64_t format = 0, record_size = -1, memo_max = 0, next = 1, damaged = 0;

  // The stored form of the rows; false when the columns cannot be read.
  bool shape(PgShape* shape) const {
    if (record_size < 0 ||
        !parse_columns(columns, static_cast<uint32_t>(record_size), &shape->columns)) {
      return false;
    }
    shape->record_size = static_cast<uint32_t>(record_size);
    shape->memo_max = memo_max < 0 ? 0 : static_cast<uint32_t>(memo_max);
    return true;
  }
};

// The settings in `r`, the rows of "SELECT k, v FROM meta"; a number that is none reads as 0.
Settings settings_of(const PgResult& r) {
  Settings s;
  auto number = [](const std::string& v) {
    char* end = nullptr;
    const long long n = std::strtoll(v.c_str(), &end, 10);
    return end && *end == '\0' && !v.empty() ? static_cast<int64_t>(n) : 0;
  };
  for (int i = 0; i < r.rows(); ++i) {
    const std::string k = r.bytes(i, 0), v = r.bytes(i, 1);
    if (k == "keys") s.keys = v;
    if (k == "columns") s.columns = v;
    if (k == "form") s.form = v;
    if (k == "format") s.format = number(v);
    if (k == "record_size") s.record_size = number(v);
    if (k == "memo_max") s.memo_max = number(v);
    if (k == "next") s.next = number(v);
    if (k == "damaged") s.damaged = number(v);
  }
  return s;
}

class PgTable : public Table {
 public:
  PgTable(const std::string& conninfo, const DatabaseName& name, size_t keys)
      : conn_(conninfo, kOwnWrites), names_(name), keys_(keys) {}

  ~PgTable() override {
    if (batch_step_) end_batch();
  }

  Status open(const TableSpec& spec, bool exclusive) {
    std::string why;
    if (!conn_.connect(&why)) return unreachable(why);
    exclusive_ = exclusive;
    PgResult r = conn_.run("SELECT to_regclass($1) IS NOT NULL", {PgParam::text(names_.rec)});
    if (!r.ok()) return fail(r);
    if (!r.boolean(0, 0)) return {kFileNotFound, standard_error_text(kFileNotFound)};
    Status s = take_open_lock();
    if (!s.ok()) return s;
    // Whether this station may write, and whether the table still has what stands around it
    // (a table restored from a dump of its own lacks the trigger's function and the view).
    r = conn_.run(
        "SELECT has_table_privilege($1, 'INSERT, UPDATE, DELETE'), EXISTS (SELECT 1 FROM "
        "pg_trigger WHERE tgrelid = $1::regclass AND tgname = 'columns_changed' AND tgenabled "
        "<> 'D') AND ($2 = '' OR to_regclass($2) IS NOT NULL)",
        {PgParam::text(names_.rec),
         PgParam::text(spec.view.empty() ? "" : names_.schema + "." + pg_quoted(spec.view))});
    if (!r.ok()) return fail(r);
    const bool complete = r.boolean(0, 1);
    if (!r.boolean(0, 0)) {
      read_only_ = names_.shown;
      if (exclusive) return refused();
    }
    r = conn_.run("SELECT k, v FROM " + names_.meta);
    if (!r.ok()) return fail(r);
    const Settings meta = settings_of(r);
    if (meta.record_size >= 0 && meta.record_size != spec.record_size) {
      return {kStoreError, names_.shown + ": holds records of " + std::to_string(meta.record_size) +
                               " bytes, not " + std::to_string(spec.record_size)};
    }
    // A table of an earlier build, or with other columns than its fields declare, is converted
    // by the rebuild. Rows are read and written in the form stored with the table, so that a
    // station whose record declares no fields stores the same columns.
    if (meta.keys != joined_signatures(spec) || meta.damaged > 0 || meta.record_size < 0 ||
        meta.format != kFormat || !complete || !meta.shape(&shape_) || shape_.columns.empty() ||
        (!spec.columns.empty() && meta.form != form_of(spec))) {
      return {kRebuildKeys, standard_error_text(kRebuildKeys)};
    }
    const std::string read = "SELECT recno, NULL::bytea, " + std::string(kPgQuickColumns);
    get_sql_ = read + " FROM " + names_.rec + " WHERE recno = $1";
    fields_sql_ =
        "SELECT " + pg_field_reads(shape_.columns) + " FROM " + names_.rec + " WHERE recno = $1";
    update_sql_ = update_sql();
    return {};
  }

  Status find(const Bound& b, bool forward, bool data, Row* row) override {
    std::vector<Row> rows;
    Status s = find_rows(b, forward, data, 1, &rows);
    if (s.ok()) *row = std::move(rows.front());
    return s;
  }

  Status find_many(const Bound& b, bool forward, bool, uint32_t limit,
                   std::vector<Row>* rows) override {
    return find_rows(b, forward, true, limit, rows);
  }

  Status get(uint32_t recno, Row* row) override {
    return read_one(get_sql_, {PgParam::int8(recno)}, kRecordNotFound, row);
  }

  Status get_by_image(int key, const std::string& image, Row* row) override {
    const std::string k = key_column(key);
    return read_one("SELECT recno, " + k + ", " + kPgQuickColumns + " FROM " + names_.rec +
                        " WHERE " + k + " = $1 ORDER BY " + k + ", recno LIMIT 1",
                    {PgParam::bytes(image)}, kRecordNotFound, row);
  }

  Status count_before(int key, const std::string& image, uint32_t recno, uint32_t* count) override {
    PgResult r;
    Status s = key < 0 ? read(&r, "SELECT count(*) FROM " + names_.rec + " WHERE recno < $1",
                              {PgParam::int8(recno)})
                       : read(&r,
                              "SELECT count(*) FROM " + names_.rec + " WHERE (" + key_column(key) +
                                  ", recno) < ($1, $2)",
                              {PgParam::bytes(image), PgParam::int8(recno)});
    if (s.ok()) *count = static_cast<uint32_t>(r.int8(0, 0));
    return s;
  }

  Status duplicate(int key, const std::string& image, uint32_t except, bool* dup) override {
    const std::string k = key_column(key);
    PgResult r;
    Status s = read(
        &r, "SELECT recno FROM " + names_.rec + " WHERE " + k + " = $1 AND recno <> $2 LIMIT 1",
        {PgParam::bytes(image), PgParam::int8(except)});
    if (s.ok()) *dup = r.rows() > 0;
    return s;
  }

  Status count(uint32_t* count) override {
    PgResult r;
    Status s = read(&r, "SELECT v::bigint FROM " + names_.meta + " WHERE k = 'count'");
    if (s.ok()) *count = r.rows() ? static_cast<uint32_t>(r.int8(0, 0)) + pending_count_ : 0;
    return s;
  }

  Status insert(const Row& row, const Images& images, bool reuse, uint32_t* recno) override {
    if (read_only()) return refused();
    if (!batch_step_) {
      PgResult r;
      Status s = one_statement(&r, add_sql(reuse), data_params(row, images), false);
      if (!s.ok()) return s;
      if (r.rows() == 0) return {kDuplicateKey, standard_error_text(kDuplicateKey)};
      *recno = static_cast<uint32_t>(r.int8(0, 0));
      return {};
    }
    return batched_write([&]() -> Status {
      uint32_t number = 0;
      bool from_free = false;
      Status s = take_next();
      if (!s.ok()) return s;
      if (reuse) {
        PgResult r = conn_.run("SELECT recno FROM " + names_.free +
                               " ORDER BY recno LIMIT 1 FOR UPDATE SKIP LOCKED");
        if (!r.ok()) return fail(r);
        if (r.rows()) {
          number = static_cast<uint32_t>(r.int8(0, 0));
          from_free = true;
        }
      }
      if (!from_free) number = next_;
      // A unique key taken by another record inserts nothing and aborts nothing.
      PgResult r =
          conn_.run(insert_sql(" ON CONFLICT DO NOTHING"), row_params(number, row, images));
      if (!r.ok()) return fail(r);
      if (std::strcmp(PQcmdTuples(r.get()), "1") != 0) {
        return {kDuplicateKey, standard_error_text(kDuplicateKey)};
      }
      if (from_free) {
        r = conn_.run("DELETE FROM " + names_.free + " WHERE recno = $1", {PgParam::int8(number)});
        if (!r.ok()) return fail(r);
      } else {
        next_ = number + 1;
      }
      ++pending_count_;
      *recno = number;
      return {};
    });
  }

  Status update(const Row& row, const Images& images, const std::vector<bool>&) override {
    if (read_only()) return refused();
    const std::string& sql = update_sql_;
    const std::vector<PgParam> params = row_params(row.recno, row, images);
    PgResult r;
    auto body = [&]() -> Status {
      r = conn_.run(sql, params);
      return r.ok() ? Status{} : fail(r);
    };
    // The same record written twice is the record written once: a put may be sent again.
    Status s = batch_step_ ? batched_write(body, true) : one_statement(&r, sql, params, true);
    if (!s.ok()) return s;
    return std::strcmp(PQcmdTuples(r.get()), "1") == 0 ? Status{} : gone();
  }

  Status erase(uint32_t recno, bool reuse) override {
    if (read_only()) return refused();
    if (!batch_step_) {
      PgResult r;
      Status s = one_statement(&r, erase_sql(reuse), {PgParam::int8(recno)}, false);
      if (!s.ok()) return s;
      return r.rows() == 1 ? Status{} : gone();
    }
    return batched_write([&]() -> Status {
      PgResult r =
          conn_.run("DELETE FROM " + names_.rec + " WHERE recno = $1", {PgParam::int8(recno)});
      if (!r.ok()) return fail(r);
      if (std::strcmp(PQcmdTuples(r.get()), "1") != 0) return gone();
      if (reuse) {
        r = conn_.run("INSERT INTO " + names_.free + " VALUES($1) ON CONFLICT DO NOTHING",
                      {PgParam::int8(recno)});
        if (!r.ok()) return fail(r);
      }
      --pending_count_;
      return {};
    });
  }

  Status restore(uint32_t recno, const std::optional<Row>& row, const Images& images) override {
    return write(
        [&]() -> Status {
          PgResult r =
              conn_.run("DELETE FROM " + names_.rec + " WHERE recno = $1", {PgParam::int8(recno)});
          if (!r.ok()) return fail(r);
          const bool was = std::strcmp(PQcmdTuples(r.get()), "1") == 0;
          if (row) {
            r = conn_.run(insert_sql(""), row_params(recno, *row, images));
            if (!r.ok()) return fail(r);
            r = conn_.run("DELETE FROM " + names_.free + " WHERE recno = $1",
                          {PgParam::int8(recno)});
            if (!r.ok()) return fail(r);
            Status s = take_next();
            if (!s.ok()) return s;
            if (next_ <= recno) next_ = recno + 1;
            if (!was) ++pending_count_;
          } else if (was) {
            r = conn_.run("INSERT INTO " + names_.free + " VALUES($1) ON CONFLICT DO NOTHING",
                          {PgParam::int8(recno)});
            if (!r.ok()) return fail(r);
            --pending_count_;
          }
          return {};
        },
        true);
  }

  Status begin_batch(uint32_t step, uint32_t /*expected*/) override {
    if (read_only()) return refused();
    if (batch_step_) return {};
    Status s = reach();
    if (!s.ok()) return s;
    PgResult r = conn_.exec("BEGIN");
    if (!r.ok()) return fail(r);
    batch_step_ = step ? step : 1;
    batch_done_ = 0;
    return {};
  }

  Status end_batch() override {
    if (!batch_step_) return {};
    batch_step_ = 0;
    return commit();
  }

  Status cancel_batch() override {
    if (!batch_step_) return {};
    batch_step_ = 0;
    forget_pending();
    PgResult r = conn_.exec("ROLLBACK");
    return r.ok() ? Status{} : fail(r);
  }

  bool read_only() const override { return !read_only_.empty(); }

  Status try_hold(uint32_t recno) override {
    if (read_only() || holds_.count(recno)) return {};
    Status s = reach();
    if (!s.ok()) return s;
    PgResult r =
        conn_.run("SELECT pg_try_advisory_lock($1)", {PgParam::int8(names_.hold_key(recno))});
    if (!r.ok()) return fail(r);
    if (!r.boolean(0, 0)) return {kRecordHeld, standard_error_text(kRecordHeld)};
    holds_.insert(recno);
    return {};
  }

  void release_hold(uint32_t recno) override {
    if (!holds_.erase(recno) || conn_.lost()) return;
    conn_.run("SELECT pg_advisory_unlock($1)", {PgParam::int8(names_.hold_key(recno))});
  }

  bool held_elsewhere(uint32_t recno) override {
    if (holds_.count(recno) || !reach().ok()) return false;
    PgResult r = conn_.run(
        "SELECT CASE WHEN pg_try_advisory_lock($1) THEN NOT pg_advisory_unlock($1) ELSE true END",
        {PgParam::int8(names_.hold_key(recno))});
    return r.ok() && r.boolean(0, 0);
  }

 private:
  Status refused() const { return {kCannotSave, cannot_save_text(read_only_)}; }
  Status gone() const { return {kRecordNotFound, standard_error_text(kRecordNotFound)}; }
  Status unreachable(const std::string& why) const {
    return {kStoreError, names_.shown + ": the database cannot be reached (" + why + ")"};
  }
  Status fail(const PgResult& r) const { return pg_status(names_.shown, r.state(), r.message()); }

  Status take_open_lock() {
    PgResult r = conn_.run(
        exclusive_ ? "SELECT pg_try_advisory_lock($1)" : "SELECT pg_try_advisory_lock_shared($1)",
        {PgParam::int8(names_.lock_base)});
    if (!r.ok()) return fail(r);
    if (!r.boolean(0, 0)) return {kAccessDenied, "ACCESS DENIED"};
    return {};
  }

  // Makes sure the connection stands, making it again (with this station's open mode and holds)
  // after the server went away; outside a batch only, whose writes went with the connection.
  Status reach() {
    if (!conn_.lost()) return {};
    std::string why;
    if (!conn_.reconnect(&why)) return unreachable(why);
    Status s = take_open_lock();
    if (!s.ok()) return s;
    for (auto it = holds_.begin(); it != holds_.end();) {
      PgResult r =
          conn_.run("SELECT pg_try_advisory_lock($1)", {PgParam::int8(names_.hold_key(*it))});
      // A hold another station took meanwhile is no longer this station's.
      it = r.ok() && r.boolean(0, 0) ? std::next(it) : holds_.erase(it);
    }
    return {};
  }

  // Runs a read, once more on a new connection when the old one was lost.
  Status read(PgResult* out, const std::string& sql, const std::vector<PgParam>& params = {}) {
    for (int attempt = 0;; ++attempt) {
      Status s = batch_step_ ? Status{} : reach();
      if (!s.ok()) return s;
      *out = conn_.run(sql, params);
      if (out->ok()) return {};
      if (attempt > 0 || batch_step_ || !conn_.lost()) return fail(*out);
    }
  }

  Status read_one(const std::string& sql, const std::vector<PgParam>& params, int missing,
                  Row* row) {
    PgResult r;
    Status s = read(&r, sql, params);
    if (!s.ok()) return s;
    if (r.rows() == 0) return {missing, standard_error_text(missing)};
    return read_row(r, 0, true, row);
  }

  // Reads row `i` of `r` (recno, image, then kPgQuickColumns when `data`). A value no record
  // can hold is reported with the table, the record and the field, and the row is left as it is.
  Status read_row(const PgResult& r, int i, bool data, Row* row) {
    row->recno = static_cast<uint32_t>(r.int8(i, 0));
    row->image = r.null(i, 1) ? std::string() : r.bytes(i, 1);
    if (!data) return {};
    bool complete = false;
    std::string problem = pg_read_quick(shape_, r, i, 2, row, &complete);
    if (problem.empty() && !complete) {
      PgResult fields = conn_.run(fields_sql_, {PgParam::int8(row->recno)});
      if (!fields.ok()) return fail(fields);
      problem = fields.rows() ? pg_read_fields(shape_, fields, 0, 0, row)
                              : std::string("is gone while it was read");
    }
    if (problem.empty()) return {};
    return {kStoreError, names_.shown + ": record " + std::to_string(row->recno) + ", " + problem};
  }

  Status find_rows(const Bound& b, bool forward, bool data, uint32_t limit,
                   std::vector<Row>* rows) {
    std::string sql = "SELECT recno, ";
    sql += b.key < 0 ? "NULL::bytea" : key_column(b.key);
    sql += data ? std::string(", ") + kPgQuickColumns : "";
    sql += " FROM " + names_.rec;
    const char* op = forward ? (b.inclusive ? ">=" : ">") : (b.inclusive ? "<=" : "<");
    const char* dir = forward ? "" : " DESC";
    std::vector<PgParam> params;
    if (b.key < 0) {
      if (!b.unbounded) {
        sql += std::string(" WHERE recno ") + op + " $1";
        params.push_back(PgParam::int8(b.recno));
      }
      sql += std::string(" ORDER BY recno") + dir;
    } else {
      const std::string k = key_column(b.key);
      if (b.unbounded) {
        sql += " WHERE " + k + " IS NOT NULL";
      } else {
        sql += " WHERE (" + k + ", recno) " + op + " ($1, $2)";
        params.push_back(PgParam::bytes(b.image));
        params.push_back(PgParam::int8(b.recno));
      }
      sql += " ORDER BY " + k + dir + ", recno" + dir;
    }
    sql += " LIMIT " + std::to_string(limit);
    PgResult r;
    Status s = read(&r, sql, params);
    if (!s.ok()) return s;
    rows->clear();
    for (int i = 0; i < r.rows(); ++i) {
      s = read_row(r, i, data, &rows->emplace_back());
      if (!s.ok()) return s;
    }
    if (rows->empty()) return {kRecordNotAvailable, standard_error_text(kRecordNotAvailable)};
    return {};
  }

  // The rewrite of record $1: $2... the written columns, then the key images.
  std::string update_sql() const {
    const std::vector<std::string> names = pg_written_names(shape_.columns);
    const std::vector<std::string> values = pg_written_values(shape_.columns, 2);
    std::string sql = "UPDATE " + names_.rec + " SET ";
    for (size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + names[i] + " = " + values[i];
    for (size_t i = 0; i < keys_; ++i) {
      sql += ", " + key_column(i) + " = $" + std::to_string(2 + names.size() + i);
    }
    return sql + " WHERE recno = $1";
  }

  std::string insert_sql(const char* tail) const {
    return row_insert_sql(names_.rec, shape_.columns, keys_) + tail;
  }

  // $1... the written columns, then the key images.
  std::vector<PgParam> data_params(const Row& row, const Images& images) const {
    std::vector<PgParam> p;
    add_row_params(shape_, keys_, row, images, &p);
    return p;
  }

  std::vector<PgParam> row_params(uint32_t recno, const Row& row, const Images& images) const {
    std::vector<PgParam> p{PgParam::int8(recno)};
    add_row_params(shape_, keys_, row, images, &p);
    return p;
  }

  // An add outside a batch as one statement ($1... the written columns, then the images), giving
  // the new record's number, or no row when a unique key is taken (then nothing changes). The
  // number is the lowest deleted one when reusing, else the next, whose meta row stays locked
  // against the other stations' adds until the commit; the count and the next number change
  // in the same statement.
  std::string add_sql(bool reuse) const {
    std::string sql = "WITH n AS (SELECT greatest(v::bigint, 1) AS v FROM " + names_.meta +
                      " WHERE k = 'next' FOR UPDATE)";
    if (reuse) {
      sql += ", f AS (SELECT recno FROM " + names_.free +
             " ORDER BY recno LIMIT 1 FOR UPDATE SKIP LOCKED)";
    }
    const std::vector<std::string> names = pg_written_names(shape_.columns);
    sql += ", i AS (INSERT INTO " + names_.rec + "(recno";
    for (const std::string& name : names) sql += ", " + name;
    for (size_t i = 0; i < keys_; ++i) sql += ", " + key_column(i);
    sql += std::string(") VALUES (coalesce(") + (reuse ? "(SELECT recno FROM f), " : "") +
           "(SELECT v FROM n), 1)";
    for (const std::string& value : pg_written_values(shape_.columns, 1)) sql += ", " + value;
    for (size_t i = 0; i < keys_; ++i) sql += ", $" + std::to_string(1 + names.size() + i);
    sql += ") ON CONFLICT DO NOTHING RETURNING recno)";
    if (reuse) {
      sql += ", d AS (DELETE FROM " + names_.free + " WHERE recno IN (SELECT recno FROM i))";
    }
    sql += ", m AS (UPDATE " + names_.meta +
           " SET v = (CASE k WHEN 'count' THEN v::bigint + 1 ELSE (SELECT recno FROM i) + 1 "
           "END)::text WHERE EXISTS (SELECT 1 FROM i) AND (k = 'count' OR k = 'next' AND "
           "(SELECT recno FROM i) >= coalesce((SELECT v FROM n), 1)))";
    return sql + " SELECT recno FROM i";
  }

  // An erase outside a batch as one statement ($1 the number), giving the erased number, or no
  // row when there was no such record; the count (and the free numbers) change with it.
  std::string erase_sql(bool reuse) const {
    std::string sql = "WITH d AS (DELETE FROM " + names_.rec + " WHERE recno = $1 RETURNING recno)";
    if (reuse) {
      sql += ", f AS (INSERT INTO " + names_.free + " SELECT recno FROM d ON CONFLICT DO NOTHING)";
    }
    sql += ", m AS (UPDATE " + names_.meta +
           " SET v = (v::bigint - 1)::text WHERE k = 'count' AND EXISTS (SELECT 1 FROM d))";
    return sql + " SELECT recno FROM d";
  }

  // The next new number, read (and locked against the other stations' adds) once a
  // transaction; written back at its commit.
  Status take_next() {
    if (next_) return {};
    PgResult r = conn_.run("SELECT v::bigint FROM " + names_.meta + " WHERE k = 'next' FOR UPDATE");
    if (!r.ok()) return fail(r);
    next_ = r.rows() ? static_cast<uint32_t>(r.int8(0, 0)) : 1;
    if (next_ < 1) next_ = 1;
    taken_next_ = next_;
    return {};
  }

  void forget_pending() {
    next_ = taken_next_ = 0;
    pending_count_ = 0;
  }

  Status lost_while_saving(const PgResult& r) const {
    return {kStoreError, names_.shown +
                             ": the connection to the database was lost while saving, so it is "
                             "not known whether the change was saved (" +
                             r.message() + ")"};
  }

  // A write outside a batch as one statement, its own transaction: all of it or nothing is
  // committed, in one round trip. A connection the server closed meanwhile is made again before
  // the statement goes; when it is lost while the statement runs, whether it was committed is
  // not known, and only a write that may be done twice (`may_repeat`) is sent again.
  Status one_statement(PgResult* r, const std::string& sql, const std::vector<PgParam>& params,
                       bool may_repeat) {
    for (int attempt = 0;; ++attempt) {
      Status s = reach();
      if (!s.ok()) return s;
      *r = conn_.run(sql, params);
      if (r->ok()) return {};
      if (!conn_.lost()) return fail(*r);
      // A statement that could not even be prepared was never run.
      const bool never_ran = !conn_.prepared(sql);
      if (attempt > 0 || !(may_repeat || never_ran)) {
        return never_ran ? fail(*r) : lost_while_saving(*r);
      }
    }
  }

  // Writes the number and count changes of the transaction and commits it.
  Status commit() {
    if (next_ && next_ != taken_next_) {
      PgResult r = conn_.run("UPDATE " + names_.meta + " SET v = $1 WHERE k = 'next'",
                             {PgParam::text(std::to_string(next_))});
      if (!r.ok()) return abandon(r);
    }
    if (pending_count_) {
      PgResult r =
          conn_.run("UPDATE " + names_.meta + " SET v = (v::bigint + $1)::text WHERE k = 'count'",
                    {PgParam::int8(pending_count_)});
      if (!r.ok()) return abandon(r);
    }
    forget_pending();
    PgResult r = conn_.exec("COMMIT");
    if (r.ok()) return {};
    return conn_.lost() ? lost_while_saving(r) : fail(r);
  }

  // Rolls the transaction back after `r` failed; its status.
  Status abandon(const PgResult& r) {
    Status s = fail(r);
    forget_pending();
    if (!conn_.lost()) conn_.exec("ROLLBACK");
    return s;
  }

  // One write: a transaction of its own, or part of the open batch.
  template <typename Fn>
  Status write(Fn body, bool savepoint = false) {
    if (read_only()) return refused();
    return batch_step_ ? batched_write(body, savepoint) : single_write(body);
  }

  // A write in a transaction of its own. When the connection is found lost before the commit,
  // the server has taken the transaction back: the write is done again on a new connection.
  template <typename Fn>
  Status single_write(Fn body) {
    for (int attempt = 0;; ++attempt) {
      const bool may_retry = attempt == 0;
      Status s = reach();
      if (!s.ok()) return s;
      PgResult r = conn_.exec("BEGIN");
      if (!r.ok()) {
        if (conn_.lost() && may_retry) continue;
        return fail(r);
      }
      s = body();
      if (s.ok()) return commit();
      forget_pending();
      if (!conn_.lost()) {
        conn_.exec("ROLLBACK");
      } else if (may_retry) {
        continue;
      }
      return s;
    }
  }

  // A write in the open batch. A refused record (a unique key taken) leaves nothing and the
  // batch goes on; a body that may fail after it has changed rows (`savepoint`) is undone to a
  // savepoint; any other failure takes back the batch's uncommitted writes and ends the batch,
  // so that nothing half-written is kept.
  template <typename Fn>
  Status batched_write(Fn body, bool savepoint = false) {
    if (savepoint) {
      PgResult r = conn_.exec("SAVEPOINT w");
      if (!r.ok()) return end_failed_batch(r);
    }
    const uint32_t next_before = next_;
    const int64_t count_before = pending_count_;
    Status s = body();
    if (!s.ok()) {
      if (savepoint && !conn_.lost()) {
        conn_.exec("ROLLBACK TO w; RELEASE w");
        next_ = next_before;
        pending_count_ = count_before;
      } else if (conn_.lost() || conn_.aborted()) {
        batch_step_ = 0;
        forget_pending();
        if (!conn_.lost()) conn_.exec("ROLLBACK");
      }
      return s;
    }
    if (savepoint) conn_.exec("RELEASE w");
    if (++batch_done_ >= batch_step_) {
      const uint32_t step = batch_step_;
      batch_step_ = 0;  // a failed commit ends the batch
      s = commit();
      if (!s.ok()) return s;
      return begin_batch(step, 0);
    }
    return {};
  }

  Status end_failed_batch(const PgResult& r) {
    batch_step_ = 0;
    return abandon(r);
  }

  PgConnection conn_;
  Names names_;
  size_t keys_;
  PgShape shape_;  // the stored form, read at the open
  std::string get_sql_;
  std::string fields_sql_;  // a row's field columns, for a row without its packed record
  std::string update_sql_;
  bool exclusive_ = false;
  std::string read_only_;
  std::set<uint32_t> holds_;
  uint32_t batch_step_ = 0;
  uint32_t batch_done_ = 0;
  uint32_t next_ = 0, taken_next_ = 0;
  int64_t pending_count_ = 0;
};

// Work on a whole table (create, remove, rebuild) on a connection of its own, with the table
// locked against every station that has it open.
class TableWork {
 public:
  TableWork(const std::string& conninfo, const Names& names) : conn_(conninfo), names_(names) {}

  Status begin() {
    std::string why;
    if (!conn_.connect(&why)) {
      return {kStoreError, names_.shown + ": the database cannot be reached (" + why + ")"};
    }
    PgResult r = conn_.run("SELECT pg_try_advisory_lock($1)", {PgParam::int8(names_.lock_base)});
    if (!r.ok()) return fail(r);
    if (!r.boolean(0, 0)) return {kAccessDenied, "ACCESS DENIED"};
    return {};
  }
  bool exists() {
    PgResult r = conn_.run("SELECT to_regclass($1) IS NOT NULL", {PgParam::text(names_.rec)});
    return r.ok() && r.boolean(0, 0);
  }
  // Runs `sql` (statements without parameters), then `more`, in one transaction.
  Status transaction(const std::string& sql,
                     const std::function<PgResult(PgConnection&)>& more = {}) {
    PgResult r = conn_.exec("BEGIN;" + sql);
    if (r.ok() && more) r = more(conn_);
    if (r.ok()) r = conn_.exec("COMMIT");
    if (r.ok()) return {};
    Status s = fail(r);
    conn_.exec("ROLLBACK");
    return s;
  }
  PgConnection& connection() { return conn_; }
  Status fail(const PgResult& r) const { return pg_status(names_.shown, r.state(), r.message()); }

 private:
  PgConnection conn_;
  const Names& names_;
};

class PgEngine : public Engine {
 public:
  PgEngine(std::string conninfo, std::string prefix)
      : conninfo_(std::move(conninfo)), prefix_(std::move(prefix)) {}

  Status open(const std::string& path, const TableSpec& spec, bool exclusive,
              std::unique_ptr<Table>* table) override {
    auto t = std::make_unique<PgTable>(conninfo_, name_of(path), spec.key_signatures.size());
    Status s = t->open(spec, exclusive);
    if (s.ok()) *table = std::move(t);
    return s;
  }

  Status create(const std::string& path, const TableSpec& spec) override {
    const Names n(name_of(path));
    TableWork work(conninfo_, n);
    Status s = work.begin();
    if (!s.ok()) return s;
    // Two stations making the first file of a schema at once: one makes it, the other finds it.
    s = work.transaction("CREATE SCHEMA IF NOT EXISTS " + n.schema + ";");
    if (!s.ok() && s.code != kDuplicateKey) return s;
    const TableSpec full = with_columns(spec);
    return work.transaction(drop_sql(n) + schema_sql(n, full),
                            [&](PgConnection& c) { return write_meta(c, n, full, 1, 0); });
  }

  Status probe(const std::string& path) override {
    const Names n(name_of(path));
    PgConnection c(conninfo_);
    std::string why;
    if (!c.connect(&why)) {
      return {kStoreError, n.shown + ": the database cannot be reached (" + why + ")"};
    }
    PgResult r = c.run("SELECT to_regclass($1) IS NOT NULL", {PgParam::text(n.rec)});
    if (!r.ok()) return pg_status(n.shown, r.state(), r.message());
    if (!r.boolean(0, 0)) return {kFileNotFound, standard_error_text(kFileNotFound)};
    return {};
  }

  Status backup(const std::string& path, const std::string& target) override {
    return pg_backup(conninfo_, name_of(path), target);
  }

  Status check(const std::string& path) override { return pg_check(conninfo_, name_of(path)); }

  Status remove(const std::string& path) override {
    const Names n(name_of(path));
    TableWork work(conninfo_, n);
    Status s = work.begin();
    if (!s.ok()) return s;
    if (!work.exists()) return {kFileNotFound, standard_error_text(kFileNotFound)};
    return work.transaction(drop_sql(n));
  }

  // Copies the records into a new table of `spec`'s form with freshly made keys, from their
  // bytes (a table of the first format) or their columns (the truth, whatever the packed record
  // says), checks the copy's count and puts it in the old table's place, all in one transaction:
  // a failure or a crash leaves the table as it was.
  Status rebuild(const std::string& path, const TableSpec& given, const ImageFn& images,
                 const Progress& progress) override {
    const Names n(name_of(path));
    TableWork work(conninfo_, n);
    Status s = work.begin();
    if (!s.ok()) return s;
    if (!work.exists()) return {kFileNotFound, standard_error_text(kFileNotFound)};
    const TableSpec spec = with_columns(given);
    PgConnection& c = work.connection();
    PgResult r = c.exec("BEGIN");
    if (!r.ok()) return work.fail(r);
    auto failed = [&](Status f) {
      c.exec("ROLLBACK");
      return f;
    };
    auto record_problem = [&](int64_t recno, const std::string& problem) {
      return failed({kStoreError, n.shown + ": record " + std::to_string(recno) + ", " + problem});
    };
    r = c.run("SELECT k, v FROM " + n.meta);
    if (!r.ok()) return failed(work.fail(r));
    const Settings old = settings_of(r);
    PgShape from;
    std::string stored;  // what a row is read from
    if (old.format == 1) {
      stored = "data, memo";
    } else if (old.format > kFormat) {
      return failed({kStoreError, n.shown + ": stored by a later build of the program (format " +
                                      std::to_string(old.format) + ")"});
    } else if (old.format == kFormat && old.shape(&from)) {
      stored = pg_field_reads(from.columns) + ", " + kMemoColumn + ", " + kMemoSizeColumn + ", " +
               kExactMemoColumn;
    } else {
      return failed({kStoreError, n.shown + ": damaged beyond rebuilding its keys (its columns "
                                            "cannot be read)"});
    }
    r = c.run("SELECT count(*) FROM " + n.rec);
    if (!r.ok()) return failed(work.fail(r));
    const auto total = static_cast<uint32_t>(r.int8(0, 0));
    if (progress) progress(0, total);
    r = c.exec("DROP TABLE IF EXISTS " + n.fresh + ";" + table_sql(n.fresh, spec));
    if (!r.ok()) return failed(work.fail(r));
    const std::string page_sql = "SELECT recno, " + stored + " FROM " + n.rec +
                                 " WHERE recno > $1 ORDER BY recno LIMIT " +
                                 std::to_string(kProgressStep);
    const size_t keys = spec.key_signatures.size();
    const std::string insert = row_insert_sql(n.fresh, spec.columns, keys, kRowsPerInsert);
    const PgShape to{spec.columns, spec.record_size, spec.memo_max};
    const int memo_at = 2 + static_cast<int>(from.columns.size());
    uint32_t copied = 0, waiting = 0;
    int64_t highest = 0;
    Row row;
    std::vector<PgParam> params;
    // The rows read go in by kRowsPerInsert at a time, a round trip each.
    auto insert_waiting = [&] {
      PgResult w = c.run(
          waiting == kRowsPerInsert ? insert : row_insert_sql(n.fresh, spec.columns, keys, waiting),
          params);
      params.clear();
      waiting = 0;
      return w;
    };
    for (;;) {
      PgResult page = c.run(page_sql, {PgParam::int8(highest)});
      if (!page.ok()) return failed(work.fail(page));
      if (page.rows() == 0) break;
      for (int i = 0; i < page.rows(); ++i) {
        row.recno = static_cast<uint32_t>(page.int8(i, 0));
        if (old.format == 1) {
          row.data = page.bytes(i, 1);
          row.memo = page.null(i, 2) ? std::string() : page.bytes(i, 2);
        } else {
          std::string problem = pg_read_fields(from, page, i, 1, &row);
          if (problem.empty()) problem = pg_read_memo(from, page, i, memo_at, &row);
          if (!problem.empty()) return record_problem(row.recno, problem);
        }
        if (row.data.size() != spec.record_size) {
          return record_problem(row.recno, "holds " + std::to_string(row.data.size()) +
                                               " bytes, not " + std::to_string(spec.record_size));
        }
        params.push_back(PgParam::int8(row.recno));
        add_row_params(to, keys, row, images(row.data), &params);
        if (++waiting == kRowsPerInsert) {
          PgResult w = insert_waiting();
          if (!w.ok()) return failed(work.fail(w));
        }
        highest = row.recno;
        ++copied;
        if (progress && copied % kProgressStep == 0) progress(copied, total);
      }
    }
    if (waiting > 0) {
      PgResult w = insert_waiting();
      if (!w.ok()) return failed(work.fail(w));
    }
    // The copy takes the old table's place, with its keys, trigger and view.
    r = c.exec("DROP TABLE " + n.rec + " CASCADE; DROP FUNCTION IF EXISTS " + n.changed +
               "(); ALTER TABLE " + n.fresh + " RENAME TO " + pg_quoted(n.table) + ";" +
               around_table_sql(n, spec) + "DELETE FROM " + n.free + " f USING " + n.rec +
               " r WHERE r.recno = f.recno; DELETE FROM " + n.meta + ";");
    if (!r.ok()) {
      if (r.state() == "23505") {
        return failed({kDuplicateKey, n.shown + ": two records share a unique key (" +
                                          standard_error_text(kDuplicateKey) + ")"});
      }
      return failed(work.fail(r));
    }
    // Numbers: never give out again one that was given; the deleted ones stay for reuse.
    r = write_meta(c, n, spec, std::max(old.next, highest + 1), copied);
    if (!r.ok()) return failed(work.fail(r));
    r = c.run("SELECT count(*) FROM " + n.rec);
    if (!r.ok()) return failed(work.fail(r));
    if (r.int8(0, 0) != copied) {
      return failed({kStoreError, n.shown + ": the rebuilt table holds " +
                                      std::to_string(r.int8(0, 0)) + " records, not " +
                                      std::to_string(copied)});
    }
    r = c.exec("COMMIT");
    if (!r.ok()) return work.fail(r);
    if (progress) progress(copied, total);
    return {};
  }

  // The schemas a session on the file at `path` looks in: its own, then the common one.
  std::string search_path(const std::string& path) const {
    return name_of(path).schema + "," + prefix_ + "common";
  }
  const std::string& conninfo() const { return conninfo_; }
  const std::string& prefix() const { return prefix_; }

  bool outdated(const std::string& path) override {
    const Names n(name_of(path));
    PgConnection c(conninfo_);
    std::string why;
    if (!c.connect(&why)) return false;
    PgResult r = c.run("SELECT to_regclass($1) IS NOT NULL", {PgParam::text(n.meta)});
    if (!r.ok() || !r.boolean(0, 0)) return false;
    r = c.run("SELECT k, v FROM " + n.meta + " WHERE k = 'format'");
    if (!r.ok()) return false;
    const int64_t format = settings_of(r).format;
    return format >= 1 && format < kFormat;
  }

 private:
  DatabaseName name_of(const std::string& path) const {
    return database_name(home_path("").string(), path, prefix_);
  }

  std::string conninfo_;
  std::string prefix_;
};

}  // namespace

std::unique_ptr<Engine> make_pg_engine(const std::string& conninfo,
                                       const std::string& schema_prefix) {
  return std::make_unique<PgEngine>(conninfo, schema_prefix);
}

std::string pg_read_only_address(const Engine& engine, const std::string& path) {
  const auto* pg = dynamic_cast<const PgEngine*>(&engine);
  if (!pg) return "";
  PQconninfoOption* options = PQconninfoParse(pg->conninfo().c_str(), nullptr);
  if (!options) return "";
  // Each value quoted, its quotes and backslashes escaped; the schema names need no escaping.
  auto quoted = [](const std::string& v) {
    std::string q = "'";
    for (char c : v) q += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return q + "'";
  };
  std::string address, server_options;
  for (PQconninfoOption* o = options; o->keyword; ++o) {
    if (!o->val || !*o->val) continue;
    if (std::strcmp(o->keyword, "options") == 0) {
      server_options = std::string(o->val) + " ";
    } else {
      address += std::string(o->keyword) + "=" + quoted(o->val) + " ";
    }
  }
  PQconninfoFree(options);
  server_options += "-c default_transaction_read_only=on -c search_path=" + pg->search_path(path);
  return address + "options=" + quoted(server_options);
}

std::vector<int32_t> pg_file_sets(const Engine& engine) {
  const auto* pg = dynamic_cast<const PgEngine*>(&engine);
  if (!pg) return {};
  PgConnection c(pg->conninfo());
  std::string why;
  if (!c.connect(&why)) return {};
  // A set's schema is named as database_name() names it: "set_" and four digits.
  const std::string stem = pg->prefix() + "set_";
  PgResult r = c.run(
      "SELECT substr(nspname, length($1) + 1)::int FROM pg_namespace WHERE starts_with(nspname, "
      "$1) AND substr(nspname, length($1) + 1) ~ '^[0-9]{4}$' ORDER BY 1",
      {PgParam::text(stem)});
  std::vector<int32_t> sets;
  for (int i = 0; r.ok() && i < r.rows(); ++i) sets.push_back(static_cast<int32_t>(r.int8(i, 0)));
  return sets;
}

bool names_pg_database(const std::string& setting) {
  return setting.rfind("postgresql://", 0) == 0 || setting.rfind("postgres://", 0) == 0;
}

std::string pg_address_problem(const std::string& address) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
  if (!options) {
    std::string why = error ? error : "it cannot be read";
    PQfreemem(error);
    while (!why.empty() && why.back() == '\n') why.pop_back();
    return "the database address cannot be read (" + why + ")";
  }
  bool password = false;
  for (PQconninfoOption* o = options; o->keyword; ++o) {
    password = password || (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val);
  }
  PQconninfoFree(options);
  if (password) {
    return "the database address holds a password: keep it in ~/.pgpass or PGPASSWORD instead";
  }
  return "";
}

Status pg_status(const std::string& table, const std::string& state, const std::string& message) {
  if (state == "23505") return {kDuplicateKey, standard_error_text(kDuplicateKey)};
  if (state == "42501" || state == "25006") return {kCannotSave, cannot_save_text(table)};
  const char* cause = nullptr;
  if (state == "53100") {
    cause = "the database server's disk is full";
  } else if (pg_connection_failure(state)) {
    cause = "the connection to the database was lost";
  } else if (state == "55P03" || state == "40001" || state == "40P01") {
    cause = "another station kept the table busy too long";
  } else if (state == "XX001" || state == "XX002") {
    return {kRebuildKeys, standard_error_text(kRebuildKeys)};
  }
  return {kStoreError,
          table + ": " + (cause ? std::string(cause) + " (" + message + ")" : message)};
}

}  // namespace rt
