// The help key's window: a framed page of text that scrolls.
#include "ui/help/help_display.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "ui/help/help_pages.h"

namespace help {
namespace {

// Shows one help page in a framed window and scrolls it. page_for reads the help file anew for
// each call and returns a page in every case: the one asked for, or one built here that explains
// why there is none. show_help_page opens the window under that page's title, then repeats draw,
// key and clamp until Esc or Ctrl-Esc, and closes it. The file name lives in one function-local
// static, made on first use, which set_help_file changes and page_for reads.
std::string& file_name() {
  static std::string name = "Ordyle.HLP";
  return name;
}

// The window takes display rows 3 to 22, which leaves rows 23 to 25, where help messages are
// shown, uncovered.
constexpr int kRows = 20, kCols = 72, kTop = 3, kLeft = 5;
constexpr int kTextRows = 17;  // window rows 2..18
constexpr int kTextCol = 3;
constexpr int kTextWidth = 68;
constexpr uint8_t kColour = 0x1F;

rt::ScreenDesc window(const std::string& title) {
  // The title is cut while still in code page 437, where a character is one byte; a cut in UTF-8
  // could split a character.
  const std::string shown = " " + rt::cp437_to_utf8(title.substr(0, kCols - 8)) + " ";
  // clang-format off
  return {.rows = kRows, .cols = kCols, .row = kTop, .col = kLeft, .colour = kColour,
          .help = "HELP",
          .fields = {
              rt::box( 1,         1, kRows, kCols),
              rt::text(kRows - 1, 1, "├" + rt::run("─", kCols - 2) + "┤"),
              rt::text(kRows,     3, " ↑↓ PgUp PgDn Home End  Esc Return "),
              rt::text(1,         3, shown, rt::Colour(0x1E)),
          }};
  // clang-format on
}

// The page to show: the file's page for `id`, or a page explaining why there is none.
HelpPage page_for(const std::string& id) {
  const std::filesystem::path path = rt::home_path(file_name());
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // errno is turned into text first, before the path conversions below can overwrite it.
    const std::string reason = std::strerror(errno);
    return {id,
            "Help",
            {"The help file cannot be read:", "", "  " + rt::utf8_to_cp437(path.string()),
             "  (" + reason + ")", "", "Press Esc to return to your work."}};
  }
  std::ostringstream text;
  // An empty file puts no characters in and sets the stream's fail bit, yet str() is still an
  // empty string, so the result is the no-help page.
  text << in.rdbuf();
  const std::vector<HelpPage> pages = parse_pages(text.str());
  // The page is returned as a copy because find_page points into the local vector.
  if (const HelpPage* page = find_page(pages, id)) return *page;
  HelpPage none{id, "Help", {"There is no help for this screen."}};
  if (!id.empty()) none.lines.push_back("(Its help identifier is " + rt::utf8_to_cp437(id) + ".)");
  none.lines.insert(none.lines.end(),
                    {"", "The three lines at the bottom of the screen describe what you are",
                     "doing now. Esc usually takes you back one step; F7 leaves a form",
                     "without saving and F2 saves it.", "", "Press Esc to return to your work."});
  return none;
}

void draw(const HelpPage& page, int top) {
  const rt::Position o = rt::screen_origin();
  const int count = static_cast<int>(page.lines.size());
  for (int i = 0; i < kTextRows; ++i) {
    // Rows past the last line are drawn blank, which wipes what the previous position left there.
    std::string line = top + i < count ? page.lines[top + i] : std::string();
    line.resize(kTextWidth, ' ');
    rt::show(o.row + 1 + i, o.col + kTextCol - 1, line, kColour);
  }
  const uint8_t up = rt::utf8_to_cp437("↑")[0], down = rt::utf8_to_cp437("↓")[0];
  const uint8_t side = rt::utf8_to_cp437("│")[0];
  rt::put_cell(o.row + 1, o.col + kCols - 1, {top > 0 ? up : side, kColour});
  // With 20 lines the down arrow shows for top 0 to 2; at top 3 the sum is 20, nothing is left
  // below and the frame's side returns.
  rt::put_cell(o.row + kTextRows, o.col + kCols - 1,
               {top + kTextRows < count ? down : side, kColour});
  std::string where;
  if (count > kTextRows)
    where = " Lines " + std::to_string(top + 1) + "-" +
            std::to_string(std::min(count, top + kTextRows)) + " of " + std::to_string(count) + " ";
  const char rule = rt::utf8_to_cp437("─")[0];
  // The text is filled on the left with the rule character to 30 cells, so a shorter count such as
  // 1-17 leaves no remains of 10-26, and a page that fits shows a plain rule.
  if (where.size() < 30) where.insert(0, 30 - where.size(), rule);
  rt::show(o.row + kRows - 2, o.col + kCols - 32, where, kColour);
}

}  // namespace

void set_help_file(const std::string& dos_name) { file_name() = dos_name; }
const std::string& help_file() { return file_name(); }

void show_help_page(const std::string& id) {
  const HelpPage page = page_for(id);
  rt::open_screen(window(page.title.empty() ? std::string("Help") : page.title));
  rt::hide_cursor();
  const int count = static_cast<int>(page.lines.size());
  const int last_top = std::max(0, count - kTextRows);
  int top = 0;
  for (;;) {
    draw(page, top);
    const int key = rt::ask_key();
    if (key == rt::key::kEsc || key == rt::key::kCtrlEsc) break;
    switch (key) {
      case rt::key::kUp:
        top -= 1;
        break;
      case rt::key::kDown:
        top += 1;
        break;
      case rt::key::kPgUp:
        top -= kTextRows;
        break;
      case rt::key::kPgDn:
        top += kTextRows;
        break;
      case rt::key::kHome:
        top = 0;
        break;
      case rt::key::kEnd:
        top = last_top;
        break;
      default:
        break;
    }
    // The keys above may overshoot; PgDn from 20 with last_top 23 gives 37, which comes back to
    // 23.
    top = std::clamp(top, 0, last_top);
  }
  rt::close_screen();
}

void install_help_display() { rt::set_help_handler(show_help_page); }

}  // namespace help
