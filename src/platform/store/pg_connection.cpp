#include "platform/store/pg_connection.h"

#include <endian.h>

#include <cstring>

namespace rt {
namespace {

std::string one_line(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  for (char& c : s) {
    if (c == '\n') c = ' ';
  }
  return s;
}

}  // namespace

bool pg_connection_failure(const std::string& state) {
  return state.empty() || state.compare(0, 2, "08") == 0 || state == "57P01" || state == "57P02" ||
         state == "57P03";
}

PgParam PgParam::int8(int64_t v) {
  const uint64_t be = htobe64(static_cast<uint64_t>(v));
  return {std::string(reinterpret_cast<const char*>(&be), sizeof be), kInt8, false};
}

PgParam PgParam::float8(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const uint64_t be = htobe64(bits);
  return {std::string(reinterpret_cast<const char*>(&be), sizeof be), kFloat8, false};
}

bool PgResult::ok() const {
  if (!r_) return false;
  const ExecStatusType s = PQresultStatus(r_.get());
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

std::string PgResult::bytes(int row, int col) const {
  return std::string(PQgetvalue(r_.get(), row, col), PQgetlength(r_.get(), row, col));
}

int64_t PgResult::int8(int row, int col) const {
  const char* v = PQgetvalue(r_.get(), row, col);
  if (PQgetlength(r_.get(), row, col) == 4) {
    uint32_t be;
    std::memcpy(&be, v, sizeof be);
    return static_cast<int32_t>(be32toh(be));
  }
  uint64_t be;
  std::memcpy(&be, v, sizeof be);
  return static_cast<int64_t>(be64toh(be));
}

double PgResult::float8(int row, int col) const {
  uint64_t be;
  std::memcpy(&be, PQgetvalue(r_.get(), row, col), sizeof be);
  const uint64_t bits = be64toh(be);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string PgResult::state() const {
  const char* s = r_ ? PQresultErrorField(r_.get(), PG_DIAG_SQLSTATE) : nullptr;
  return s ? s : "";
}

std::string PgResult::message() const {
  const char* primary = r_ ? PQresultErrorField(r_.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  return one_line(primary ? primary : r_ ? PQresultErrorMessage(r_.get()) : "no result");
}

// The server lets a session's advisory locks go only when its process ends, some time after
// PQfinish returned: they are let go here first, so that a file closed is free at once.
PgConnection::~PgConnection() {
  if (!conn_) return;
  if (!lost()) PQclear(PQexec(conn_, "SELECT pg_advisory_unlock_all()"));
  PQfinish(conn_);
}

bool PgConnection::connect(std::string* why) {
  if (conn_) PQfinish(conn_);
  prepared_.clear();
  broken_ = false;
  conn_ = PQconnectdb(conninfo_.c_str());
  if (PQstatus(conn_) == CONNECTION_OK) {
    // Errors come back as results; notices (a schema that already exists) are not shown.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    if (on_connect_.empty()) return true;
    PgResult r = exec(on_connect_);
    if (r.ok()) return true;
    *why = r.message();
    return false;
  }
  *why = one_line(PQerrorMessage(conn_));
  return false;
}

bool PgConnection::reconnect(std::string* why) { return connect(why); }

// A server that went away while the connection was idle has sent why and closed the socket:
// reading what waits on it (no round trip) finds that out before a statement is sent. The
// first read may take only the message, the second then meets the end of the stream.
bool PgConnection::lost() {
  if (broken_ || !conn_) return true;
  for (int read = 0; read < 2 && PQstatus(conn_) == CONNECTION_OK && !PQisBusy(conn_); ++read) {
    PQconsumeInput(conn_);
  }
  return PQstatus(conn_) == CONNECTION_BAD;
}

// A server that shuts down or restarts ends its sessions with an error (class 08 or 57P0x)
// before the socket is seen closed.
PgResult PgConnection::seen(PGresult* r) {
  PgResult result(r);
  if (!result.ok()) {
    broken_ = broken_ || pg_connection_failure(result.state());
  }
  return result;
}

bool PgConnection::aborted() const {
  return conn_ && PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

PgResult PgConnection::run(const std::string& sql, const std::vector<PgParam>& params) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    std::vector<Oid> types;
    for (const PgParam& p : params) types.push_back(p.oid);
    const std::string name = "s" + std::to_string(prepared_.size());
    PgResult made = seen(
        PQprepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(types.size()), types.data()));
    if (!made.ok()) return made;
    it = prepared_.emplace(sql, name).first;
  }
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  for (const PgParam& p : params) {
    values.push_back(p.null ? nullptr : p.value.data());
    lengths.push_back(static_cast<int>(p.value.size()));
    formats.push_back(1);
  }
  return seen(PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(params.size()),
                             values.data(), lengths.data(), formats.data(), 1));
}

PgResult PgConnection::exec(const std::string& sql) { return seen(PQexec(conn_, sql.c_str())); }

}  // namespace rt
