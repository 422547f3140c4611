// The PostgreSQL engine: each data file a table of recno, data, memo and one image column per
// key with an index on (image, recno), beside a table of its settings (meta) and one of its
// deleted numbers (free). Holds and open modes are advisory locks of the station's session, so
// that they end with its connection. Each open file has a connection of its own, as each has its
// own transaction in a batch.
#include "platform/store/pg_engine.h"

#include <cstring>
#include <set>

#include "platform/store/database_names.h"
#include "platform/store/file.h"
#include "platform/store/pg_connection.h"
#include "platform/store/pg_maintenance.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace rt {
namespace {

constexpr int kFormat = 1;

std::string key_column(size_t i) { return "k" + std::to_string(i); }

std::string joined_signatures(const TableSpec& spec) {
  std::string s;
  for (const std::string& k : spec.key_signatures) s += k + "\n";
  return s;
}

// The names of a data file's three tables and of the advisory locks that stand for it.
struct Names {
  explicit Names(DatabaseName n)
      : shown(n.schema + "." + n.table),
        schema("\"" + n.schema + "\""),
        rec(n.qualified()),
        meta("\"" + n.schema + "\".\"" + n.table + "__meta\""),
        free("\"" + n.schema + "\".\"" + n.table + "__free\""),
        index_stem(n.table) {
    // FNV-1a of the qualified name in the high half; the low half is 0 for the open mode and
    // the record number for a hold.
    uint32_t h = 2166136261u;
    for (unsigned char c : shown) h = (h ^ c) * 16777619u;
    lock_base = static_cast<int64_t>(static_cast<uint64_t>(h) << 32);
  }
  std::string shown;  // schema.table, as messages name it
  std::string schema, rec, meta, free, index_stem;
  int64_t lock_base;
  int64_t hold_key(uint32_t recno) const { return lock_base | recno; }
};

std::string schema_sql(const Names& n, const TableSpec& spec) {
  std::string sql = "CREATE TABLE " + n.meta + "(k text PRIMARY KEY, v text NOT NULL);" +
                    "CREATE TABLE " + n.free + "(recno bigint PRIMARY KEY);" + "CREATE TABLE " +
                    n.rec + "(recno bigint PRIMARY KEY, data bytea NOT NULL, memo bytea";
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) sql += ", " + key_column(i) + " bytea";
  sql += ");";
  for (size_t i = 0; i < spec.key_signatures.size(); ++i) {
    const std::string k = key_column(i);
    sql += "CREATE INDEX \"" + n.index_stem + "_x" + k + "\" ON " + n.rec + "(" + k + ", recno);";
    if (spec.unique[i]) {
      sql += "CREATE UNIQUE INDEX \"" + n.index_stem + "_u" + k + "\" ON " + n.rec + "(" + k + ");";
    }
  }
  return sql;
}

std::string drop_sql(const Names& n) {
  return "DROP TABLE IF EXISTS " + n.rec + ", " + n.meta + ", " + n.free + ";";
}

PgParam image_param(const Images& images, size_t i) {
  return i < images.size() && images[i] ? PgParam::bytes(*images[i]) : PgParam::null_bytes();
}

PgParam memo_param(const std::string& memo) {
  return memo.empty() ? PgParam::null_bytes() : PgParam::bytes(memo);
}

