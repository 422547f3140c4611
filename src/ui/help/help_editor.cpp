// The help message editor: a window over the bottom of the display whose last three rows are the
// message's lines, with a one-row (short) or six-row (long) frame above them.
#include "ui/help/help_editor.h"

#include <string>
#include <string_view>
#include <utility>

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

// One run of the editor: the message, where it stands in the help file, the lines on the
// screen and the frame shown.
class MessageEditor {
 public:
  MessageEditor(HelpMessage& m, bool exists, uint32_t pointer)
      : m_(m),
        exists_(exists),
        pointer_(pointer),
        l1_(m.line1),
        l2_(m.line2),
        l3_(m.line3),
        mark_(m.select) {}

  bool run() {
    open();
    for (;;) {
      field_ = rt::accept();
      switch (act(rt::last_key())) {
        case Then::kStay:
          break;
        case Then::kLeave:
          rt::close_screen();
          return false;
        case Then::kSave:
          if (save(m_, exists_, pointer_)) {
            rt::close_screen();
            return true;
          }
          notice_ = "Not saved: " + rt::error_text();
          reopen();
          break;
      }
    }
  }

 private:
  enum class Then { kStay, kSave, kLeave };

  // The keys that end a field and what each does; other keys go on to the next field.
  Then act(int key) {
    using Action = Then (MessageEditor::*)();
    namespace k = rt::key;
    // clang-format off
    static constexpr std::pair<int, Action> kKeys[] = {
        {k::kCtrlEsc,   &MessageEditor::leave},
        {k::kCtrlEnter, &MessageEditor::save_lines},
        {k::kEsc,       &MessageEditor::escape},
        {k::alt('C'),   &MessageEditor::copy},
        {k::alt_f(3),   &MessageEditor::switch_frame},
        {k::alt_f(1),   &MessageEditor::redisplay},
        {k::kEnter,     &MessageEditor::forward},
        {k::kTab,       &MessageEditor::forward},
        {k::kDown,      &MessageEditor::forward},
    };
    // clang-format on
    for (const auto& [code, action] : kKeys) {
      if (code == key) return (this->*action)();
    }
    return Then::kStay;
  }

  Then leave() { return Then::kLeave; }
  Then save_lines() {
    take_lines();
    return Then::kSave;
  }
  // Esc saves on the first line and goes back one line on the others.
  Then escape() {
    take_lines();
    if (field_ == 1) return Then::kSave;
    rt::select_field(--field_);
    return Then::kStay;
  }
  Then copy() {
    take_lines();
    rt::close_screen();
    HelpMessage chosen = m_;
    if (HELPTABLE(chosen)) {
      m_.fg = chosen.fg;
      m_.bg = chosen.bg;
      l1_ = m_.line1 = chosen.line1;
      l2_ = m_.line2 = chosen.line2;
      l3_ = m_.line3 = chosen.line3;
    }
    open();
    return Then::kStay;
  }
  Then switch_frame() {
    take_lines();
    long_layout_ = !long_layout_;
    reopen();
    return Then::kStay;
  }
  Then redisplay() {
    take_lines();
    reopen();
    return Then::kStay;
  }
  // Leaving the last line forwards saves.
  Then forward() {
    if (field_ != rt::field_count()) return Then::kStay;
    take_lines();
    return Then::kSave;
  }

  void take_lines() {
    rt::update();
    m_.line1 = l1_.clip();
    m_.line2 = l2_.clip();
    m_.line3 = l3_.clip();
  }

  void open() {
    const std::string header = header_text(m_, exists_);
    rt::ScreenDesc s = long_layout_ ? long_frame(header, notice_) : short_frame(header, notice_);
    add_lines(s, m_, l1_, l2_, l3_, mark_);
    rt::open_screen(s);
    rt::display();
    for (int key : {rt::key::alt('C'), rt::key::alt_f(1), rt::key::alt_f(3), rt::key::kCtrlEsc,
                    rt::key::kCtrlEnter})
      rt::alert(key);
    rt::select_field(field_);
  }

  void reopen() {
    rt::close_screen();
    open();
  }

  HelpMessage& m_;
  bool exists_;
  uint32_t pointer_;
  rt::String<79> l1_, l2_;
  rt::String<77> l3_;
  rt::String<1> mark_;
  bool long_layout_ = false;
  std::string notice_;
  int field_ = 1;
};

}  // namespace

bool edit_message(HelpMessage& m, bool exists, uint32_t pointer) {
  return MessageEditor(m, exists, pointer).run();
}

}  // namespace help
