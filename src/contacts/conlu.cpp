// CONLU: the contact picker.
#include "contacts/conlu.h"

#include "contacts/contact_browse.h"
#include "data/con.h"
#include "platform/screen/screen_desc.h"
#include "ui/browse/browse.h"

namespace {

constexpr int kBox = 0x1A;
constexpr int kBody = 0x17;
// Used twice, as the column's width and as the length name_row() cuts to, so the two agree.
// Starting at column 4 it ends at 49, inside the 48-column table that spans 3 to 50.
constexpr int kRowWidth = 46;

const ui::BrowseDesc& conlu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "CONLU";
    d.file = &CON::FILE;
    d.key = &CON::BY_LASTNAME;
    d.locate = &CON::LASTNAME;
    d.locate_length = 20;
    d.locate_row = 5;
    d.locate_col = 20;
    d.rows = 13;
    d.width = 48;
    d.table_row = 7;
    d.table_col = 3;
    d.columns = {{4, kRowWidth}};
    // Runs when a row's text is wanted, not here, and reads the contact from the record buffer, so
    // the buffer must hold that row's contact by then.
    d.build_row = [] { return std::vector<std::string>{contacts::name_row(kRowWidth)}; };

    d.window = {.rows = 25,
                .cols = 53,
                .near_field = true,
                .colour = kBody,
                .keep_background = true,
                .help = "CONLU"};
    // clang-format off
    d.window.fields = {
        rt::box(            2,  1, 19, 52, {.frame = kBox, .fill = kBody, .shadow = true}),
        rt::text(           3, 15, "Contacts by Last Name"),
        rt::text(           5, 12, "Locate :"),
        rt::text(           6,  4, "Name: Company"),
    };
    // clang-format on
    return d;
  }();
  return desc;
}

}  // namespace

void CONLU() { ui::browse(conlu_desc()); }
