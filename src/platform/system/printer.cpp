// Printer output and status for queues, devices and files.
#include "platform/system/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/system/com_ports.h"
#include "platform/system/os_error.h"
#include "platform/system/process.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// Turns a port, given by number or DOS name, into an Output to write to or a status byte to test.
// A port number or name is looked up in the port settings first, and the destination found there
// decides between a spooled queue job, a device and an appended file. Openers return null on
// failure and leave the reason in the shared error state, which outer functions reword to name the
// port. Status queries do not print: they run lpstat, try an open, or check file permissions. A
// queue job reaches lp only through close(), so a caller must close the output to get anything
// printed.
constexpr uint8_t kNoAnswer = kPrinterTimeOut | kPrinterIoError;

std::string port_label(int port) { return "LPT" + std::to_string(port + 1); }

// A job for a CUPS queue: spooled to an unlinked temporary file, printed by lp on close.
class QueueOutput : public Output {
 public:
  QueueOutput(int spool_fd, std::string queue, std::string name)
      : spool_(fd_output(spool_fd, name)),
        fd_(spool_fd),
        queue_(std::move(queue)),
        name_(std::move(name)) {}

  bool write(std::string_view bytes) override {
    // Counts the bytes offered, so close() can tell an empty job from one worth sending.
    if (!closed_) written_ += bytes.size();
    return spool_->write(bytes);  // after close the spool is closed too and reports it
  }

  bool close() override {
    // A repeated close does nothing and answers true, whatever the first one returned, so a job is
    // never submitted twice.
    if (closed_) return true;
    closed_ = true;
    bool ok = true;
    if (written_ > 0) {
      // Writing left the file offset at the end, and lp will share that offset through its
      // inherited descriptor. Without the rewind it would read an empty job.
      if (lseek(fd_, 0, SEEK_SET) != 0) {
        set_os_error(errno, "read", name_);
        ok = false;
      } else {
        // This returns only after lp has ended, and the spool is closed further down because lp
        // reads from the same descriptor until then.
        CapturedRun run = run_captured({"lp", "-d", queue_}, fd_);
        // A negative status means lp gave no exit status, so the reason is in error_text(). A
        // positive one means lp ran and complained, so the reason is in its captured output.
        if (run.status < 0) {
          set_error(kDeviceNotReady, "Cannot print to " + name_ + ": " + error_text());
          ok = false;
        } else if (run.status != 0) {
          std::string said = run.output;
          while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
          set_error(kDeviceNotReady, "Printer queue " + queue_ + " refused the job" +
                                         (said.empty() ? "" : ": " + said));
          ok = false;
        }
      }
    }
    spool_->close();
    return ok;
  }

  const std::string& name() const override { return name_; }

 private:
  // Must stay declared before name_: members are initialised in declaration order, and the spool
  // is built from the name before that string is moved away.
  std::unique_ptr<Output> spool_;
  int fd_;
  std::string queue_;
  std::string name_;
  size_t written_ = 0;
  bool closed_ = false;
};

std::unique_ptr<Output> open_queue(const std::string& queue, const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  // mkostemp replaces the X's in this buffer with the name it chose, so the unlink below removes
  // the real file.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ordyle-print-XXXXXX";
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    set_os_error(errno, "open", pattern);
    return nullptr;
  }
  // The open descriptor keeps the data alive without a name. The system frees the file when the
  // last descriptor goes, even if the program dies before closing the job.
  unlink(pattern.c_str());
  return std::make_unique<QueueOutput>(fd, queue, name);
}

// Opened without waiting (a serial line without carrier would hold the open), then written
// with waits as usual.
std::unique_ptr<Output> open_device(const std::string& path, const std::string& name) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    set_os_error(errno, "open", path);
    return nullptr;
  }
  // Reading the flags first keeps the others as they are. Left non-blocking, a slow device would
  // fail writes with EAGAIN instead of making them wait.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd_output(fd, name);
}

// Probes by opening for writing and closing again, without sending a byte. An errno not listed,
// such as ENOENT for a missing device, ends as time-out plus I/O error, 0x09.
uint8_t device_status(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return kPrinterReady;
  }
  switch (errno) {
    case EBUSY:
    case EAGAIN:
      return kPrinterSelected;  // on line, busy with another job
    case EACCES:
    case EPERM:
    case EROFS:
      return kPrinterIoError;
  }
  return kNoAnswer;
}

