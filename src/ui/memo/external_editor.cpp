// The memo in the user's own editor, on a private temporary UTF-8 file.
#include "ui/memo/external_editor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/cfm.h"
#include "platform/screen/external_program.h"
#include "platform/system/fd_write.h"
#include "platform/system/process.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "ui/shared/message.h"

namespace ui::memo {
namespace {

// Splits at white space only, so a run of blanks gives no empty words and a blank string gives an
// empty vector, which outside_editor_command() treats as not set. Quotes mean nothing here: `ed "a
// b"` becomes three words.
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text as UTF-8 lines, the trailing blank lines left out.
std::string utf8_text(const ext::MemoText& text) {
  int last = text.lines();
  while (last > 0 && text.line(last - 1).empty()) --last;
  std::string out;
  for (int n = 0; n < last; ++n) out += rt::cp437_to_utf8(text.line(n)) + "\n";
  return out;
}

// A new file only this user can read, in the temporary folder; "" after a message when none can
// be made.
std::string make_temporary(const std::string& contents) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  // mkstemps() overwrites the six X in this string, so `path` holds the real name afterwards; its
  // 4 is the length of ".txt", which stays as the suffix.
  std::string path = (dir / "ordyle-memo-XXXXXX.txt").string();
  const int fd = ::mkstemps(path.data(), 4);  // O_EXCL, mode 0600
  if (fd < 0) {
    MESSAGE("Cannot make a temporary file in " + dir.string());
    return "";
  }
  // The result is held until the descriptor is closed, so both outcomes close it before the file
  // is returned or removed.
  const bool written = rt::write_all(fd, contents);
  ::close(fd);
  if (!written) {
    std::filesystem::remove(path, ec);
    MESSAGE("Cannot write the temporary file " + path);
    return "";
  }
  return path;
}

}  // namespace

std::vector<std::string> outside_editor_command() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(name);
    if (value) {
      std::vector<std::string> argv = words(value);
      if (!argv.empty()) return argv;
    }
  }
  if (!rt::find_program("editor").empty()) return {"editor"};
  return {"vi"};
}

std::optional<std::vector<std::string>> edit_outside(const ext::MemoText& text) {
  const std::string path = make_temporary(utf8_text(text));
  if (path.empty()) return std::nullopt;
  std::vector<std::string> argv = outside_editor_command();
  // Added after the command was split, so a blank in the temporary folder's name cannot break the
  // path into two arguments.
  argv.push_back(path);

  // No return may come between this and CFM_REOPEN(): the outcome is only looked at once the data
  // files are back.
  CFM_SAVE();
  const int status = rt::run_external_program(argv);
  // Copied before clear_error() below, because the message for a failed start still needs it.
  const std::string why = rt::error_text();
  CFM_REOPEN();
  rt::clear_error();

  // Stays empty on every failure branch, and all branches run on to the removal at the end, so a
  // new failure case should set a message and fall through, not return.
  std::optional<std::vector<std::string>> lines;
  if (status < 0) {
    MESSAGE("Cannot run the editor " + argv[0] + ": " + why);
  } else if (status != 0) {
    MESSAGE(argv[0] + " ended with status " + std::to_string(status) + ": the text is unchanged");
  } else {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    if (in.bad()) {
      MESSAGE("Cannot read the edited file " + path + ": the text is unchanged");
    } else {
      lines = ext::wrap_text(rt::utf8_to_cp437(read.str()), text.width());
    }
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return lines;
}

}  // namespace ui::memo
