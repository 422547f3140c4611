// FILTU: the file-set table, its window and rows.
#include "file_sets/filtu.h"

#include <string>
#include <vector>

#include "data/cfn.h"
#include "data/fil.h"
#include "file_sets/fil_stp.h"
#include "file_sets/file_set_support.h"
#include "file_sets/filf.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/picture.h"
#include "ui/browse/browse.h"

namespace {

// Shows the records of FIL.DAT as a table in a framed window and hands the editing of a row to
// FILF. The work is done by ui::browse, which is driven by one description: the window, the
// columns, a row builder, a filter and the rule for new numbers. The row builder and the filter
// read FIL's current record, so they depend on its buffer holding the row in question. A current
// set must exist before the table opens, because the check mark compares against CFN::FILID.
constexpr char kName[] = "FILTU";
constexpr int kRows = 15;
constexpr int kWidth = 32;
constexpr int kWindowColour = 0x1F;
constexpr int kFrameColour = 0x1B;
constexpr char kCheckMark[] = "\xFB";  // code page 437 check mark

// The strings stand in the order of the columns in filtu_browse(): mark, name, number. A change to
// one list needs the same change in the other.
std::vector<std::string> file_set_row() {
  static const rt::Picture number = rt::Picture::parse("@n4_");
  const bool current = FIL::FILID.integer() == CFN::FILID.integer();
  return {current ? kCheckMark : " ", FIL::NAME.str(), rt::format(number, FIL::FILID.value())};
}

rt::ScreenDesc filtu_window() {
  rt::ScreenDesc s{
      .rows = 20, .cols = 34, .row = 2, .col = 47, .colour = kWindowColour, .help = kName};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
      rt::box(          1,  1, 20, 34, {.frame = kFrameColour}),
      rt::text(         2, 15, "Files", bright),
      rt::text(         3,  3, "File"),
      rt::text(         3, 30, "No."),
      rt::text(        19,  4, "Ins", bright),
      rt::text(        19,  8, "Add"),
      rt::text(        19, 13, "Del", bright),
      rt::text(        19, 17, "Delete"),
      rt::text(        19, 25, "Esc", bright),
      rt::text(        19, 29, "Exit"),
  };
  // clang-format on
  return s;
}

const ui::BrowseDesc& filtu_browse() {
  static const ui::BrowseDesc browse = [] {
    ui::BrowseDesc d;
    d.name = kName;
    d.file = &FIL::FILE;
    d.key = &FIL::KNAME;
    d.rows = kRows;
    d.width = kWidth;
    // Fifteen rows from row 4 end at row 18, between the headings on row 3 and the key line on row
    // 19; 32 columns from column 2 end at 33, inside the frame.
    d.table_row = 4;
    d.table_col = 2;
    d.window = filtu_window();
    // clang-format off
    d.columns = {
        { 2,  1},  // check mark
        { 3, 25},  // FIL:NAME
        {29,  4},  // FIL:FILID
    };
    // clang-format on
    d.build_row = file_set_row;
    // A set 7 whose delete is unfinished is stored as -7 and stays out of the list, so it cannot
    // be chosen or edited.
    d.filter = [] { return !file_sets::is_being_deleted(FIL::FILID.integer()); };
    d.form = FILF;
    d.numbering = {&FIL::KFILID, &FIL::FILID};
    return d;
  }();
  return browse;
}

}  // namespace

void FILTU() {
  // The number is assigned first because FIL_STP forms the file names from CFN::FILID.
  if (CFN::FILID.integer() == 0) {
    CFN::FILID = 1;
    FIL_STP();
  }
  ui::browse(filtu_browse());
}
