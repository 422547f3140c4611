// FLTF2_: the contact criteria form.
#include "contacts/fltf2.h"

#include <array>

#include "contacts/codlup.h"
#include "contacts/criteria_pause.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/flt.h"
#include "platform/screen/screen_desc.h"
#include "ui/calendar/control_record.h"
#include "ui/form/form.h"

namespace {

// Builds and runs the form that edits the criteria of a contact filter in the FLT record. One
// table, kCategories, drives the ten category rows: it supplies their place and name on the
// screen, their entry field and the check that sends a typed code through CODLUP. The names beside
// the codes come from the control record, read when the form starts. The form description is built
// on the first call and reused by later ones.
constexpr int kPromptCol = 3;
constexpr int kColonCol = 22;
constexpr int kFieldCol = 24;

// The pointers lead to the global record fields themselves, so one row ties together what is
// shown, what is edited and what is looked up. The third entry, for instance, shows CNT::C3 on row
// 7, edits FLT::TC3 and searches the code list under "C3".
struct Category {
  int row;
  rt::StrField* name;  // CNT:Cn, the category's name
  rt::StrField* code;  // FLT:TCn
  const char* field;   // field name
  const char* key;     // the category as the code list knows it
};

// clang-format off
const std::array<Category, 10> kCategories = {{
    { 5, &CNT::C1,  &FLT::TC1,  "TC1",  "C1"},
    { 6, &CNT::C2,  &FLT::TC2,  "TC2",  "C2"},
    { 7, &CNT::C3,  &FLT::TC3,  "TC3",  "C3"},
    { 8, &CNT::C4,  &FLT::TC4,  "TC4",  "C4"},
    { 9, &CNT::C5,  &FLT::TC5,  "TC5",  "C5"},
    {10, &CNT::C6,  &FLT::TC6,  "TC6",  "C6"},
    {11, &CNT::C7,  &FLT::TC7,  "TC7",  "C7"},
    {12, &CNT::C8,  &FLT::TC8,  "TC8",  "C8"},
    {13, &CNT::C9,  &FLT::TC9,  "TC9",  "C9"},
    {14, &CNT::C10, &FLT::TC10, "TC10", "C10"},
}};
// clang-format on

rt::ScreenDesc criteria_window() {
  using rt::Opt;
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  rt::ScreenDesc s{.rows = 25,
                   .cols = 40,
                   .row = 1,
                   .col = 41,
                   .colour = 0x17,
                   .keep_background = true,
                   .help = "FltF2_"};
  // clang-format off
  s.fields = {
    rt::box          ( 2,  1, 19, 40, {.frame = rt::Colour(0x1A), .fill = rt::Colour(0x17)}),
    rt::display_field( 3,  3, "@s6",  FLT::CODE),
    rt::display_field( 3, 10, "@s20", FLT::DESCRIPTION),
    rt::text         ( 4, kPromptCol, "Flagged            :"),
    rt::stop_field   ( 4,  2),
    rt::menu_field   ( 4, kFieldCol, FLT::FLAGGED),
    rt::menu_item    ( 4, kFieldCol,      "All"),
    rt::menu_item    ( 4, kFieldCol + 4,  "Yes"),
    rt::menu_item    ( 4, kFieldCol + 8,  "No"),
  };
  for (const Category& c : kCategories) {
    s.fields.push_back(rt::display_field(c.row, kPromptCol, "@s15", *c.name));
    s.fields.push_back(rt::text         (c.row, kColonCol, ":"));
    s.fields.push_back(rt::entry_field  (c.row, kFieldCol, "@s6", *c.code, c.field,
                                         Opt::kUpper | text));
  }
  // Kept apart from the list above because the category rows have to come in between: the fields
  // are appended by row, first row 4, then 5 to 14, then 15 to 18.
  const std::array<rt::ScreenField, 8> tail = {
    rt::text       (15, kPromptCol, "Zip Code - First   :"),
    rt::entry_field(15, kFieldCol, "@s5",  FLT::ZIPB,    "ZIPB",
                    Opt::kUpper | Opt::kNumLock | text),
    rt::text       (16, kPromptCol, "Zip Code - Last    :"),
    rt::entry_field(16, kFieldCol, "@s5",  FLT::ZIPE,    "ZIPE", Opt::kNumLock | text),
    rt::text       (17, kPromptCol, "Note Search String :"),
    rt::entry_field(17, kFieldCol, "@s15", FLT::MEMFILT, "MEMFILT", text),
    rt::text       (18, kPromptCol, "Cmnt Search String :"),
    rt::entry_field(18, kFieldCol, "@s15", FLT::COMFILT, "COMFILT", text),
  };
  // clang-format on
  s.fields.insert(s.fields.end(), tail.begin(), tail.end());
  for (rt::ScreenField& f : contacts::criteria_pause(19, 10)) s.fields.push_back(f);
  s.fields.push_back(rt::stop_field(20, 39));
  s.fields.push_back(rt::pause_field(20, 39));
  return s;
}

// A category code becomes what the code list makes of it (blank when the user leaves the list).
ui::FieldCheck code_check(const Category& c) {
  // The closure outlives this call and holds the category by reference. That works because the
  // caller passes elements of kCategories, which last as long as the program; a temporary Category
  // would leave it dangling.
  return [&c](ui::Form& form) {
    // A blank code skips the lookup, so a category can stay without a code.
    if (c.code->blank()) return true;
    *c.code = CODLUP(c.code->str(), "C", c.key);
    form.show(*c.code);
    return true;
  };
}

}  // namespace

void FLTF2_() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "FLTF2_";
    f.screen = criteria_window();
    f.file = &FLT::FILE;
    f.other_files = {&CNT::FILE, &COD::FILE};
    for (const Category& c : kCategories) f.actions.push_back({c.code, code_check(c)});
    f.actions.push_back(contacts::criteria_pause_action());
    f.start = [](ui::Form&) { calendar::read_control_record(); };  // the category names
    return f;
  }();
  ui::run_form(form);
}
