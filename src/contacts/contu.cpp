// CONTU: the name list, the contacts by last name.
#include "contacts/contu.h"

#include "contacts/contact_browse.h"
#include "data/con.h"
#include "platform/screen/screen_desc.h"

namespace {

// Describes the contact list in last-name order and hands the description to the runner the
// contact lists share. The description is built once, on the first call, and reused by later ones.
// Only the key, the locator, the window and its texts are set here; the rest comes from the shared
// helpers.
constexpr int kBody = 0x78;
constexpr int kBox = 0x37;
constexpr int kTable = 0x47;

const ui::BrowseDesc& contu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "CONTU";
    d.key = &CON::BY_LASTNAME;
    d.locate = &CON::LASTNAME;
    d.locate_length = 20;
    // Row 6, column 21 and length 20 repeat the position and size of the coloured locator area
    // among the window's fields; move them together.
    d.locate_row = 6;
    d.locate_col = 21;
    contacts::describe_contact_list(d, contacts::name_row);

    // This assigns the window whole, so anything put into it earlier is lost; the menu and hot-key
    // fields are therefore appended afterwards.
    d.window = {.rows = 20, .cols = 52, .row = 2, .col = 29, .colour = kBody, .help = "Contu"};
    const rt::Colour bright = rt::Colour::inherit().with_bright();
    // clang-format off
    d.window.fields = {
        rt::box(            1,  1, 20, 52, {.frame = kBox}),
        rt::colour_area(    3,  3, 16, 49, rt::Colour(kTable)),
        rt::text(           3, 16, "Contacts by Last Name", bright),
        rt::text(           4, 16, "Show", bright),
        rt::text(           4, 20, ":"),
        rt::text(           5, 15, "("),
        rt::display_field(  5, 16, "@s21", contacts::FILTER_TEXT),
        rt::text(           5, 37, ")"),
        rt::text(           6, 13, "LOCATE", bright),
        rt::text(           6, 19, ":"),
        rt::colour_area(    6, 21,  1, 20, rt::Colour(kTable)),
        rt::text(           7,  5, "Name", bright),
        rt::text(           7,  9, ": "),
        rt::text(           7, 11, "Company", bright),
    };
    // clang-format on
    for (auto& f : contacts::show_menu(4, 22, 25, 29)) d.window.fields.push_back(f);
    for (auto& f : contacts::hot_key_line(19, 4, "Copy  Mark  Action  Filter"))
      d.window.fields.push_back(f);
    return d;
  }();
  return desc;
}

}  // namespace

void CONTU() { contacts::run_contact_list(contu_desc()); }
