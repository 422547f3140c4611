// The help look-up, drawn directly on the screen layer: one page of six records of three rows,
// read from the help file by key seeks at every move.
#include "ui/help/helptable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/context.h"
#include "data/hlp.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/help/help_display.h"

namespace {

using help::HelpMessage;
using Page = std::vector<HelpMessage>;

// Lets the user pick a stored help message and copies its colours and lines to the caller.
// HELPTABLE opens the screen and the file, has Table find its starting page with go_to, then
// leaves control to the key loop in run. Table holds copies of one page of records, and a move
// asks read_run for the neighbours of the page's first or last key, so no file position has to
// survive between keys. Reading goes through the shared HLP buffer and overwrites what it held.
constexpr int kPageSize = 6;
// Six records of three rows fill rows 6 to 23, right up to the rule on row 24; page size and first
// row must change together with the screen.
constexpr int kFirstRow = 6;  // display row of the first record's first row
constexpr int kTextCol = 22;  // where the help text starts
constexpr int kTextWidth = 58;
constexpr int kLocateCol = 37;
// Room for one whole key: 12 characters of procedure and 18 of label.
constexpr int kLocateWidth = 30;
constexpr uint8_t kBody = 0x17;
constexpr uint8_t kBar = 0x70;
constexpr uint8_t kLocate = 0x70;
constexpr uint8_t kNotice = 0x4F;

rt::ScreenDesc table_screen() {
  rt::ScreenDesc s{.colour = kBody, .help = "HELPTABLE"};
  // clang-format off
  s.fields = {
    rt::colour_area( 1,  1, 1, 80, rt::Colour(0x3F), true),
    rt::text(        1, 35, "Help System", rt::Colour(0x3F)),
    rt::text(        3,  3, "Locator (Procedure & Help Label)"),
    rt::colour_area( 3, kLocateCol, 1, kLocateWidth, rt::Colour(kLocate), true),
    rt::text(        4,  1, rt::run("─", 80)),
    rt::text(        5,  3, "Procedure/Label", rt::Colour(0x1E)),
    rt::text(        5, kTextCol, "Help Text", rt::Colour(0x1E)),
    rt::text(       24,  1, rt::run("─", 80)),
    rt::colour_area(25,  1, 1, 80, rt::Colour(0x3F), true),
    rt::text(       25,  2, "Select the HELP message to copy to", rt::Colour(0x3F)),
    rt::text(       25, 38, "↑↓ PgUp PgDn Home End  Enter Copy  Esc Quit", rt::Colour(0x3F)),
  };
  // clang-format on
  return s;
}

std::string key_of(const HelpMessage& m) { return help::help_key(m.proc, m.label); }

bool same_key(const std::string& a, const std::string& b) { return rt::upper(a) == rt::upper(b); }

// Up to `n` records from the key value `key` on (forward) or back from it, in key order. With
// `include` false the record at `key` itself is passed over. A null key reads from the start
// (forward) or from the end (backward).
Page read_run(const std::string* key, bool forward, bool include, int n) {
  Page page;
  if (key) {
    // The key field is loaded first because set_at positions by the value in the buffer.
    HLP::HELPNAME = *key;
    HLP::FILE.set_at(HLP::K_HELP);
  } else if (forward) {
    HLP::FILE.set_start(&HLP::K_HELP);
  } else {
    HLP::FILE.set_end(&HLP::K_HELP);
  }
  if (rt::error_code() != 0) return page;
  while (static_cast<int>(page.size()) < n) {
    if (forward)
      HLP::FILE.next();
    else
      HLP::FILE.previous();
    // Reaching either end of the file also arrives as an error, so a short page need not mean a
    // failure; note_error tells the two apart.
    if (rt::error_code() != 0) break;
    // The key is compared instead of skipping the first record read, because the record at that
    // key may have been deleted since the page was built, and then the first one read is already a
    // neighbour.
    if (key && !include && same_key(HLP::HELPNAME.str(), *key)) continue;
    page.push_back(help::message_from_buffer());
  }
  // Reading back from D yields C, B, A; the page must hold A, B, C.
  if (!forward) std::reverse(page.begin(), page.end());
  return page;
}

Page after(const std::string& key, bool include, int n) { return read_run(&key, true, include, n); }
Page before(const std::string& key, bool include, int n) {
  return read_run(&key, false, include, n);
}
Page first_page() { return read_run(nullptr, true, true, kPageSize); }
Page last_page() { return read_run(nullptr, false, true, kPageSize); }

class Table {
 public:
  // The page holding the first record at or after `key`, full when the file has enough records.
  void go_to(const std::string& key) {
    // A blank key is no key value (blank entries are left out of the key): start at the top.
    Page found = rt::clip(key).empty() ? first_page() : after(key, true, kPageSize);
    // Nothing lies at or after the key, so the bar goes to the last record. In an empty file this
    // makes bar_ -1, and page_ must be tested before it is indexed.
    if (found.empty()) {
      page_ = last_page();
      bar_ = static_cast<int>(page_.size()) - 1;
    } else if (static_cast<int>(found.size()) < kPageSize) {
      // Near the end the page is filled from earlier records. If only 2 are found in a longer
      // file, the page is the last 6 and the bar is 6 - 2 = 4, still on the first record found.
      page_ = before(key_of(found.back()), true, kPageSize);
      bar_ = static_cast<int>(page_.size() - found.size());
    } else {
      page_ = std::move(found);
      bar_ = 0;
    }
    note_error();
  }

