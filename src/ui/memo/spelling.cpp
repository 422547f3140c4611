// The spelling check: the exchange files, the checker command and SPELL.
#include "ui/memo/spelling.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "data/cfm.h"
#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/external_program.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/fd_write.h"
#include "platform/system/home.h"
#include "platform/system/port_settings.h"
#include "platform/system/process.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/shared/message.h"

namespace ui::memo {
namespace {

constexpr char kSpellSetting[] = "SPELL";
// Applied together with the text width, the smaller of the two winning: at width 72 a line is cut
// at 72, at width 300 it would be cut at 255.
constexpr int kLineRecord = 255;  // the longest line read back

// The result is a view into the caller's characters and lives no longer than they do. A carriage
// return is dropped only at the end, where a CR LF line leaves one after the split at the line
// feed.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Low byte first, whatever the machine's own order: 300 (0x012C) is written as 2C 01. A negative
// value comes out in two's complement, -2 as FE FF.
void put16(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

std::filesystem::path in_home(const char* name) { return rt::home() / name; }

// Replaces the file at `path` (never through a planted link) with `contents`; a failure ends
// the program with the run-time error.
void write_exchange_file(const std::filesystem::path& path, const std::string& contents) {
  // O_TRUNC matters when the new text is shorter than the last one, whose tail would otherwise
  // remain. O_NOFOLLOW makes the open fail when the name itself is a symbolic link.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  const bool ok = fd >= 0 && rt::write_all(fd, contents);
  // A failed close is reported only when the write went well, so one call reports one error, the
  // first. After a failed write the descriptor is still closed here.
  if (fd >= 0 && ::close(fd) != 0 && ok) return rt::fatal("Cannot close " + path.string());
  if (!ok) rt::fatal("Cannot write " + path.string());
}

std::string read_exchange_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    rt::fatal("Cannot open " + path.string());
    return "";
  }
  std::string contents;
  char chunk[4096];
  ssize_t got;
  while ((got = ::read(fd, chunk, sizeof chunk)) > 0) contents.append(chunk, got);
  ::close(fd);
  // The loop ends with 0 at the end of the file and with a negative count on an error; only the
  // second is fatal.
  if (got < 0) rt::fatal("Cannot read " + path.string());
  return contents;
}

// A missing settings file gives an empty string, with which spell_command() keeps its default
// command.
std::string settings_text() {
  std::ifstream in(rt::home() / rt::kPortSettingsFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bar "Spelling Check Done" / "Press any Key" over the bottom rows, until a key.
void show_done() {
  // Field rows count within the bar: with its top at display row 23, the fields on rows 2 and 3
  // appear on 24 and 25.
  rt::ScreenDesc bar{.rows = 3, .cols = 80, .row = 23, .col = 1, .colour = 0x3F, .help = "Spell"};
  bar.fields = {rt::text(2, 32, "Spelling Check Done"), rt::text(3, 35, "Press any Key")};
  rt::open_screen(bar);
  rt::hide_cursor();
  rt::ask_key();
  rt::close_screen();
}

}  // namespace

// Writes exactly `lines` lines even when the buffer is short, since read_spell_file() matches
// lines to the text by number alone.
std::string spell_file_text(std::string_view buffer, int lines, int width) {
  std::string out;
  for (int n = 0; n < lines; ++n) {
    const size_t from = static_cast<size_t>(n) * width;
    const std::string_view line = from < buffer.size() ? buffer.substr(from, width) : "";
    out += rt::clip(line) + "\r\n";
  }
  return out;
}

// The order of the calls is the record's layout. Fourteen numbers of two bytes make its 28 bytes,
// so adding or dropping one shifts all that follow.
std::string spell_config(const MemoBlock& block) {
  std::string out;
  put16(out, block.window_row);
  put16(out, block.window_col);
  put16(out, block.window_rows);
  put16(out, block.window_width);
  put16(out, 1);  // 32 bits: 1
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  // One display attribute: the background in the high four bits, the foreground in the low. Blue 1
  // and light grey 7 give 1 * 16 + 7 = 23.
  put16(out, block.background * 16 + block.foreground);
  for (int colour : {15, 49, 63, 48, 63}) put16(out, colour);
  return out;
}

void read_spell_file(std::string_view contents, std::string& buffer, int lines, int width) {
  // Sets the exact size first; each replace() below then swaps equal lengths, so the size and the
  // start of every line hold. `contents` must not be a view into `buffer`, which is overwritten
  // here.
  buffer.assign(static_cast<size_t>(lines) * width, ' ');
  for (int n = 0; n < lines && !contents.empty(); ++n) {
    const size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, std::min<size_t>(kLineRecord, width));
    buffer.replace(static_cast<size_t>(n) * width, line.size(), line);
    contents = end == std::string_view::npos ? std::string_view() : contents.substr(end + 1);
  }
}

// Goes through all lines and lets a later match overwrite an earlier one. From "spell = ed -x" it
// makes {"ed", "-x"}; a SPELL line with nothing after the "=" leaves the command found so far.
std::vector<std::string> spell_command(std::string_view settings) {
  std::vector<std::string> command = {"aspell", "--lang=en", "--encoding=iso-8859-1",
                                      "--dont-backup", "check"};
  while (!settings.empty()) {
    const size_t end = settings.find('\n');
    const std::string_view line = trim(settings.substr(0, end));
    settings = end == std::string_view::npos ? std::string_view() : settings.substr(end + 1);
    // Only the first "=" divides the line, so the command may contain others, as in `--lang=en`.
    const size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    if (rt::upper(trim(line.substr(0, eq))) != kSpellSetting) continue;
    std::istringstream words{std::string(trim(line.substr(eq + 1)))};
    std::vector<std::string> named;
    for (std::string w; words >> w;) named.push_back(w);
    if (!named.empty()) command = named;
  }
  return command;
}

// Both files must be written before the checker starts, and `buffer` is touched only after it
// succeeded, which is what leaves the text intact on a false return.
bool check_spelling(std::string& buffer, const MemoBlock& block) {
  write_exchange_file(in_home(kSpellFile),
                      spell_file_text(buffer, block.lines, block.line_width));
  write_exchange_file(in_home(kSpellConfig), spell_config(block));
  if (!run_spelling_checker()) return false;
  read_spell_file(read_exchange_file(in_home(kSpellFile)), buffer, block.lines,
                  block.line_width);
  show_done();
  return true;
}

}  // namespace ui::memo

