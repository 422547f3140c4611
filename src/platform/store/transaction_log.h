// The transaction log: before-images of the records an update changes, so that an update that
// did not complete (the program stopped half-way) can be undone when the program starts again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class File;

// Writes a log while an update of several records runs. Construction starts the log file
// (replacing an old one); note() writes the state of a record before the update changes it;
// commit() ends the update by deleting the log. Dropping the log uncommitted leaves the file for
// recover_transaction_log(). Every call sets the run-time error (kStoreError with the system's
// text when the log cannot be written).
class TransactionLog {
 public:
  explicit TransactionLog(std::string_view log_name);
  ~TransactionLog();
  TransactionLog(const TransactionLog&) = delete;
  TransactionLog& operator=(const TransactionLog&) = delete;

  // Notes record `pointer` of `file` as it is now (or that it does not exist) before it is
  // changed, added at that number or deleted. Flushed to disk before it returns.
  void note(File& file, uint32_t pointer);
  void commit();

 private:
  std::string path_;
  int fd_ = -1;
};

// When the transaction log `log_name` (a DOS name) exists, restores every record it lists to its
// noted state (rewritten, re-added at its number, or deleted) in the files it names, which must
// be declared File objects; then deletes the log. Without the log nothing happens. An
// unreadable log, or a file it names that is not declared, gives kStoreError naming it and the
// log is kept.
void recover_transaction_log(std::string_view log_name);

}  // namespace rt
