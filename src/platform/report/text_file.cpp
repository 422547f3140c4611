// Line-by-line reading and writing of DOS text files.
#include "platform/report/text_file.h"

#include <cerrno>

#include "platform/system/os_error.h"
#include "platform/value/error.h"

namespace rt {
namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

TextFile::~TextFile() {
  // Going out of scope leaves the caller's error state alone.
  int code = error_code();
  std::string text = error_text();
  // close() sets or clears the error itself, hence the saved copy around it.
  close();
  set_error(code, text);
}

bool TextFile::open(const std::filesystem::path& path) {
  close();
  std::error_code ec;
  // On POSIX systems fopen() can open a folder for reading and fail only at the first read, so
  // folders are refused here. With `ec` a failed check doesn't throw, and fopen() then reports the
  // cause.
  if (std::filesystem::is_directory(path, ec)) {
    set_os_error(EISDIR, "open", path.string());
    return false;
  }
  in_ = std::fopen(path.c_str(), "rb");
  if (!in_) {
    set_os_error(errno, "open", path.string());
    return false;
  }
  name_ = path.string();
  at_end_ = false;
  clear_error();
  return true;
}

bool TextFile::create(const std::filesystem::path& path) {
  close();
  out_ = open_file_output(path, /*append=*/false);
  if (!out_) return false;
  name_ = path.string();
  clear_error();
  return true;
}

bool TextFile::read_line(std::string& line) {
  line.clear();
  if (!in_) {
    set_error(kFileNotOpen, "FILE NOT OPEN FOR READING: " + name_);
    return false;
  }
  // Once the end was seen nothing more is read, because bytes may still follow a Ctrl-Z.
  int c = at_end_ ? EOF : std::getc(in_);
  // Only an end in first position is the end of the text. A last line without a line end is
  // returned as a normal line, and the next call reports the end.
  if (c == EOF || c == kCtrlZ) {
    at_end_ = true;
    if (std::ferror(in_)) {
      set_os_error(errno, "read", name_);
    } else {
      set_error(kEndOfFile);
    }
    return false;
  }
  while (c != EOF && c != '\n') {
    // "AB", Ctrl-Z, "CD" returns "AB" now and the end of file on the next call.
    if (c == kCtrlZ) {
      at_end_ = true;
      break;
    }
    line.push_back(static_cast<char>(c));
    c = std::getc(in_);
  }
  // Drops a single CR, so "AB" CR CR LF keeps one of them.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // getc() returns EOF for a failed read as well; the part read so far stays in `line`, but the
  // result is false.
  if (c == EOF && std::ferror(in_)) {
    set_os_error(errno, "read", name_);
    return false;
  }
  clear_error();
  return true;
}

bool TextFile::add_line(std::string_view line) {
  if (!out_) {
    set_error(kFileNotOpen, "FILE NOT OPEN FOR WRITING: " + name_);
    return false;
  }
  std::string bytes(line);
  bytes += "\r\n";
  if (!out_->write(bytes)) return false;
  clear_error();
  return true;
}

bool TextFile::close() {
  bool ok = true;
  if (in_) std::fclose(in_);
  in_ = nullptr;
  if (out_) ok = out_->close();
  // Released even when closing failed, so the object is ready for another open() or create().
  out_.reset();
  if (ok) clear_error();
  return ok;
}

}  // namespace rt
