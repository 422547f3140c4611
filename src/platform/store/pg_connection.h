// One libpq connection with its prepared statements, binary parameters and results, and the
// way back after the server went away.
#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A statement parameter, sent in binary: bytes, text, a 64-bit whole number, a double or NULL.
struct PgParam {
  static constexpr unsigned kBytea = 17, kText = 25, kInt8 = 20, kFloat8 = 701;
  static PgParam bytes(const std::string& s) { return {s, kBytea, false}; }
  static PgParam text(const std::string& s) { return {s, kText, false}; }
  static PgParam int8(int64_t v);
  static PgParam float8(double v);
  static PgParam null_bytes() { return null_of(kBytea); }
  // A NULL of the type `oid`: a statement's parameter keeps the type it was first prepared with.
  static PgParam null_of(unsigned oid) { return {"", oid, true}; }
  std::string value;
  unsigned oid;
  bool null;
};

// A result, freed with it. Binary columns: bytes as they are, whole numbers big-endian.
class PgResult {
 public:
  PgResult() = default;
  explicit PgResult(PGresult* r) : r_(r, PQclear) {}
  PGresult* get() const { return r_.get(); }
  bool ok() const;  // a command or rows
  int rows() const { return r_ ? PQntuples(r_.get()) : 0; }
  bool null(int row, int col) const { return PQgetisnull(r_.get(), row, col); }
  std::string bytes(int row, int col) const;
  int64_t int8(int row, int col) const;  // of an integer or bigint column
  double float8(int row, int col) const;
  bool boolean(int row, int col) const { return *PQgetvalue(r_.get(), row, col) != 0; }
  std::string state() const;    // the SQLSTATE, "" when the server gave none
  std::string message() const;  // the server's (or libpq's) text, one line

 private:
  std::shared_ptr<PGresult> r_;
};

// True for the SQLSTATE of a session the server ended or a connection that failed ("" too: no
// answer from the server at all).
bool pg_connection_failure(const std::string& state);

class PgConnection {
 public:
  // `on_connect`, when given, is run (statements without parameters) on every new connection.
  explicit PgConnection(std::string conninfo, std::string on_connect = "")
      : conninfo_(std::move(conninfo)), on_connect_(std::move(on_connect)) {}
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Connects; false with the reason in *why.
  bool connect(std::string* why);
  // Connects again after the server went away (prepared statements are made again when used).
  bool reconnect(std::string* why);
  // True when the connection is gone (the server stopped or the network failed), as far as
  // this side can tell without asking the server.
  bool lost();
  // True when the open transaction failed and takes no more statements before its rollback.
  bool aborted() const;

  // Runs `sql` (prepared once per connection) with binary parameters and results.
  PgResult run(const std::string& sql, const std::vector<PgParam>& params = {});
  // True when `sql` was prepared on this connection (run() got as far as sending it).
  bool prepared(const std::string& sql) const { return prepared_.count(sql) > 0; }
  // Runs statements without parameters, text results (BEGIN, COMMIT, DDL).
  PgResult exec(const std::string& sql);

 private:
  PgResult seen(PGresult* r);

  std::string conninfo_;
  std::string on_connect_;
  PGconn* conn_ = nullptr;
  bool broken_ = false;                          // a result said the server ended the session
  std::map<std::string, std::string> prepared_;  // SQL text -> statement name
};

}  // namespace rt
