// Backup and check of whole SQLite data files while stations keep working.
#include "platform/store/sqlite_maintenance.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/file.h"
#include "platform/store/sqlite_engine.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// How long a backup or check waits for a writer's commit to finish (each step is short).
constexpr int kBusyMillis = 10000;

struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
  int open(const std::string& path, int flags) {
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, kBusyMillis);
    }
    return rc;
  }
  Status fail(const std::string& path, int rc) const {
    const bool same = db && sqlite3_errcode(db) == rc;
    return sqlite_status(path, rc, same ? sqlite3_system_errno(db) : 0,
                         same ? sqlite3_errmsg(db) : "");
  }
};

bool regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Status system_failure(const std::string& what, const std::string& path, int error) {
  return {kStoreError, path + ": cannot " + what + " (" + std::strerror(error) + ")"};
}

// Writes the file at `path` to disk before it is renamed into place.
bool sync_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

Status sqlite_backup(const std::string& path, const std::string& target) {
  if (!regular_file(path)) return {kFileNotFound, standard_error_text(kFileNotFound)};
  // The copy is built beside the target and renamed over it, so that a target is whole or the
  // one before; rename() replaces a symbolic link at `target` instead of following it.
  const std::string part = target + ".part";
  if (::unlink(part.c_str()) != 0 && errno != ENOENT) return system_failure("write", part, errno);
  Connection from, to;
  int rc = from.open(path, SQLITE_OPEN_READONLY);
  if (rc != SQLITE_OK) return from.fail(path, rc);
  rc = to.open(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (rc != SQLITE_OK) return to.fail(part, rc);
  // One step over every page: a single read transaction, so the copy is the file at one moment
  // whatever other stations commit meanwhile (in WAL mode they are not held up by it).
  sqlite3_backup* copy = sqlite3_backup_init(to.db, "main", from.db, "main");
  if (!copy) return to.fail(part, sqlite3_errcode(to.db));
  rc = sqlite3_backup_step(copy, -1);
  const int finished = sqlite3_backup_finish(copy);
  if (rc != SQLITE_DONE) {
    ::unlink(part.c_str());
    return from.fail(path, rc);
  }
  if (finished != SQLITE_OK) {
    ::unlink(part.c_str());
    return to.fail(part, finished);
  }
  // The copy stands alone: its write-ahead log is folded in before it is closed.
  sqlite3_exec(to.db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
  sqlite3_close_v2(to.db);
  to.db = nullptr;
  if (!sync_file(part) || ::rename(part.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(part.c_str());
    return system_failure("write", target, error);
  }
  return {};
}

Status sqlite_check(const std::string& path) {
  if (!regular_file(path)) return {kFileNotFound, standard_error_text(kFileNotFound)};
  Connection db;
  int rc = db.open(path, SQLITE_OPEN_READONLY);
  if (rc != SQLITE_OK) return db.fail(path, rc);
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db.db, "PRAGMA integrity_check(20)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return db.fail(path, rc);
  // The first few problems on one line: SQLite's rows may hold several lines each.
  constexpr int kProblemsShown = 3;
  std::string problems;
  int count = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string rows = text ? text : "";
    for (size_t at = 0; at <= rows.size();) {
      size_t end = rows.find('\n', at);
      if (end == std::string::npos) end = rows.size();
      const std::string line = rows.substr(at, end - at);
      at = end + 1;
      if (line.empty() || line == "ok" || line.starts_with("*** ")) continue;
      if (count++ < kProblemsShown) problems += (problems.empty() ? "" : "; ") + line;
    }
  }
  if (count > kProblemsShown) problems += "; ...";
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return db.fail(path, rc);
  if (count > 0) return {kStoreError, path + ": damaged (" + problems + ")"};
  return {};
}

}  // namespace rt