class PgTable : public Table {
 public:
  PgTable(const std::string& conninfo, const DatabaseName& name, size_t keys)
      : conn_(conninfo), names_(name), keys_(keys) {}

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
    r = conn_.run("SELECT has_table_privilege($1, 'INSERT, UPDATE, DELETE')",
                  {PgParam::text(names_.rec)});
    if (!r.ok()) return fail(r);
    if (!r.boolean(0, 0)) {
      read_only_ = names_.shown;
      if (exclusive) return refused();
    }
    r = conn_.run("SELECT k, v FROM " + names_.meta);
    if (!r.ok()) return fail(r);
    std::string sigs;
    int64_t size = -1, damaged = 0;
    for (int i = 0; i < r.rows(); ++i) {
      const std::string k = r.bytes(i, 0), v = r.bytes(i, 1);
      if (k == "keys") sigs = v;
      if (k == "record_size") size = std::stoll(v);
      if (k == "damaged") damaged = std::stoll(v);
    }
    if (size >= 0 && size != spec.record_size) {
      return {kStoreError, names_.shown + ": holds records of " + std::to_string(size) +
                               " bytes, not " + std::to_string(spec.record_size)};
    }
    if (sigs != joined_signatures(spec) || damaged > 0 || size < 0) {
      return {kRebuildKeys, standard_error_text(kRebuildKeys)};
    }
    return {};
  }

  Status find(const Bound& b, bool forward, bool data, Row* row) override {
    std::vector<Row> rows;
    Status s = find_rows(b, forward, data, 1, &rows);
    if (s.ok()) *row = std::move(rows.front());
    return s;
  }

  Status find_many(const Bound& b, bool forward, uint32_t limit, std::vector<Row>* rows) override {
    return find_rows(b, forward, true, limit, rows);
  }

  Status get(uint32_t recno, Row* row) override {
    return read_one(
        "SELECT recno, NULL::bytea, data, memo FROM " + names_.rec + " WHERE recno = $1",
        {PgParam::int8(recno)}, kRecordNotFound, row);
  }

  Status get_by_image(int key, const std::string& image, Row* row) override {
    const std::string k = key_column(key);
    return read_one("SELECT recno, " + k + ", data, memo FROM " + names_.rec + " WHERE " + k +
                        " = $1 ORDER BY " + k + ", recno LIMIT 1",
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

  Status update(const Row& row, const Images& images) override {
    if (read_only()) return refused();
    std::string sql = "UPDATE " + names_.rec + " SET data = $2, memo = $3";
    for (size_t i = 0; i < keys_; ++i) sql += ", " + key_column(i) + " = $" + std::to_string(4 + i);
    sql += " WHERE recno = $1";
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

  Status begin_batch(uint32_t step) override {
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
    read_row(r, 0, true, row);
    return {};
  }

  static void read_row(const PgResult& r, int i, bool data, Row* row) {
    row->recno = static_cast<uint32_t>(r.int8(i, 0));
    row->image = r.null(i, 1) ? std::string() : r.bytes(i, 1);
    if (data) {
      row->data = r.bytes(i, 2);
      row->memo = r.null(i, 3) ? std::string() : r.bytes(i, 3);
    }
  }

  Status find_rows(const Bound& b, bool forward, bool data, uint32_t limit,
                   std::vector<Row>* rows) {
    std::string sql = "SELECT recno, ";
    sql += b.key < 0 ? "NULL::bytea" : key_column(b.key);
    sql += data ? ", data, memo" : "";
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
    for (int i = 0; i < r.rows(); ++i) read_row(r, i, data, &rows->emplace_back());
    if (rows->empty()) return {kRecordNotAvailable, standard_error_text(kRecordNotAvailable)};
    return {};
  }

  std::string insert_sql(const char* tail) const {
    std::string sql = "INSERT INTO " + names_.rec + "(recno, data, memo";
    for (size_t i = 0; i < keys_; ++i) sql += ", " + key_column(i);
    sql += ") VALUES($1, $2, $3";
    for (size_t i = 0; i < keys_; ++i) sql += ", $" + std::to_string(4 + i);
    return sql + ")" + tail;
  }

  std::vector<PgParam> data_params(const Row& row, const Images& images) const {
    std::vector<PgParam> p{PgParam::bytes(row.data), memo_param(row.memo)};
    for (size_t i = 0; i < keys_; ++i) p.push_back(image_param(images, i));
    return p;
  }

  std::vector<PgParam> row_params(uint32_t recno, const Row& row, const Images& images) const {
    std::vector<PgParam> p = data_params(row, images);
    p.insert(p.begin(), PgParam::int8(recno));
    return p;
  }

  // An add outside a batch as one statement ($1 data, $2 memo, $3... the images), giving the
  // new record's number, or no row when a unique key is taken (then nothing changes). The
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
    sql += ", i AS (INSERT INTO " + names_.rec + "(recno, data, memo";
    for (size_t i = 0; i < keys_; ++i) sql += ", " + key_column(i);
    sql += std::string(") VALUES (coalesce(") + (reuse ? "(SELECT recno FROM f), " : "") +
           "(SELECT v FROM n), 1), $1, $2";
    for (size_t i = 0; i < keys_; ++i) sql += ", $" + std::to_string(3 + i);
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
      return begin_batch(step);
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
  // Runs `sql` (statements without parameters) in one transaction.
  Status transaction(const std::string& sql) {
    PgResult r = conn_.exec("BEGIN;" + sql + "COMMIT;");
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

std::string meta_sql(const Names& n, const TableSpec& spec, int64_t next, int64_t count) {
  std::string sigs = joined_signatures(spec);
  std::string quoted;
  for (char c : sigs) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return "INSERT INTO " + n.meta + " VALUES ('keys', '" + quoted + "'), ('format', '" +
         std::to_string(kFormat) + "'), ('record_size', '" + std::to_string(spec.record_size) +
         "'), ('next', '" + std::to_string(next) + "'), ('count', '" + std::to_string(count) +
         "'), ('damaged', '0');";
}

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
    return work.transaction(drop_sql(n) + schema_sql(n, spec) + meta_sql(n, spec, 1, 0));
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

  // Makes the key columns again from the records, in one transaction: a failure leaves the
  // table as it was.
  Status rebuild(const std::string& path, const TableSpec& spec, const ImageFn& images,
                 const Progress& progress) override {
    const Names n(name_of(path));
    TableWork work(conninfo_, n);
    Status s = work.begin();
    if (!s.ok()) return s;
    if (!work.exists()) return {kFileNotFound, standard_error_text(kFileNotFound)};
    PgConnection& c = work.connection();
    PgResult r = c.exec("BEGIN");
    if (!r.ok()) return work.fail(r);
    auto failed = [&](const PgResult& bad) {
      Status f = work.fail(bad);
      c.exec("ROLLBACK");
      return f;
    };
    r = c.run("SELECT v::bigint FROM " + n.meta + " WHERE k = 'next'");
    if (!r.ok()) return failed(r);
    int64_t next = r.rows() ? r.int8(0, 0) : 1;
    // The old key columns and indexes go; the new ones are made after the images are written.
    r = c.run(
        "SELECT attname FROM pg_attribute WHERE attrelid = $1::regclass AND attname ~ '^k[0-9]+$' "
        "AND NOT attisdropped",
        {PgParam::text(n.rec)});
    if (!r.ok()) return failed(r);
    std::string sql = "DELETE FROM " + n.meta + ";";
    for (int i = 0; i < r.rows(); ++i)
      sql += "ALTER TABLE " + n.rec + " DROP COLUMN " + r.bytes(i, 0) + ";";
    const size_t keys = spec.key_signatures.size();
    for (size_t i = 0; i < keys; ++i)
      sql += "ALTER TABLE " + n.rec + " ADD COLUMN " + key_column(i) + " bytea;";
    r = c.exec(sql);
    if (!r.ok()) return failed(r);
    r = c.run("SELECT recno, data FROM " + n.rec + " ORDER BY recno");
    if (!r.ok()) return failed(r);
    std::string set = "UPDATE " + n.rec + " SET ";
    for (size_t i = 0; i < keys; ++i)
      set += (i ? ", " : "") + key_column(i) + " = $" + std::to_string(i + 2);
    set += " WHERE recno = $1";
    int64_t count = r.rows(), highest = 0;
    const auto total = static_cast<uint32_t>(count);
    if (progress) progress(0, total);
    for (int i = 0; i < r.rows() && keys > 0; ++i) {
      const int64_t recno = r.int8(i, 0);
      const Images made = images(r.bytes(i, 1));
      std::vector<PgParam> p{PgParam::int8(recno)};
      for (size_t k = 0; k < keys; ++k) p.push_back(image_param(made, k));
      PgResult w = c.run(set, p);
      if (!w.ok()) return failed(w);
      if (progress && (i + 1) % 1000 == 0) progress(static_cast<uint32_t>(i + 1), total);
    }
    for (int i = 0; i < r.rows(); ++i) highest = std::max(highest, r.int8(i, 0));
    if (next <= highest) next = highest + 1;
    sql.clear();
    for (size_t i = 0; i < keys; ++i) {
      const std::string k = key_column(i);
      sql += "CREATE INDEX \"" + n.index_stem + "_x" + k + "\" ON " + n.rec + "(" + k + ", recno);";
      if (spec.unique[i]) {
        sql +=
            "CREATE UNIQUE INDEX \"" + n.index_stem + "_u" + k + "\" ON " + n.rec + "(" + k + ");";
      }
    }
    sql += "DELETE FROM " + n.free + " f USING " + n.rec + " r WHERE r.recno = f.recno;";
    sql += meta_sql(n, spec, next, count);
    r = c.exec(sql);
    if (!r.ok()) {
      if (r.state() == "23505") {
        c.exec("ROLLBACK");
        return {kDuplicateKey, n.shown + ": two records share a unique key (" +
                                   standard_error_text(kDuplicateKey) + ")"};
      }
      return failed(r);
    }
    r = c.exec("COMMIT");
    if (!r.ok()) return work.fail(r);
    if (progress) progress(total, total);
    return {};
  }

  // The tables of a database are all of this build's form.
  bool outdated(const std::string&) override { return false; }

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
