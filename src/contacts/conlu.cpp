// CONLU: the contact picker.
#include "contacts/conlu.h"

#include "contacts/contact_browse.h"
#include "data/con.h"
#include "platform/screen/screen_desc.h"
#include "ui/browse/browse.h"

namespace {

constexpr int kBox = 0x1A;
constexpr int kBody = 0x17;
constexpr int kShadow = 0x08;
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
    d.build_row = [] { return std::vector<std::string>{contacts::name_row(kRowWidth)}; };

    d.window.rows = 25;
    d.window.cols = 53;
    d.window.near_field = true;
    d.window.keep_background = true;
    d.window.colour = rt::Colour(kBody);
    d.window.help = "CONLU";
    // clang-format off
    d.window.fields = {
        rt::colour_area(    2,  1, 19, 52, rt::Colour(kBody), true),
        rt::colour_area(   21,  2,  1, 52, rt::Colour(kShadow)),
        rt::colour_area(    3, 53, 18,  1, rt::Colour(kShadow)),
        rt::text(           2,  1, "┌" + rt::run("─", 50) + "┐", rt::Colour(kBox)),
        rt::repeat_group(  17,  1, 1, 0),
        rt::text(           3,  1, "│", rt::Colour(kBox)),
        rt::text(           3, 52, "│", rt::Colour(kBox)),
        rt::end_repeat(),
        rt::text(          20,  1, "└" + rt::run("─", 50) + "┘", rt::Colour(kBox)),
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
