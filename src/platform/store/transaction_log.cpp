// The transaction log: one text line per noted record, hex-encoded, restored newest first so
// that each record ends as it was before the first change the log noted.
//
//   ORDYLE TRANSACTION LOG 1
//   <hex path> <record number> L <hex record> <hex memo>     (the record existed)
//   <hex path> <record number> A                              (there was no such record)
#include "platform/store/transaction_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/store/engine.h"
#include "platform/store/file.h"
#include "platform/store/lock_file.h"
#include "platform/store/registry.h"
#include "platform/system/fd_write.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/record.h"

namespace rt {
namespace {

constexpr const char* kHeader = "ORDYLE TRANSACTION LOG 1";

std::string hex(const std::string& s) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() * 2 + 1);
  for (unsigned char c : s) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out.empty() ? "-" : out;
}

bool unhex(const std::string& h, std::string* out) {
  out->clear();
  if (h == "-") return true;
  if (h.size() % 2) return false;
  for (size_t i = 0; i < h.size(); i += 2) {
    int v = 0;
    for (int j = 0; j < 2; ++j) {
      char c = h[i + j];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    out->push_back(static_cast<char>(v));
  }
  return true;
}

struct Entry {
  std::string path;
  uint32_t recno = 0;
  std::optional<Row> row;
};

}  // namespace

TransactionLog::TransactionLog(std::string_view log_name) : path_(home_path(log_name).string()) {
  // A new file in place of the old log: unlinked first, so that a link planted at its name is
  // removed, never written through.
  ::unlink(path_.c_str());
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0 && read_only_error(errno)) {
    set_error(kCannotSave, cannot_save_text(std::filesystem::path(path_).parent_path().string()));
    return;
  }
  if (fd_ < 0 || !write_all(fd_, std::string(kHeader) + "\n") || ::fsync(fd_) != 0) {
    set_error(kStoreError,
              "Cannot write the transaction log " + path_ + ": " + std::strerror(errno));
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;  // a log without its header is no log: note() refuses to write to it
    return;
  }
  clear_error();
}

TransactionLog::~TransactionLog() {
  if (fd_ >= 0) ::close(fd_);
}

void TransactionLog::note(File& file, uint32_t pointer) {
  if (fd_ < 0) {
    set_error(kStoreError, "The transaction log " + path_ + " is not open");
    return;
  }
  if (!file.ensure_open()) return;
  Row row;
  Status s = file.table_->get(pointer, &row);
  if (!s.ok() && s.code != kRecordNotFound) {
    set_error(s.code, s.text);
    return;
  }
  std::string line = hex(file.path()) + " " + std::to_string(pointer);
  line += s.ok() ? " L " + hex(row.data) + " " + hex(row.memo) + "\n" : " A\n";
  if (!write_all(fd_, line) || ::fsync(fd_) != 0) {
    set_error(kStoreError,
              "Cannot write the transaction log " + path_ + ": " + std::strerror(errno));
    return;
  }
  clear_error();
}

void TransactionLog::commit() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
    set_error(kStoreError,
              "Cannot delete the transaction log " + path_ + ": " + std::strerror(errno));
    return;
  }
  clear_error();
}

void recover_transaction_log(std::string_view log_name) {
  const std::string path = home_path(log_name).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    clear_error();  // no log: the last update completed
    return;
  }
  auto bad = [&](const std::string& why) {
    set_error(kStoreError, "Transaction log " + path + ": " + why);
  };
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return bad("not a transaction log");
  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string hpath, kind, hdata, hmemo;
    Entry e;
    if (!(fields >> hpath >> e.recno >> kind) || !unhex(hpath, &e.path)) {
      // A line cut short by the crash noted nothing that was then changed: its fsync had not
      // returned. Only the last line can be such a one.
      if (in.peek() == EOF) break;
      return bad("unreadable line " + std::to_string(entries.size() + 2));
    }
    if (kind == "L") {
      Row row;
      row.recno = e.recno;
      if (!(fields >> hdata >> hmemo) || !unhex(hdata, &row.data) || !unhex(hmemo, &row.memo)) {
        if (in.peek() == EOF) break;
        return bad("unreadable line " + std::to_string(entries.size() + 2));
      }
      e.row = std::move(row);
    } else if (kind != "A") {
      if (in.peek() == EOF) break;
      return bad("unreadable line " + std::to_string(entries.size() + 2));
    }
    entries.push_back(std::move(e));
  }
  for (const Entry& e : entries) {
    File* f = declared_file(e.path);
    if (!f) return bad("names " + e.path + ", which is no declared file");
    if (e.row && e.row->data.size() != f->buffer().size()) {
      return bad("a record of " + e.path + " has the wrong length");
    }
  }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    File* f = declared_file(it->path);
    if (!f->ensure_open()) return;
    Images images;
    if (it->row) images = f->images_of(it->row->data.data());
    Status s = f->table_->restore(it->recno, it->row, images);
    if (!s.ok()) {
      set_error(s.code, s.text);
      return;
    }
  }
  in.close();
  if (::unlink(path.c_str()) != 0) {
    set_error(kStoreError,
              "Cannot delete the transaction log " + path + ": " + std::strerror(errno));
    return;
  }
  clear_error();
}

}  // namespace rt
