// CONCOMTU: the company list, the contacts by company.
#include "contacts/concomtu.h"

#include "contacts/contact_browse.h"
#include "data/con.h"
#include "platform/screen/screen_desc.h"

namespace {

// Describes a contact list ordered and searched by company, and hands it to the shared list
// runner. The description is built on the first call and reused by later ones. Helpers shared
// through contact_browse.h complete it and supply the menu and hot key fields, which are appended
// to the window's own.
constexpr int kBody = 0x17;
constexpr int kBox = 0x37;
constexpr int kTable = 0x47;

const ui::BrowseDesc& concomtu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "CONCOMTU";
    d.key = &CON::BY_COMPANY;
    d.locate = &CON::COMPANY;
    // Matches the coloured LOCATE area in the window below, 35 columns wide at row 6, column 13;
    // change them together.
    d.locate_length = 35;
    d.locate_row = 6;
    d.locate_col = 13;
    contacts::describe_contact_list(d, contacts::company_row);

    // Replaces the whole window, so fields can be appended only after this. From column 28, 52
    // columns reach column 79.
    d.window = {.rows = 20, .cols = 52, .row = 2, .col = 28, .colour = kBody, .help = "Concomtu"};
    const rt::Colour bright = rt::Colour::inherit().with_bright();
    // clang-format off
    d.window.fields = {
        rt::box(            1,  1, 20, 52, {.frame = kBox}),
        rt::colour_area(    3,  3, 16, 49, rt::Colour(kTable)),
        rt::text(           3, 24, "Company", bright),
        rt::text(           4, 18, "Display", bright),
        rt::text(           4, 25, ":"),
        rt::text(           5, 17, "("),
        rt::display_field(  5, 18, "@s21", contacts::FILTER_TEXT),
        rt::text(           5, 39, ")"),
        rt::text(           6,  6, "LOCATE", bright),
        rt::text(           6, 12, ":"),
        rt::colour_area(    6, 13,  1, 35, rt::Colour(kTable)),
        rt::text(           7,  4, "Company", bright),
        rt::text(           7, 11, ": "),
        rt::text(           7, 13, "Name", bright),
    };
    // clang-format on
    for (auto& f : contacts::show_menu(4, 26, 27, 31)) d.window.fields.push_back(f);
    for (auto& f : contacts::hot_key_line(19, 4, "Mark/Unmark  Copy  Actions  Filters"))
      d.window.fields.push_back(f);
    return d;
  }();
  return desc;
}

}  // namespace

void CONCOMTU() { contacts::run_contact_list(concomtu_desc()); }