  // Returns true when the user chose a record (copied into `into`).
  bool run(HelpMessage& into) {
    for (;;) {
      draw();
      const int key = rt::ask_key();
      if (key == rt::key::kEsc || key == rt::key::kCtrlEsc) return false;
      // Keys are read directly here and not through a field loop, so the help key has to be
      // answered in this loop.
      if (key == rt::key::kHelp) {
        help::show_help_page(rt::screen_help());
        continue;
      }
      if (key == rt::key::kEnter) {
        if (page_.empty()) continue;
        const HelpMessage& m = page_[bar_];
        // The procedure and label are not copied: the caller's message keeps its own key and takes
        // only the look and text of the chosen one.
        into.fg = m.fg;
        into.bg = m.bg;
        into.line1 = m.line1;
        into.line2 = m.line2;
        into.line3 = m.line3;
        return true;
      }
      // An error left from an earlier read is cleared, so that the notice tells of this move
      // alone.
      rt::clear_error();
      move(key);
      note_error();
    }
  }

 private:
  void move(int key) {
    const int last = static_cast<int>(page_.size()) - 1;
    switch (key) {
      case rt::key::kDown:
        if (bar_ < last) {
          ++bar_;
        } else if (!page_.empty()) {
          // With the bar on the last row the page slides by one record and the bar keeps its row;
          // when nothing follows, the page stays as it is.
          Page more = after(key_of(page_.back()), false, 1);
          if (!more.empty()) {
            page_.erase(page_.begin());
            page_.push_back(more.front());
          }
        }
        return;
      case rt::key::kUp:
        if (bar_ > 0) {
          --bar_;
        } else if (!page_.empty()) {
          Page more = before(key_of(page_.front()), false, 1);
          if (!more.empty()) {
            page_.insert(page_.begin(), more.front());
            // A page shorter than six grows by the inserted record; a full one drops its last.
            if (static_cast<int>(page_.size()) > kPageSize) page_.pop_back();
          }
        }
        return;
      case rt::key::kPgDn: {
        if (page_.empty()) return;
        Page next = after(key_of(page_.back()), false, kPageSize);
        if (next.empty()) {
          bar_ = last;
        } else {
          // If just 2 records follow, the new page is the six that end with the last of them, so
          // the final page stays full and overlaps the one before.
          page_ = static_cast<int>(next.size()) == kPageSize
                      ? std::move(next)
                      : before(key_of(next.back()), true, kPageSize);
        }
        break;
      }
      case rt::key::kPgUp: {
        if (page_.empty()) return;
        Page prev = before(key_of(page_.front()), false, kPageSize);
        if (prev.empty()) {
          bar_ = 0;
        } else {
          // With fewer than six records ahead, the page is read from the top instead, which again
          // keeps it full.
          page_ = static_cast<int>(prev.size()) == kPageSize ? std::move(prev) : first_page();
        }
        break;
      }
      case rt::key::kHome:
        page_ = first_page();
        bar_ = 0;
        break;
      case rt::key::kEnd:
        page_ = last_page();
        bar_ = static_cast<int>(page_.size()) - 1;
        break;
      case rt::key::kBackspace:
        if (!locate_.empty()) {
          locate_.pop_back();
          go_to(locate_);
        }
        return;
      default:
        if (key >= 32 && key <= 254 && static_cast<int>(locate_.size()) < kLocateWidth) {
          // The locator is matched as a key, so a label begins at its 13th character: after a
          // procedure of 4 letters, 8 blanks must be typed first.
          locate_ += rt::upper(static_cast<char>(key));
          go_to(locate_);
        }
        return;
    }
    bar_ = std::clamp(bar_, 0, static_cast<int>(page_.size()) - 1);
  }

