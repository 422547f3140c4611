// GET_CPY and GET_FILENAME: how many copies of which pages on which printer, or which disk file.
#include "reports/get_cpy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "reports/print_setup.h"
#include "reports/printer_slots.h"

namespace reports {
namespace {

constexpr uint8_t kWindow = 0x2F;   // white on green
constexpr uint8_t kWarning = 0x24;  // red on green
const rt::Colour kKeys = rt::Colour(0x2E);

constexpr int kPageCol = 22;
constexpr int kFromRow = 3;
constexpr int kToRow = 4;

// A page number of 0 shows as the word it stands for.
void show_page_words(int32_t from, int32_t to) {
  // Field positions count from 1 inside the window, hence the minus 1: with the origin at row 5,
  // column 15, "First" goes to row 7, column 36.
  const rt::Position origin = rt::screen_origin();
  if (from == 0) rt::show(origin.row + kFromRow - 1, origin.col + kPageCol - 1, "First");
  // The trailing blank makes the word five characters, the width of the page field it covers.
  if (to == 0) rt::show(origin.row + kToRow - 1, origin.col + kPageCol - 1, "Last ");
}

// Whether the disk file `typed` can be written, with the note the window shows about it.
bool check_file_name(const std::string& typed, rt::String<30>& note) {
  // The name held in RPT_FILE is refused whatever its case, and the note stays as it was.
  if (rt::upper(typed) == rt::upper(RPT_FILE.clip())) return false;
  if (typed.empty()) {
    note = rt::center("Please enter a filename.", 30);
    return false;
  }
  // A link is not followed, and only a regular file may be overwritten.
  const std::filesystem::path path = rt::home_path(typed);
  // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting on a named pipe
  // that has no writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // Saved at once, because the calls that follow may change errno.
  const int err = errno;
  struct stat st {};
  // The type is taken from the open descriptor, so it describes the very file that was opened.
  const bool regular = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (fd >= 0) ::close(fd);
  if (regular) {
    note = "File will be overwritten";
    return true;
  }
  // A missing directory gives ENOENT as well, so the parent must also be writable before the file
  // counts as one that can be created.
  if (fd < 0 && err == ENOENT && ::access(path.parent_path().c_str(), W_OK) == 0) {
    note = "File will be created";
    return true;
  }
  note = "Bad filename; Please re-enter!";
  return false;
}

// The printer slots from `slot_row`, then the pause with its prompt at `pause_row` and the keys
// on the row below: the foot both windows share.
void add_slots_and_keys(rt::ScreenDesc& s, int slot_row, int pause_row, rt::String<1>& letter) {
  for (rt::ScreenField& f : slot_fields(slot_row, 4, letter)) s.fields.push_back(f);
  // clang-format off
  s.fields.push_back(rt::pause_field(pause_row, 14));
  s.fields.push_back(rt::text(pause_row,      14, "Press ENTER to Continue"));
  s.fields.push_back(rt::text(pause_row + 1,   3, "F1 Help", kKeys));
  s.fields.push_back(rt::text(pause_row + 1,  17, "F4 Change Printers", kKeys));
  s.fields.push_back(rt::text(pause_row + 1,  40, "ESC Quit", kKeys));
  // clang-format on
}

}  // namespace
}  // namespace reports

