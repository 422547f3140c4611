// SEL_VAR: the merge variable picker.
#include "documents/sel_var.h"

#include <string>
#include <vector>

#include "data/var.h"
#include "platform/screen/screen_desc.h"
#include "ui/browse/browse.h"
#include "ui/memo/merge_globals.h"

namespace {

constexpr int kBox = 0x1A;
constexpr int kBody = 0x17;

const ui::BrowseDesc& sel_var_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "SEL_VAR";
    d.file = &VAR::FILE;
    d.key = &VAR::BY_NAME;
    d.locate = &VAR::NAME;
    d.locate_length = 20;
    d.locate_row = 4;
    d.locate_col = 14;
    d.rows = 10;
    d.width = 53;
    d.table_row = 6;
    d.table_col = 3;
    d.columns = {{4, 20}, {26, 30}};
    d.build_row = [] { return std::vector<std::string>{VAR::NAME.str(), VAR::DESCRIPTION.str()}; };
    d.filter = [] { return VAR::GROUP == ui::memo::VAR_GROUP; };
    d.window = {.rows = 17,
                .cols = 59,
                .row = 5,
                .col = 11,
                .colour = kBody,
                .keep_background = true,
                .help = "SEL_VAR"};
    // clang-format off
    d.window.fields = {
        rt::box(  1,  1, 17, 59, {.frame = kBox, .fill = kBody, .shadow = true}),
        rt::text( 2, 24, "Select Field"),
        rt::text( 4,  4, "Locator :"),
    };
    // clang-format on
    return d;
  }();
  return desc;
}

}  // namespace

void SEL_VAR() {
  // The list opens at the variable in the buffer: the last one picked when it is of this group,
  // else at the group's first.
  if (VAR::GROUP != ui::memo::VAR_GROUP) VAR::REC.clear();
  ui::browse(sel_var_desc());
}
