// FLTSF: the schedule criteria form.
#include "contacts/fltsf.h"

#include <array>

#include "contacts/criteria_pause.h"
#include "data/flt.h"
#include "platform/screen/screen_desc.h"
#include "ui/calendar/calendar_key.h"
#include "ui/form/form.h"

namespace {

// Builds and runs the form that edits the criteria of a schedule filter in the FLT record. Three
// menus, two dates, two codes and two search texts make up the window, followed by the same pause
// rows and pause action that the contact criteria form uses. FLTSF builds the description on its
// first call and hands it to run_form each time.
constexpr int kPromptCol = 3;
constexpr int kFieldCol = 15;

// The menu fields are made without a name argument, so this sets one afterwards. Taking the field
// by value and returning it lets the call wrap a new field right inside the list.
rt::ScreenField named(rt::ScreenField field, const char* name) {
  field.name = name;
  return field;
}

rt::ScreenDesc criteria_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 25,
                   .cols = 40,
                   .row = 1,
                   .col = 41,
                   .colour = 0x17,
                   .keep_background = true,
                   .help = "FLTSF"};
  // The menu items are placed by offsets from this column that leave a blank between texts:
  // "History" starts at 15 + 4 = 19 and fills 7 columns up to 25, so "Pending" goes to 27, which
  // is f + 12.
  const int f = kFieldCol;
  // clang-format off
  s.fields = {
    rt::box          ( 2,  1, 18, 40, {.frame = rt::Colour(0x1A), .fill = rt::Colour(0x17)}),
    rt::display_field( 3,  3, "@s6",  FLT::CODE),
    rt::display_field( 3, 10, "@s20", FLT::DESCRIPTION),
    rt::stop_field   ( 4,  2),
    rt::text         ( 4, kPromptCol, "Flagged   :"),
    rt::menu_field   ( 4, f, FLT::FLAGGED),
    rt::menu_item    ( 4, f,      "All"),
    rt::menu_item    ( 4, f + 4,  "Yes"),
    rt::menu_item    ( 4, f + 8,  "No"),
    rt::text         ( 5, kPromptCol, "Item Type :"),
    named(rt::menu_field(5, f, FLT::SFLAG), "Sflag"),
    rt::menu_item    ( 5, f,      "All"),
    rt::menu_item    ( 5, f + 4,  "History"),
    rt::menu_item    ( 5, f + 12, "Pending"),
    rt::menu_item    ( 5, f + 20, "Repeat"),
    rt::text         ( 6, kPromptCol, "Date 1    :"),
    rt::entry_field  ( 6, f, "@d1",  FLT::DATE1,  "Cntdate1", Opt::kNumLock | Opt::kInsert),
    rt::text         ( 7, kPromptCol, "Date 2    :"),
    rt::entry_field  ( 7, f, "@d1",  FLT::DATE2,  "Cntdate2", Opt::kNumLock | Opt::kInsert),
    rt::text         ( 8, kPromptCol, "Person    :"),
    rt::entry_field  ( 8, f, "@s6",  FLT::PERSON, "PERSON",   Opt::kUpper),
    rt::text         ( 9, kPromptCol, "Action    :"),
    rt::entry_field  ( 9, f, "@s6",  FLT::ACTION, "ACTION",   Opt::kUpper),
    rt::text         (10, kPromptCol, "Documents :"),
    named(rt::menu_field(10, f, FLT::NFLAG), "Nflag"),
    rt::menu_item    (10, f,      "All"),
    rt::menu_item    (10, f + 4,  "Documents"),
    rt::menu_item    (10, f + 14, "Letters"),
    rt::menu_item    (10, f + 22, "Both"),
    rt::text         (12, kPromptCol, "Search Strings"),
    rt::text         (13, kPromptCol, "Notes     :"),
    rt::entry_field  (13, f, "@s15", FLT::MEMFILT, "MEMFILT"),
    rt::text         (14, kPromptCol, "Comment   :"),
    rt::entry_field  (14, f, "@s15", FLT::COMFILT, "COMFILT"),
  };
  // clang-format on
  for (rt::ScreenField& field : contacts::criteria_pause(18, 10)) s.fields.push_back(field);
  s.fields.push_back(rt::stop_field(19, 39));
  s.fields.push_back(rt::pause_field(19, 39));
  return s;
}

}  // namespace

void FLTSF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "FLTSF";
    f.screen = criteria_window();
    f.file = &FLT::FILE;
    f.actions = {contacts::criteria_pause_action()};
    // A calendar key is made for one date field, so a further date in the window needs its own
    // entry here.
    f.field_keys = {calendar::calendar_key(FLT::DATE1), calendar::calendar_key(FLT::DATE2)};
    return f;
  }();
  ui::run_form(form);
}
