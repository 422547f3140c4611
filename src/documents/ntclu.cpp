// NTCLU: the document list and its window.
#include "documents/ntclu.h"

#include <string>
#include <vector>

#include "data/ntc.h"
#include "documents/ntcf.h"
#include "platform/screen/screen_desc.h"
#include "ui/browse/browse.h"

namespace {

// Describes the document list and hands it to the general browse, which runs it. The description
// joins the file and its key to the window, the row builder and the form that NTCF supplies; it is
// built at the first call and used again afterwards.
constexpr int kBody = 0x17;  // light grey on blue
constexpr int kBox = 0x1A;   // light green on blue

const ui::BrowseDesc& document_list() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "NTCLU";
    d.file = &NTC::FILE;
    d.key = &NTC::KNOTICE;
    d.locate = &NTC::NOTICE_CODE;
    d.locate_length = 8;
    d.locate_row = 4;
    d.locate_col = 14;
    // Eleven rows from row 6 end on row 16, between the locate line on row 4 and the key help on
    // row 18.
    d.rows = 11;
    d.width = 36;
    d.table_row = 6;
    d.table_col = 3;
    d.window = {.rows = 19,
                .cols = 40,
                .row = 4,
                .col = 21,
                .colour = kBody,
                .keep_background = true,
                .help = "Ntclu"};
    // clang-format off
    d.window.fields = {
        rt::box(  1,  1, 18, 40, {.frame = kBox, .fill = kBody, .shadow = false}),
        rt::text( 2, 11, "Letters / Documents"),
        rt::text( 4,  4, "Locate :"),
        rt::text(18,  3, " Ins=Add  Enter=Change  Del=Delete "),
    };
    // clang-format on
    d.columns = {{4, 8}, {14, 23}};
    // Reads the current record in NTC's buffer; the strings must follow the order of the columns,
    // code then subject.
    d.build_row = [] {
      return std::vector<std::string>{NTC::NOTICE_CODE.str(), NTC::SUBJECT.str()};
    };
    d.form = NTCF;
    d.copy = true;
    return d;
  }();
  return desc;
}

}  // namespace

void NTCLU() { ui::browse(document_list()); }
