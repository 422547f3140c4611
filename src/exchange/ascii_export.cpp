// The export pass over the contacts file.
#include "exchange/ascii_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "data/con.h"
#include "data/file_error.h"
#include "exchange/ascii_format.h"
#include "exchange/exchange_fields.h"
#include "platform/system/fd_write.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "reports/print_order.h"

namespace exchange {
namespace {

constexpr uint32_t kProgressRecords = 500;
constexpr size_t kFlushBytes = 1 << 20;

}  // namespace

ExchangeResult export_contacts(const std::filesystem::path& path, bool append,
                               const ExchangeProgressFn& progress, ExportEncoding encoding) {
  ExchangeResult result;
  ExchangeCount& count = result.count;
  const std::string name = rt::utf8_to_cp437(path.filename().string());
  // A failure names the whole path: the folder is as likely to be at fault as the file.
  const std::string cannot_write = "Cannot write " + rt::utf8_to_cp437(path.string()) + ": ";
  const int fd =
      ::open(path.c_str(),
             O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
  if (fd < 0) {
    result.message = cannot_write + std::strerror(errno);
    return result;
  }
  std::string pending;
  uint32_t written = 0, in_pending = 0;
  const auto flush = [&] {
    if (!rt::write_all(fd, pending)) return false;
    // Raised only after the whole block is written, so a failure message never counts records
    // still in memory.
    written += in_pending;
    pending.clear();
    in_pending = 0;
    return true;
  };
  const auto write_failed = [&] {
    // Built before the file is closed, because close may change errno.
    result.message = cannot_write + std::strerror(errno) + " - " + records_added(written, name);
    count.added = written;
    ::close(fd);
    return result;
  };

  CON::FILE.request_cache(CON::BY_NUMBER, 0);
  bool stopped = false;
  // Read errors are kept so that the test after the loop can tell a failure from the end of the
  // file.
  while (reports::next_in_order(reports::ReadErrors::kKept)) {
    ++count.read;
    if (!CON::NFLAG.blank()) {
      const std::string line = format_line(contact_line());
      pending += encoding == ExportEncoding::kUtf8 ? rt::cp437_to_utf8(line) : line;
      ++in_pending;
      ++count.added;
      if (pending.size() >= kFlushBytes && !flush()) {
        CON::FILE.release_cache();
        return write_failed();
      }
    }
    // Goes by records read, flagged or not, so a long run of unflagged contacts still shows
    // progress and can be stopped.
    if (count.read % kProgressRecords == 0 && progress && !progress(count)) {
      stopped = true;
      break;
    }
  }
  // Running out of records is the normal end of the loop; another error code means the pass broke
  // off early.
  const bool read_failed = !stopped && rt::error_code() != rt::kRecordNotAvailable;
  if (read_failed) data::stop_on_file_error(CON::FILE);
  rt::clear_error();
  CON::FILE.release_cache();
  // Also reached after a stop, so the lines gathered until then are still written and the count in
  // the message holds.
  if (!flush()) return write_failed();
  // Some file systems report a failed write only at close, so success is not told before it.
  if (::close(fd) != 0) {
    result.message = cannot_write + std::strerror(errno);
    return result;
  }
  if (progress) progress(count);
  result.ok = !stopped && !read_failed;
  result.message = (stopped ? "Export stopped: " : "") + records_added(count.added, name);
  return result;
}

}  // namespace exchange