  void note_error() {
    const int code = rt::error_code();
    // Running past an end of the file is ordinary while paging and gives no notice.
    notice_ = (code == 0 || code == rt::kRecordNotAvailable) ? std::string()
                                                             : "Help file: " + rt::error_text();
  }

  void draw() {
    rt::set_colour(kBody);
    rt::blank(kFirstRow, 1, 3 * kPageSize, 80);
    rt::show(3, kLocateCol, pad(locate_, kLocateWidth), kLocate);
    // An empty notice is still drawn, as 80 blanks in the body colour, to wipe an earlier one.
    rt::show(2, 1, pad(notice_, 80), notice_.empty() ? kBody : kNotice);
    if (page_.empty()) rt::show(kFirstRow, 3, "The help file holds no messages yet.");
    for (int i = 0; i < static_cast<int>(page_.size()); ++i) {
      const HelpMessage& m = page_[i];
      const int row = kFirstRow + 3 * i;
      const uint8_t name_attr = i == bar_ ? kBar : kBody;
      // The bar covers columns 1 to 20, which just holds an 18-character label from column 3, and
      // leaves the help text in its own colours.
      rt::colour_area(row, 1, 3, kTextCol - 2, name_attr);
      rt::show(row, 3, m.proc, name_attr);
      rt::show(row + 1, 3, m.label, name_attr);
      // Only the display is cut to 58 columns; the page keeps the full line for the copy made on
      // Enter.
      rt::show(row, kTextCol, pad(m.line1, kTextWidth), m.attr());
      rt::show(row + 1, kTextCol, pad(m.line2, kTextWidth), m.attr());
      rt::show(row + 2, kTextCol, pad(m.line3, kTextWidth), m.attr());
    }
    rt::place_cursor(3, kLocateCol + static_cast<int>(locate_.size()));
  }

  static std::string pad(const std::string& s, int width) {
    std::string out = s.substr(0, static_cast<size_t>(width));
    out.resize(static_cast<size_t>(width), ' ');
    return out;
  }

  Page page_;
  int bar_ = 0;
  std::string locate_;
  std::string notice_;
};

}  // namespace

bool HELPTABLE(HelpMessage& message) {
  ctx::HelpContext context("HELPTABLE", "VeltoTable");
  CfmActivation activation("HELPTABLE");
  activation.check(HLP::FILE);
  rt::open_screen(table_screen());
  bool chosen = false;
  // The screen is already open at this point, so a failure has somewhere to be shown; it waits for
  // one key and returns false with the message untouched.
  if (!help::open_help_file()) {
    rt::show(2, 1, "Help file: " + rt::error_text(), kNotice);
    rt::show(kFirstRow, 3, "Press any key to return.");
    rt::ask_key();
  } else {
    Table table;
    // A message that is not in the file yet starts the table at the next key after its own.
    table.go_to(key_of(message));
    chosen = table.run(message);
  }
  rt::close_screen();
  return chosen;
}
