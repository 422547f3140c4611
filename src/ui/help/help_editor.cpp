// The help message editor: a window over the bottom of the display whose last three rows are the
// message's lines, with a one-row (short) or six-row (long) frame above them.
#include "ui/help/help_editor.h"

#include <string>
#include <string_view>

#include "data/hlp.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/clock.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/help/helptable.h"

namespace help {
namespace {

constexpr int kFrameColour = 0x3F;   // white on cyan, like the key-help lines
constexpr int kNoticeColour = 0x4F;  // white on red: a save that failed

std::string header_text(const HelpMessage& m, bool exists) {
  return std::string(exists ? "Editing existing message" : "Adding new message") + ": " +
         rt::cp437_to_utf8(m.proc) + "/" + rt::cp437_to_utf8(m.label);
}

// The fields the two frames share: the three lines on the window's last three rows and the
// selection mark, in the message's colours.
void add_lines(rt::ScreenDesc& s, const HelpMessage& m, rt::String<79>& l1, rt::String<79>& l2,
               rt::String<77>& l3, rt::String<1>& mark) {
  const int r = s.rows - 2;
  const rt::Colour c(m.attr());
  // clang-format off
  s.fields.push_back(rt::colour_area(  r,     1, 3, 80, c, true));
  s.fields.push_back(rt::entry_field(  r,     1, "@s79", l1, "LINE1", rt::Opt::kNone, c));
  s.fields.push_back(rt::entry_field(  r + 1, 1, "@s79", l2, "LINE2", rt::Opt::kNone, c));
  s.fields.push_back(rt::entry_field(  r + 2, 1, "@s77", l3, "LINE3", rt::Opt::kNone, c));
  s.fields.push_back(rt::display_field(r + 2, 79, "@s1", mark, c));
  // clang-format on
}

// Short frame: one row naming the message and the main keys.
rt::ScreenDesc short_frame(const std::string& header, const std::string& notice) {
  rt::ScreenDesc s{
      .rows = 4, .cols = 80, .row = 22, .col = 1, .colour = kFrameColour, .help = "HELPEDIT"};
  if (notice.empty()) {
    s.fields.push_back(rt::text(1, 2, header));
    // The keys go at the right as far as room is left beside the header.
    const int room = 80 - 2 - static_cast<int>(rt::utf8_to_cp437(header).size());
    for (const char* keys : {"F2 Save  F7 Leave  Alt-C Copy  Alt-F3 Keys ",
                             "F2 Save  F7 Leave  Alt-F3 Keys ", "Alt-F3 Keys "}) {
      const int width = static_cast<int>(std::string_view(keys).size());
      if (width < room) {
        s.fields.push_back(rt::text(1, 81 - width, keys));
        break;
      }
    }
  } else {
    s.fields.push_back(rt::colour_area(1, 1, 1, 80, rt::Colour(kNoticeColour)));
    s.fields.push_back(rt::text(1, 2, notice, rt::Colour(kNoticeColour)));
  }
  return s;
}

// Long frame: a box explaining every key.
rt::ScreenDesc long_frame(const std::string& header, const std::string& notice) {
  rt::ScreenDesc s{
      .rows = 9, .cols = 80, .row = 17, .col = 1, .colour = kFrameColour, .help = "HELPEDIT"};
  // clang-format off
  s.fields = {
    rt::box( 1, 1, 6, 80),
    rt::text(1, 2, "─ " + header + " "),
    rt::text(2, 3, "Alt-C   copy the text and colours of another message   Alt-F3  short frame"),
    rt::text(3, 3, "Alt-F1  redisplay              Up, or Esc on line 2 or 3: previous line"),
    rt::text(4, 3, "Save:   Ctrl-Enter (F2), Esc on the first line, Enter on the last line"),
    rt::text(5, 3, "Leave without saving: Ctrl-Esc (F7)"),
  };
  // clang-format on
  if (!notice.empty()) s.fields.push_back(rt::text(5, 40, notice, rt::Colour(kNoticeColour)));
  return s;
}

// Writes `m` to the help file. False with the run-time error set when the write failed.
bool save(HelpMessage& m, bool& exists, uint32_t& pointer) {
  if (!open_help_file()) return false;
  if (exists) {
    // The record may have been deleted, or its number reused, since it was read.
    HLP::FILE.get(pointer);
    if (rt::error_code() == rt::kRecordNotFound) {
      exists = false;
    } else if (rt::error_code() != 0) {
      return false;
    } else if (rt::upper(HLP::HELPNAME.str()) != rt::upper(help_key(m.proc, m.label))) {
      exists = false;
    }
  }
  if (!exists) HLP::FILE.clear();
  message_to_buffer(m);
  HLP::UPDATED = rt::today();
  HLP::EXPORT = 1;
  if (exists)
    HLP::FILE.put();
  else
    HLP::FILE.add();
  if (rt::error_code() != 0) return false;
  exists = true;
  pointer = HLP::FILE.pointer();
  return true;
}

bool is_forward(int key) {
  return key == rt::key::kEnter || key == rt::key::kTab || key == rt::key::kDown;
}

}  // namespace

bool edit_message(HelpMessage& m, bool exists, uint32_t pointer) {
  rt::String<79> l1(m.line1), l2(m.line2);
  rt::String<77> l3(m.line3);
  rt::String<1> mark(m.select);
  bool long_layout = false;
  std::string notice;
  int field = 1;
  auto take_lines = [&] {
    rt::update();
    m.line1 = l1.clip();
    m.line2 = l2.clip();
    m.line3 = l3.clip();
  };
  auto open = [&] {
    const std::string header = header_text(m, exists);
    rt::ScreenDesc s = long_layout ? long_frame(header, notice) : short_frame(header, notice);
    add_lines(s, m, l1, l2, l3, mark);
    rt::open_screen(s);
    rt::display();
    rt::alert(rt::key::alt('C'));
    rt::alert(rt::key::alt_f(1));
    rt::alert(rt::key::alt_f(3));
    rt::alert(rt::key::kCtrlEsc);
    rt::alert(rt::key::kCtrlEnter);
    rt::select_field(field);
  };
  auto reopen = [&] {
    rt::close_screen();
    open();
  };

  open();
  for (;;) {
    field = rt::accept();
    const int key = rt::last_key();
    bool write = false;
    if (key == rt::key::kCtrlEsc) {
      rt::close_screen();
      return false;
    } else if (key == rt::key::kCtrlEnter) {
      take_lines();
      write = true;
    } else if (key == rt::key::kEsc) {
      take_lines();
      if (field == 1) {
        write = true;
      } else {
        field -= 1;
        rt::select_field(field);
      }
    } else if (key == rt::key::alt('C')) {
      take_lines();
      rt::close_screen();
      HelpMessage copy = m;
      if (HELPTABLE(copy)) {
        m.fg = copy.fg;
        m.bg = copy.bg;
        l1 = m.line1 = copy.line1;
        l2 = m.line2 = copy.line2;
        l3 = m.line3 = copy.line3;
      }
      open();
    } else if (key == rt::key::alt_f(3)) {
      take_lines();
      long_layout = !long_layout;
      reopen();
    } else if (key == rt::key::alt_f(1)) {
      take_lines();
      reopen();
    } else if (is_forward(key) && field == rt::field_count()) {
      take_lines();
      write = true;
    }
    if (!write) continue;
    if (save(m, exists, pointer)) {
      rt::close_screen();
      return true;
    }
    notice = "Not saved: " + rt::error_text();
    reopen();
  }
}

}  // namespace help
