// The schedule item form's screens and behaviour.
#include "scheduler/item_form.h"

#include <string>

#include "contacts/codlup.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/sch.h"
#include "platform/value/clock.h"
#include "scheduler/item_panel.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schflagf.h"
#include "ui/calendar/calendar_key.h"

namespace scheduler {
namespace {

using rt::Opt;

// Builds the two schedule item screens and the behaviour they share. item_form takes either
// screen, ties it to SCH::FILE and attaches the field checks: the status goes to choose_status,
// the time to time_entered, and the action and person codes to code_check. Screens and checks use
// the same SCH fields, so a check that changes one calls form.show to repaint it. On an add, start
// fills in the contact and date before it loads the contact displays.
constexpr int kPanel = 0x1E;  // the detail panel's values
constexpr int kRow = 0x78;
constexpr int kEntry = 0x07;

rt::ScreenField entry(int row, int col, const char* picture, const rt::Var& var, const char* name,
                      Opt options = Opt::kNone) {
  return rt::entry_field(row, col, picture, var, name, options, rt::Colour(kEntry));
}

// A time of day makes the time code needless: it is cleared and skipped.
bool time_entered(ui::Form& form) {
  // With no time typed, nothing is touched, so a time code already in TIME2 survives.
  if (SCH::TIME1.blank()) return true;
  SCH::TIME2 = "";
  form.show(SCH::TIME2);
  // TIME2 lies between TIME1 and ACTION on both screens, so selecting ACTION jumps over it.
  form.select(SCH::ACTION);
  return true;
}

// The returned check keeps a reference to `field` and the bare pointer `type`, so both must
// outlive the form; the SCH fields and string literals passed by item_form do. A blank field
// passes without a lookup.
ui::FieldCheck code_check(rt::Var& field, const char* type) {
  return [&field, type](ui::Form& form) {
    if (field.blank()) return true;
    // What CODLUP returns replaces what was typed. A blank result therefore empties the field as
    // well, and the check then refuses it.
    field = rt::Value(CODLUP(field.str(), type, ""));
    form.show(field);
    if (!field.blank()) return true;
    form.refuse();
    return false;
  };
}

// Defaults go in only on an add and only where the buffer holds 0, so a number or date set
// beforehand is kept. CON::NUMBER has to be taken before load_item_displays, which clears the
// contacts buffer and then looks the contact up by SCH::NUMBER.
void start(ui::Form& form) {
  if (form.request() == ctx::kAdd) {
    if (SCH::NUMBER.integer() == 0) SCH::NUMBER = CON::NUMBER.value();
    if (SCH::DATE1.integer() == 0) SCH::DATE1 = rt::Value(rt::today());
  }
  load_item_displays();
}

}  // namespace

bool choose_status(ui::Form& form) {
  const std::string typed = SCH::FLAG.str();
  const char chosen = SCHFLAGF(typed.empty() ? ' ' : typed[0]);
  // A result of 0 means that the menu gave no choice. The current status then decides the type,
  // except that L and blank leave the item as it is.
  if (chosen != 0) {
    choose_type(chosen);
  } else if (const char s = status(); s != 'L' && s != ' ') {
    choose_type(s);  // a letter typed and the menu left: the bits follow the letter
  }
  form.show(SCH::FLAG);
  return true;
}

// Window row 1 is screen row 5, the same place as panel row 4 in a table at row 2 (2 + 4 - 1), so
// the fields cover the panel's values exactly. A row moved here must move in item_panel_fields
// too. The display fields use the static ItemDisplays, which outlives this call.
rt::ScreenDesc panel_screen() {
  const ItemDisplays& d = item_displays();
  const rt::Colour v(kPanel);
  rt::ScreenDesc s{.rows = 13,
                   .cols = 25,
                   .row = 5,
                   .col = 51,
                   .colour = kPanel,
                   .keep_background = true,
                   .help = "SCHF"};
  // clang-format off
  s.fields = {
      rt::display_field( 1, 1, "@s25", d.name,    v),
      rt::display_field( 2, 1, "@s25", d.company, v),
      rt::display_field(11, 1, "@s25", d.phone1,  v),
      rt::display_field(12, 1, "@s25", d.phone2,  v),
      rt::display_field(13, 1, "@s1",  d.notes,   v),
      rt::stop_field(    3, 1, "first"),
      entry(             3, 1, "@s1",  SCH::FLAG,    "FLAG",    Opt::kUpper),
      entry(             4, 1, "@d1",  SCH::DATE1,   "DATE1",   Opt::kRequired),
      entry(             5, 1, "@d1",  SCH::DATE2,   "DATE2"),
      entry(             6, 1, "@t01", SCH::TIME1,   "TIME1"),
      entry(             6, 6, "@s1",  SCH::TIME2,   "TIME2",   Opt::kUpper),
      entry(             7, 1, "@s6",  SCH::ACTION,  "ACTION",  Opt::kUpper),
      entry(             8, 1, "@s6",  SCH::PERSON,  "PERSON",  Opt::kUpper),
      entry(             9, 1, "@s10", SCH::KNOTICE, "KNOTICE", Opt::kUpper),
      entry(            10, 1, "@s22", SCH::SUBCOM,  "SUBCOM"),
      rt::stop_field(   10, 25, "last"),
      rt::pause_field(  10, 25),
  };
  // clang-format on
  return s;
}

// The columns leave no slack at the end: the 22-character comment starts at 55 and ends at 76, and
// the closing stop and pause fields take column 77, the last one.
rt::ScreenDesc row_screen() {
  rt::ScreenDesc s{.rows = 1, .cols = 77, .near_field = true, .colour = kRow, .help = "SCH1F"};
  // clang-format off
  s.fields = {
      rt::stop_field(   1,  3, "first"),
      entry(            1,  3, "@s1",  SCH::FLAG,    "FLAG",    Opt::kUpper),
      entry(            1,  4, "@d1",  SCH::DATE1,   "DATE1",   Opt::kRequired),
      entry(            1, 13, "@d1",  SCH::DATE2,   "DATE2"),
      entry(            1, 22, "@t01", SCH::TIME1,   "TIME1"),
      entry(            1, 27, "@s1",  SCH::TIME2,   "TIME2",   Opt::kUpper),
      entry(            1, 30, "@s6",  SCH::ACTION,  "ACTION",  Opt::kUpper),
      entry(            1, 37, "@s6",  SCH::PERSON,  "PERSON",  Opt::kUpper),
      entry(            1, 44, "@s10", SCH::KNOTICE, "KNOTICE", Opt::kUpper),
      entry(            1, 55, "@s22", SCH::SUBCOM,  "SUBCOM"),
      rt::stop_field(   1, 77, "last"),
      rt::pause_field(  1, 77),
  };
  // clang-format on
  return s;
}

ui::FormDesc item_form(const char* procedure, rt::ScreenDesc screen) {
  ui::FormDesc f;
  f.procedure = procedure;
  f.screen = std::move(screen);
  f.file = &SCH::FILE;
  f.other_files = {&CON::FILE, &COD::FILE, &CNT::FILE};
  // clang-format off
  f.actions = {
      {&SCH::FLAG,   choose_status},
      {&SCH::TIME1,  time_entered, true},
      {&SCH::ACTION, code_check(SCH::ACTION, "A"), true},
      {&SCH::PERSON, code_check(SCH::PERSON, "P"), true},
  };
  // clang-format on
  f.field_keys = {calendar::calendar_key(SCH::DATE1), calendar::calendar_key(SCH::DATE2)};
  // On the tables' command line (row 20), right of its words; the document's key in the status.
  // clang-format off
  f.hints = {
      {&SCH::DATE1,   20, 41, "Calendar"},
      {&SCH::DATE2,   20, 41, "Calendar"},
      {&SCH::KNOTICE, 20, 41, "List of Documents"},
  };
  // clang-format on
  f.field_status = {{&SCH::KNOTICE, "CTRL-L Look Up Ltrs & Docs"}};
  f.start = start;
  // Reloading reads the contact again and replaces whatever the contacts buffer held.
  f.display = [](ui::Form&) { load_item_displays(); };
  return f;
}

}  // namespace scheduler