uint8_t file_status(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An existing path must be a writable non-directory. A missing one is judged by its folder,
  // since opening it would have to create it there.
  if (fs::exists(path, ec)) {
    return !fs::is_directory(path, ec) && access(path.c_str(), W_OK) == 0 ? kPrinterReady
                                                                          : kPrinterIoError;
  }
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as "out.prn" has no parent path, so the current folder is checked.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) return kNoAnswer;
  return access(folder.c_str(), W_OK) == 0 ? kPrinterReady : kPrinterIoError;
}

bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

std::unique_ptr<Output> open_printer_output(const PrinterDestination& destination,
                                            const std::string& port_name) {
  std::string name = port_name + " (" + describe(destination) + ")";
  std::unique_ptr<Output> out;
  switch (destination.kind) {
    case DestinationKind::Queue:
      out = open_queue(destination.target, name);
      break;
    case DestinationKind::Device:
      out = open_device(destination.target, name);
      break;
    case DestinationKind::File:
      out = open_file_output(destination.target, /*append=*/true);
      break;
  }
  // The arguments are evaluated before the call, so the old code and text are read first and then
  // stored again with the port added.
  if (!out) set_error(error_code(), error_text() + " (printer " + port_name + ")");
  return out;
}

std::unique_ptr<Output> open_printer_output(int port) {
  // Ports count from 0 inside and from 1 in messages: port 4 is refused as number 5. The check
  // also guards the array index below.
  if (port < 0 || port > 3) {
    set_error(kDeviceNotReady, "No printer port number " + std::to_string(port + 1));
    return nullptr;
  }
  return open_printer_output(port_settings().printers[port], port_label(port));
}

std::unique_ptr<Output> open_port_output(std::string_view device_name) {
  if (const int port = printer_port_number(device_name); port >= 0) {
    return open_printer_output(port);
  }
  if (const int port = serial_port_number(device_name); port >= 0) {
    const std::string& device = port_settings().serial[port];
    auto out = open_device(device, "COM" + std::to_string(port + 1) + " (device " + device + ")");
    if (!out) set_error(error_code(), error_text() + " (port COM" + std::to_string(port + 1) + ")");
    return out;
  }
  set_error(kDeviceNotReady, "No such port: " + std::string(device_name));
  return nullptr;
}

std::string describe_port(std::string_view device_name) {
  if (const int port = printer_port_number(device_name); port >= 0) {
    return describe(port_settings().printers[port]);
  }
  if (const int port = serial_port_number(device_name); port >= 0) {
    return "device " + port_settings().serial[port];
  }
  return "";
}

bool port_ready(std::string_view device_name) {
  if (const int port = printer_port_number(device_name); port >= 0) {
    const uint8_t status = printer_status(port);
    // Ready is 0x90 and passes. Busy (0x10), out of paper (0x30) and no answer (0x09) all lack the
    // 0x80 bit and fail.
    return (status & kPrinterNotBusy) &&
           !(status & (kPrinterTimeOut | kPrinterIoError | kPrinterOutOfPaper));
  }
  if (const int port = serial_port_number(device_name); port >= 0) {
    const uint16_t word = serial_status(port);
    // One bit from each mask is enough: 0x2020 counts as ready, 0x2000 alone does not.
    return (word & 0x3000) != 0 && (word & 0x0060) != 0;
  }
  return false;
}

uint8_t printer_status_from_lpstat(const std::string& queue, int exit_status,
                                   const std::string& output) {
  // The blank after the name keeps queue OFF from matching a line about "printer OFFICE ". A
  // status of -1, when the command could not run, also ends here.
  if (exit_status != 0 || !contains(output, ("printer " + queue + " ").c_str())) return kNoAnswer;
  // Tested before the media words, so a disabled queue that is also out of paper reports an I/O
  // error.
  if (contains(output, "disabled")) return kPrinterIoError;
  if (contains(output, "media-empty") || contains(output, "media-needed")) {
    return kPrinterOutOfPaper | kPrinterSelected;
  }
  return kPrinterReady;
}

uint8_t printer_status(const PrinterDestination& destination) {
  switch (destination.kind) {
    case DestinationKind::Queue: {
      // lpstat answers in English under the C locale, whatever the user's language.
      if (find_program("lpstat").empty()) return kNoAnswer;
      CapturedRun run = run_captured({"env", "LC_ALL=C", "lpstat", "-l", "-p", destination.target});
      return printer_status_from_lpstat(destination.target, run.status, run.output);
    }
    case DestinationKind::Device:
      return device_status(destination.target);
    case DestinationKind::File:
      break;
  }
  return file_status(destination.target);
}

uint8_t printer_status(int port) {
  if (port < 0 || port > 3) return kNoAnswer;
  return printer_status(port_settings().printers[port]);
}

}  // namespace rt
