// The detail panel of the schedule tables.
#include "scheduler/item_panel.h"

#include <string>

#include "data/con.h"
#include "data/sch.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "scheduler/schedule_table.h"

namespace scheduler {
namespace {

// Keeps the contact values shown beside a schedule item and lays out the panel that displays them.
// load_item_displays derives them from the SCH and CON buffers into one shared ItemDisplays, and
// item_panel_fields builds fields over that object and over SCH itself. A change of item therefore
// needs a reload before the repaint, which is the order show_item_panel keeps.
constexpr int kLabel = 41;
constexpr int kValue = 51;
constexpr int kValues = 0x1E;  // yellow on blue

// With both parts blank the result is empty, so that no lone colon shows. Otherwise the colon
// stays: type "Home" and number "555" give "Home: 555".
std::string phone(const rt::Var& type, const rt::Var& number) {
  if (type.blank() && number.blank()) return "";
  return type.clip() + ": " + number.clip();
}

}  // namespace

// The single static object lives until the program ends, so screen fields built over its members
// stay valid between calls.
ItemDisplays& item_displays() {
  static ItemDisplays displays;
  return displays;
}

void load_item_displays() {
  ItemDisplays& d = item_displays();
  // Cleared first, so that an item with contact number 0 shows blanks and not the previous
  // contact.
  CON::FILE.clear();
  if (SCH::NUMBER.integer() != 0) {
    CON::NUMBER = SCH::NUMBER.value();
    CON::FILE.get(CON::BY_NUMBER);
    // Any failed read counts as no contact. The error is then cleared, or a later error_code test
    // would take it for its own.
    if (rt::error_code() != rt::kNoError) CON::FILE.clear();
    rt::clear_error();
  }
  d.name = CON::LASTNAME.str();
  d.company = CON::COMPANY.str();
  d.phone1 = phone(CON::PMT_PH1, CON::PHONE1);
  d.phone2 = phone(CON::PMT_PH2, CON::PHONE2);
  d.notes = notes_mark().empty() ? "" : "\xFB";  // √
  d.time = rt::clip(time_text()) + " " + SCH::TIME2.str();
}

std::vector<rt::ScreenField> item_panel_fields() {
  const ItemDisplays& d = item_displays();
  const rt::Colour v(kValues);
  static const char* const kLabels[] = {"Name",    "Company", "Status", "Date",     "Deadline",
                                        "Time",    "Action",  "Person", "Document", "Comment",
                                        "Phone 1", "Phone 2", "Notes"};
  std::vector<rt::ScreenField> f;
  // The 13 labels take rows 4 to 16 in list order, while the values below name their rows
  // outright. A label added or moved needs the same change there.
  int row = 4;
  for (const char* label : kLabels) {
    f.push_back(rt::text(row, kLabel, label));
    f.push_back(rt::text(row, kLabel + 8, ":"));
    ++row;
  }
  // clang-format off
  const std::vector<rt::ScreenField> values = {
      rt::display_field( 4, kValue, "@s25", d.name,       v),
      rt::display_field( 5, kValue, "@s25", d.company,    v),
      rt::display_field( 6, kValue, "@s1",  SCH::FLAG,    v),
      rt::display_field( 7, kValue, "@d1",  SCH::DATE1,   v),
      rt::display_field( 8, kValue, "@d1",  SCH::DATE2,   v),
      rt::display_field( 9, kValue, "@s7",  d.time,       v),
      rt::display_field(10, kValue, "@s6",  SCH::ACTION,  v),
      rt::display_field(11, kValue, "@s6",  SCH::PERSON,  v),
      rt::display_field(12, kValue, "@s10", SCH::KNOTICE, v),
      rt::display_field(13, kValue, "@s22", SCH::SUBCOM,  v),
      rt::display_field(14, kValue, "@s25", d.phone1,     v),
      rt::display_field(15, kValue, "@s25", d.phone2,     v),
      rt::display_field(16, kValue, "@s1",  d.notes,      v),
  };
  // clang-format on
  f.insert(f.end(), values.begin(), values.end());
  return f;
}

void show_item_panel() {
  load_item_displays();
  rt::display();
}

}  // namespace scheduler
