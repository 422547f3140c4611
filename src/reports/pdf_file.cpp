// Writing a report as a PDF through enscript and ps2pdf.
#include "reports/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/system/home.h"
#include "platform/system/process.h"
#include "platform/value/text.h"

namespace reports {
namespace {

constexpr char kBel = 7;

// A file of its own in the home for an intermediate step, removed when the object goes.
class TempFile {
 public:
  explicit TempFile(const char* suffix) {
    std::string pattern = (rt::home() / ("RP3PDF_XXXXXX" + std::string(suffix))).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemps(name.data(), static_cast<int>(std::strlen(suffix)));
    if (fd >= 0) {
      ::close(fd);
      path_ = name.data();
    }
  }
  ~TempFile() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs a step; false with `why` naming the program and what it said.
bool ran(const std::vector<std::string>& argv, std::string& why) {
  const rt::CapturedRun run = rt::run_captured(argv);
  if (run.status == 0) return true;
  why = run.status < 0 ? argv[0] + " is not installed"
                       : argv[0] + " failed: " + rt::clip(run.output.substr(0, 120));
  return false;
}

}  // namespace

bool is_pdf_name(std::string_view name) {
  const std::string clipped = rt::clip(name);
  return clipped.size() > 4 && rt::upper(clipped.substr(clipped.size() - 4)) == ".PDF";
}

std::string plain_pages(std::string_view bytes) {
  std::string text, line;
  size_t column = 0;
  const auto end_line = [&] {
    text += rt::clip(line);
    line.clear();
    column = 0;
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kBel) {
      ++i;  // the token's number goes with it; a control string takes no place on the page
    } else if (c == '\r') {
      column = 0;  // what follows prints over the line
    } else if (c == '\n' || c == '\f') {
      end_line();
      text += c;
    } else {
      if (column == line.size()) line += ' ';
      if (c != ' ') line[column] = c;  // a blank printed over a character leaves it
      ++column;
    }
  }
  text += rt::clip(line);
  return text;
}

bool write_pdf(std::string_view work_file, std::string_view destination, std::string& why) {
  std::ifstream in(rt::home_path(rt::clip(work_file)), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in) {
    why = "cannot read the report file " + rt::clip(work_file);
    return false;
  }
  const TempFile text("_.txt"), postscript("_.ps");
  if (text.path().empty() || postscript.path().empty()) {
    why = std::string("cannot make a work file: ") + std::strerror(errno);
    return false;
  }
  std::ofstream(text.path(), std::ios::binary) << plain_pages(bytes.str());
  const std::string pdf = rt::home_path(rt::clip(destination)).string();
  return ran({"enscript", "--quiet", "--no-header", "--font=Courier10", "--encoding=ibmpc",
              "--media=Letter", "--margins=36:36:36:36", "--lines-per-page=66",
              "--output=" + postscript.path(), text.path()},
             why) &&
         ran({"ps2pdf", postscript.path(), pdf}, why);
}

}  // namespace reports
