// The date prompts' memory form: its start and end, and the keys of its date fields.
#include "ui/calendar/date_form.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/picture.h"
#include "platform/value/value.h"
#include "platform/value/variables.h"
#include "ui/calendar/popcal.h"
#include "ui/form/form.h"
#include "ui/form/form_calls.h"

namespace calendar {

namespace {

namespace key = rt::key;
namespace calls = ui::form_calls;

constexpr int kKeyHelpRow = 22;
constexpr uint8_t kKeyHelpColour = 0x3F;

// The key-help line, drawn on the display (not opened as a screen, so that the form window is
// placed near the caller's field), and the cells it covered given back at the end.
class KeyHelpLine {
 public:
  explicit KeyHelpLine(const char* utf8) {
    for (int c = 1; c <= rt::kCols; ++c) under_[c - 1] = rt::cell(kKeyHelpRow, c);
    std::string text = rt::utf8_to_cp437(utf8);
    text.resize(rt::kCols, ' ');
    rt::show(kKeyHelpRow, 1, text, kKeyHelpColour);
  }
  ~KeyHelpLine() {
    for (int c = 1; c <= rt::kCols; ++c) rt::put_cell(kKeyHelpRow, c, under_[c - 1]);
  }
  KeyHelpLine(const KeyHelpLine&) = delete;
  KeyHelpLine& operator=(const KeyHelpLine&) = delete;

 private:
  std::array<rt::Cell, rt::kCols> under_;
};

// F2 and F7 do what Ctrl-Enter and Ctrl-Esc do, with or without the start-up aliases.
int form_key(int raw) {
  if (raw == key::f(2)) return key::kCtrlEnter;
  if (raw == key::f(7)) return key::kCtrlEsc;
  return raw;
}

bool is_input(rt::FieldKind kind) {
  return kind == rt::FieldKind::Entry || kind == rt::FieldKind::Menu ||
         kind == rt::FieldKind::Pause || kind == rt::FieldKind::Bar;
}

class DateFormRun {
 public:
  explicit DateFormRun(const DateForm& form)
      : form_(form), last_(static_cast<int>(form.fields.size()) + 2) {}

  bool run() {
    ctx::HelpContext help(form_.procedure.c_str(), "MemForm");
    const int level = calls::enter(form_.procedure);
    for (rt::File* file : form_.files) calls::check_out(*file, level, form_.procedure);
    std::array<char, rt::kAliasBufferSize> aliases{};
    rt::save_aliases(aliases);
    const rt::String<30> saved_status = ctx::STATUS_MESSAGE;
    ctx::STATUS_MESSAGE = "";
    Step step = Step::kGoOn;
    {
      KeyHelpLine keys(ui::kMemoryFormKeys);
      rt::open_screen(form_.screen);
      rt::hide_cursor();
      rt::post_last_key(key::kNone);  // the key that opened the form is not one of its own
      if (form_.start) form_.start();
      rt::display();
      while (step == Step::kGoOn) {
        help.reset();
        step = pass();
      }
      rt::close_screen();
    }
    ctx::STATUS_MESSAGE = saved_status;
    calls::leave(form_.procedure, level);
    rt::restore_aliases(aliases);
    if (step == Step::kDone) return true;
    const int last = rt::last_key();
    if (last != key::kEsc && last != key::kCtrlEsc && last != key::f(7))
      rt::post_last_key(key::kEsc);  // left by Up: the caller must still see a cancel
    return false;
  }

 private:
  enum class Step { kGoOn, kDone, kAbandoned };

  Step pass() {
    calls::field_help("Field" + std::to_string(next_ - 1));
    rt::clear_alerts();
    if (next_ > 1 && next_ < last_) {
      rt::alert(key::kUp);
      rt::alert(key::kEsc);
      rt::alert(key::kCtrlEsc, key::kCtrlEnter);
      rt::alert(key::f(2));
      rt::alert(key::f(7));
      rt::alert(key::ctrl('C'));
    }
    rt::alert(key::f(8));
    rt::alert(key::alt_f(1));
    rt::select_field(next_);
    const int field = rt::accept();
    const int code = form_key(rt::last_key());
    next_ = field;
    if (field == 1) {
      if (code == key::kEsc || code == key::kUp) return Step::kAbandoned;
      next_ = 2;
      return Step::kGoOn;
    }
    if (field == last_) return finish();
    return on_date_field(field, code);
  }

  Step on_date_field(int field, int code) {
    const DateField& date = form_.fields[field - 2];
    switch (code) {
      case key::alt_f(1):
        calls::help_editor();
        return Step::kGoOn;
      case key::f(8):
        calls::file_status();
        return Step::kGoOn;
      case key::kEsc:
      case key::kUp:
        if (code == key::kEsc && rt::field_changed()) {
          rt::display(field);  // undo the typing
          return Step::kGoOn;
        }
        rt::update(field);
        next_ = field - 1;
        return next_ == 1 ? Step::kAbandoned : Step::kGoOn;
      case key::kCtrlEsc:
        return Step::kAbandoned;
      case key::ctrl('C'):
        rt::update(field);
        open_calendar(date);
        rt::display();
        return Step::kGoOn;
      case key::kCtrlEnter:
        return complete(field);
      default:  // gone on: the field loop has taken the date
        if (passes(date)) next_ = field + 1;
        return Step::kGoOn;
    }
  }

  static void open_calendar(const DateField& date) {
    if (date.calendar) {
      date.calendar();
      return;
    }
    const int32_t chosen = POPCAL(static_cast<int32_t>(rt::load(date.date).integer()));
    if (chosen != 0) rt::store(date.date, rt::Value(chosen));
  }

  static bool passes(const DateField& date) {
    const bool ok = !date.check || date.check();
    rt::display();
    return ok;
  }

  // Ctrl-Enter: the date typed into the current field is taken (a date the picture refuses
  // beeps and stays), then every field's check runs in order; the first to refuse keeps the
  // cursor.
  Step complete(int field) {
    rt::Value typed;
    if (!rt::parse_input(rt::Picture::parse("@d1"), typed_text(field), typed)) {
      rt::beep();
      return Step::kGoOn;
    }
    rt::update(field);
    for (int i = 0; i < static_cast<int>(form_.fields.size()); ++i) {
      next_ = i + 2;
      if (!passes(form_.fields[i])) return Step::kGoOn;
    }
    return finish();
  }

  Step finish() {
    if (form_.final_action) form_.final_action();
    return Step::kDone;
  }

  // The text on the display under input field `field` of the form window.
  std::string typed_text(int field) const {
    int n = 0;
    for (const rt::ScreenField& f : form_.screen.fields) {
      if (!is_input(f.kind) || ++n != field) continue;
      const rt::Position origin = rt::screen_origin();
      const int width = rt::Picture::parse(f.picture).width();
      std::string text;
      for (int c = 0; c < width; ++c)
        text += static_cast<char>(rt::cell(origin.row + f.row - 1, origin.col + f.col - 1 + c).ch);
      return text;
    }
    return {};
  }

  const DateForm& form_;
  const int last_;  // the last stop
  int next_ = 2;    // the first date field
};

}  // namespace

bool run_date_form(const DateForm& form) { return DateFormRun(form).run(); }

}  // namespace calendar