// Returns the copies, 1 to 9, or 0 when the window is abandoned; the page range goes out through
// RPT_FROMPAGE and RPT_TOPAGE, and 0 there means first or last page.
int32_t GET_CPY() {
  using namespace reports;
  // These numbers follow the order in which the stop, entry and pause fields are added to the
  // screen; display fields take none. A new entry field needs its place here too, or the checks
  // below apply to the wrong field.
  enum Field { kSentinel = 1, kCopies, kFrom, kTo, kPrinter, kPause };
  uint8_t copies = 1;
  int32_t from = 0, to = 0;
  rt::String<1> letter;
  read_slots(letter);
  rt::ScreenDesc s{
      .rows = 16, .cols = 51, .row = 5, .col = 15, .colour = kWindow, .help = "GET_CPY2"};
  // clang-format off
  s.fields = {
    rt::box(          1,  1, 16, 51, {.line = rt::BoxLine::kDouble}),
    rt::stop_field(   2,  3),
    rt::text(         2,  4, "How Many Copies?"),
    rt::entry_field(  2, 22, "@n1", rt::ref(copies), "COPIES", rt::Opt::kRequired),
    rt::text(         2, 25, "(1 to 9)"),
    rt::text(         3,  4, "Print From Page"),
    rt::entry_field(  3, 22, "@n5_", rt::ref(from), "FROMPAGE"),
    rt::text(         4,  4, "To Page"),
    rt::entry_field(  4, 22, "@n5_", rt::ref(to), "TOPAGE"),
    rt::text(         5,  4, "Last Page is"),
    rt::display_field(5, 22, "@n5_", rt::ref(RPT_LASTPAGE)),
    rt::text(         6,  4, "Use Printer"),
    rt::text(         6, 22, "(A to D)"),
    rt::text(         7,  8, "Printer"),
    rt::text(         7, 31, "Port"),
  };
  add_slots_and_keys(s, 8, 13, letter);
  // clang-format on
  rt::open_screen(s);
  rt::display();
  AskWindow ask;
  ask.pause = kPause;
  // Page fields holding 0 are covered with their words again before input is accepted.
  ask.before_accept = [&] { show_page_words(from, to); };
  // With no last page known, the step from copies goes straight to the printer and passes over
  // both page fields.
  ask.next = [](int field) { return field == kCopies && RPT_LASTPAGE == 0 ? kPrinter : field + 1; };
  ask.check = [&](int field) {
    switch (field) {
      case kCopies:
        // The one-digit picture lets 0 through, so the lower bound matters.
        return copies >= 1 && copies <= 9;
      case kFrom:
        // With a last page of 20, 0 to 20 pass and 21 is refused.
        if (from < 0 || from > RPT_LASTPAGE) return false;
        // Stored at once because the check of the last page compares with it.
        RPT_FROMPAGE = from;
        return true;
      case kTo:
        // Starting from page 5 of 20, 4 is refused and 5 to 20 pass; 0 passes whatever the first
        // page is.
        if (to != 0 && (to < RPT_FROMPAGE || to > RPT_LASTPAGE)) return false;
        RPT_TOPAGE = to;
        return true;
      case kPrinter:
        return take_slot(letter);
    }
    return true;
  };
  // The page fields are skipped in this case, so their checks would leave the range of an earlier
  // call in place.
  if (RPT_LASTPAGE == 0) RPT_FROMPAGE = RPT_TOPAGE = 0;
  const bool accepted = run_ask_window(ask);
  // Closed before the outcome is tested, so both returns leave no screen behind whose fields refer
  // to this function's locals.
  rt::close_screen();
  if (!accepted) {
    // The checks may already have stored a range before the user left, so it is taken back.
    RPT_FROMPAGE = RPT_TOPAGE = 0;
    return 0;
  }
  keep_default_slot(letter);
  return copies;
}

// Returns the accepted name as typed, or an empty string when the window is abandoned. The two
// cannot be confused, as an empty name does not pass the check.
std::string GET_FILENAME() {
  using namespace reports;
  enum Field { kSentinel = 1, kName, kPrinter, kPause };
  rt::String<30> name;
  rt::String<30> note;
  rt::String<1> letter;
  read_slots(letter);
  rt::ScreenDesc s{
      .rows = 12, .cols = 51, .row = 6, .col = 15, .colour = kWindow, .help = "Get_cpy2"};
  // clang-format off
  s.fields = {
    rt::box(          1,  1, 12, 51, {.line = rt::BoxLine::kDouble}),
    rt::display_field(2, 16, "@s30", note, rt::Colour(kWarning)),
    rt::stop_field(   3,  3),
    rt::text(         3,  4, "File Name"),
    rt::entry_field(  3, 16, "@s30", name, "FILENAME", rt::Opt::kRequired | rt::Opt::kOvertype),
    rt::text(         4,  4, "Use Printer"),
    rt::text(         4, 16, "(A to D)"),
  };
  add_slots_and_keys(s, 5, 10, letter);
  // clang-format on
  rt::open_screen(s);
  rt::display();
  AskWindow ask;
  ask.pause = kPause;
  ask.pause_needs_enter = true;
  ask.check = [&](int field) {
    if (field == kPrinter) return take_slot(letter);
    if (field != kName) return true;
    const bool ok = check_file_name(name.clip(), note);
    // Draws the window again so that the note appears for accepted and refused names alike.
    rt::display();
    return ok;
  };
  const bool accepted = run_ask_window(ask);
  rt::close_screen();
  if (!accepted) return "";
  // The printer choice is kept as the default only once the window has been accepted.
  keep_default_slot(letter);
  ctx::REQUEST = ctx::kNone;
  return name.clip();
}