// Works on whatever "Spellck.fil" holds at the time, so a caller writes it first, as
// check_spelling() does.
bool run_spelling_checker() {
  ctx::HelpContext help("Spell", "EXEForm");
  std::vector<std::string> argv = ui::memo::spell_command(ui::memo::settings_text());
  // Tested before the screen is opened and the data files are given up, so this early return has
  // neither to undo.
  if (rt::find_program(argv[0]).empty()) {
    MESSAGE("No spelling checker: " + argv[0] +
            " is not installed (name one with SPELL = in ordyle.conf)");
    return false;
  }
  argv.push_back(ui::memo::in_home(ui::memo::kSpellFile).string());

  // The "Switching programs" screen stays while the checker has the terminal.
  rt::ScreenDesc switching{.keep_background = true, .help = "Spell"};
  switching.fields = {rt::colour_area(22, 1, 1, 80, rt::Colour(0x3F)),
                      rt::text(22, 1, rt::run("░", 80)),
                      rt::text(22, 31, " Switching programs ", 0xBE)};
  rt::open_screen(switching);
  CFM_SAVE();
  rt::place_cursor(1, 1);
  const int status = rt::run_external_program(argv);
  // Taken before clear_error() wipes the reason that the message below shows for a negative
  // status.
  const std::string why = rt::error_text();
  CFM_REOPEN();
  rt::close_screen();
  rt::clear_error();
  if (status == 0) return true;
  MESSAGE(status < 0 ? "Cannot run " + argv[0] + ": " + why
                     : argv[0] + " ended with status " + std::to_string(status) +
                           ": the text is unchanged");
  return false;
}

// The result can be dropped, as a failure has already shown its message.
void SPELL() { run_spelling_checker(); }
