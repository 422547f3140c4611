// The two passes of an import: check every line, then add them.
#include "exchange/ascii_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/con.h"
#include "exchange/ascii_format.h"
#include "exchange/exchange_fields.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text_encoding.h"

namespace exchange {
namespace {

constexpr uint32_t kProgressLines = 500;
// Contacts per commit. A commit writes every index page its step touched, and the name, company
// and zip keys touch pages all over their indexes: at a thousand a step, a million contacts wrote
// about 28 GB for a file of 0.9 GB. A step this long writes most pages once. A crash loses at most
// the step under way; a stop commits what was added, a failing write keeps the steps before it.
constexpr uint32_t kBatchStep = 100'000;

// The file's lines, as text without their line ends, up to a Ctrl-Z.
class LineReader {
 public:
  bool open(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      error = fd < 0 ? std::strerror(errno) : "not a regular file";
      if (fd >= 0) ::close(fd);
      return false;
    }
    file_.reset(::fdopen(fd, "rb"));
    return file_ != nullptr;
  }
  // The next line, valid until the next call; false at the end of the file (or at a Ctrl-Z),
  // or with `error` set.
  bool next(std::string_view& line, std::string& error) {
    if (ended_) return false;
    ssize_t n = ::getline(&buffer_, &capacity_, file_.get());
    if (n < 0) {
      if (std::ferror(file_.get())) error = std::strerror(errno);
      return false;
    }
    std::string_view text(buffer_, static_cast<size_t>(n));
    if (const size_t z = text.find(kEndOfFile); z != std::string_view::npos) {
      text = text.substr(0, z);
      ended_ = true;
      if (text.empty()) return false;
    }
    if (number_ == 0 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    ++number_;
    line = text;
    return true;
  }
  bool rewind() {
    number_ = 0;
    ended_ = false;
    return std::fseek(file_.get(), 0, SEEK_SET) == 0;
  }
  uint32_t number() const { return number_; }
  ~LineReader() { std::free(buffer_); }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  char* buffer_ = nullptr;
  size_t capacity_ = 0;
  uint32_t number_ = 0;
  bool ended_ = false;
};

bool is_text(std::string_view line) {
  for (const unsigned char c : line) {
    if (c < 32 && c != '\t') return false;
    if (c == 127) return false;
  }
  return true;
}

bool blank_line(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

// The values of a line in code page 437, tabs as blanks: one reader reused for every line, so
// that its texts keep their room.
class ValueReader {
 public:
  const ExchangeLine& read(std::string_view line) {
    if (rt::is_utf8_text(line)) {
      converted_ = rt::utf8_to_cp437(line);
      line = converted_;
    }
    parse_line(line, &values_);
    for (std::string& v : values_) std::replace(v.begin(), v.end(), '\t', ' ');
    return values_;
  }

 private:
  std::string converted_;
  ExchangeLine values_;
};

// The highest contact number, 1 in an empty file (so that the first contact added is 2).
int32_t highest_number() {
  CON::FILE.clear();
  CON::FILE.set_end(&CON::BY_NUMBER);
  CON::FILE.previous();
  const int32_t highest = rt::error_code() == rt::kNoError ? CON::NUMBER.integer() : 1;
  rt::clear_error();
  return highest < 1 ? 1 : highest;
}

}  // namespace

std::string records_added(uint32_t added, const std::string& name) {
  return std::to_string(added) + " Records Added to " + name;
}

ExchangeResult import_contacts(const std::filesystem::path& path,
                               const ExchangeProgressFn& progress) {
  ExchangeResult result;
  ExchangeCount& count = result.count;
  const std::string name = rt::utf8_to_cp437(path.filename().string());
  const auto told = [&] { return !progress || progress(count); };
  const auto stopped = [&] {
    result.message = "Import stopped: " + records_added(count.added, name);
    return result;
  };

  LineReader file;
  std::string error;
  if (!file.open(path, error)) {
    result.message = "Cannot read " + name + ": " + error;
    return result;
  }
  std::string_view line;
  ValueReader values;
  uint32_t contacts = 0;  // lines that will add one
  while (file.next(line, error)) {
    const auto at = [&] { return "Line " + std::to_string(file.number()) + " of " + name; };
    if (!is_text(line)) {
      result.message = at() + " is not text: nothing added";
      return result;
    }
    if (const std::string fault = amount_fault(values.read(line)); !fault.empty()) {
      result.message = at() + ": " + fault + ": nothing added";
      return result;
    }
    if (!blank_line(line)) ++contacts;
    if (file.number() % kProgressLines == 0 && !told()) return stopped();
  }
  if (!error.empty() || !file.rewind()) {
    result.message = "Cannot read " + name + ": " + (error.empty() ? "seek failed" : error);
    return result;
  }

  int32_t number = highest_number();
  uint32_t committed = 0;  // adds known to be in the file
  CON::FILE.begin_batch(kBatchStep, contacts);
  // After `why` went wrong: the batch is ended (unless its end is what failed), keeping what it
  // holds; when its end fails, only the steps committed before stay.
  const auto failed = [&](const std::string& why, bool batch_ended) {
    const std::string text = rt::error_text();
    if (!batch_ended) CON::FILE.end_batch();
    if (batch_ended || rt::error_code() != rt::kNoError) count.added = committed;
    result.message = why + text + " - " + records_added(count.added, name);
    return result;
  };
  while (file.next(line, error)) {
    ++count.read;
    if (!blank_line(line)) {
      fill_contact(values.read(line));
      CON::NUMBER = number + 1;
      CON::NFLAG = 1;
      CON::FILE.add();
      if (rt::error_code() != rt::kNoError) {
        return failed("Line " + std::to_string(file.number()) + " not added: ", false);
      }
      ++number;
      if (++count.added % kBatchStep == 0) committed = count.added;
    }
    if (count.read % kProgressLines == 0 && !told()) {
      CON::FILE.end_batch();
      if (rt::error_code() != rt::kNoError) return failed("Contacts file: ", true);
      return stopped();
    }
  }
  CON::FILE.end_batch();
  if (rt::error_code() != rt::kNoError) return failed("Contacts file: ", true);
  if (!error.empty()) {
    result.message =
        "Cannot read " + name + ": " + error + " - " + records_added(count.added, name);
    return result;
  }
  told();
  result.ok = true;
  result.message = records_added(count.added, name);
  return result;
}

}  // namespace exchange
