// The pieces the name list and the company list share.
#include "contacts/contact_browse.h"

#include "contacts/con_mk.h"
#include "contacts/contact_filter.h"
#include "data/con.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "ui/registry/registry.h"

namespace contacts {

rt::String<21> FILTER_TEXT;

namespace {

namespace k = rt::key;

// clang-format off
constexpr int kRows      = 11;
constexpr int kWidth     = 49;
constexpr int kTableRow  = 8;
constexpr int kTableCol  = 3;
constexpr int kTagCol    = 3;
constexpr int kFlagCol   = 4;
constexpr int kTextCol   = 5;
constexpr int kTextWidth = 45;
// clang-format on

// True while the table has the bar: the hot key came from a row, not from the Show menu. The
// table field is the browse screen's last input field.
bool bar_on_a_row() { return rt::current_field() == rt::field_count(); }

// After the Show menu: "Filtered" needs a contact filter.
bool check_show_mode(int) {
  if (SHOW_MODE.clip() == "F" && !current_filter_is_contact()) {
    SHOW_MODE = "A";
    return true;
  }
  return false;
}

// Before every key of the table. The current filter may have changed in a called procedure; a
// filter that is no contact filter shows all contacts, so the menu says All again.
void show_filter() {
  FILTER_TEXT = filter_description();
  if (SHOW_MODE.clip() == "F" && !current_filter_is_contact()) SHOW_MODE = "A";
  rt::display();
}

}  // namespace

std::string name_row(int width) {
  return rt::sub(CON::LASTNAME.clip() + ", " + CON::FIRSTNAME.clip() + ": " + CON::COMPANY.str(), 1,
                 width);
}

std::string company_row(int width) {
  return rt::sub(CON::COMPANY.clip() + ": " + CON::LASTNAME.clip() + ", " + CON::FIRSTNAME.str(), 1,
                 width);
}

std::vector<rt::ScreenField> hot_key_line(int row, int col, std::string_view text) {
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  std::vector<rt::ScreenField> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("  ", at);
    if (end == std::string_view::npos) end = text.size();
    const int c = col + static_cast<int>(at);
    out.push_back(rt::text(row, c, text.substr(at, 1), bright));
    if (end > at + 1) out.push_back(rt::text(row, c + 1, text.substr(at + 1, end - at - 1)));
    at = end;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  return out;
}

std::vector<rt::ScreenField> show_menu(int row, int menu_col, int all_col, int filtered_col) {
  rt::ScreenField menu = rt::menu_field(row, menu_col, SHOW_MODE);
  menu.name = "Fflag";
  return {menu, rt::menu_item(row, all_col, "All"), rt::menu_item(row, filtered_col, "Filtered")};
}

void describe_contact_list(ui::BrowseDesc& d, std::string (*row_text)(int width)) {
  d.file = &CON::FILE;
  d.rows = kRows;
  d.width = kWidth;
  d.table_row = kTableRow;
  d.table_col = kTableCol;
  d.tag_col = kTagCol;
  d.flag_col = kFlagCol;
  d.flag = &CON::NFLAG;
  d.columns = {{kTextCol, kTextWidth}};
  d.build_row = [row_text] { return std::vector<std::string>{row_text(kTextWidth)}; };
  d.form = [] { ui::call_procedure("CONF"); };
  d.filter = contact_shown;
  d.filter_in_force = contact_filter_in_force;
  d.header_done = check_show_mode;
  d.before_key = show_filter;
  d.hot_keys = {
      {k::ctrl('F'), [] { ui::call_procedure("FLTM"); }},
      {k::ctrl('A'), [] { ui::call_procedure("CONTM"); }},
      {k::ctrl('M'),
       [] {
         if (bar_on_a_row()) CON_MK();
       }},
  };
  d.numbering = {&CON::BY_NUMBER, &CON::NUMBER};
  d.copy = true;
}

void run_contact_list(const ui::BrowseDesc& desc) {
  SHOW_MODE = "A";
  FILTER_TEXT = filter_description();
  ui::browse(desc);
}

}  // namespace contacts
