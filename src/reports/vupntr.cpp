// VUPNTR, VUPORT: "Select a Printer" by PRN:BY_NAME with a locate line, "Select a Port".
#include "reports/vupntr.h"

#include <string>
#include <vector>

#include "data/por.h"
#include "data/prn.h"
#include "platform/screen/screen_desc.h"
#include "ui/browse/browse.h"

namespace {

// Describes two look-up lists, printers by name and ports by port, and hands each to ui::browse.
// Each description is a static built on the first call and reused. The lists return nothing: the
// caller sets ctx::REQUEST before the call and finds the choice in PRN's or POR's record buffer.
constexpr uint8_t kWindow = 0x1F;
const rt::Colour kKeys = rt::Colour(0x1E);

}  // namespace

void VUPNTR() {
  static const ui::BrowseDesc d = [] {
    ui::BrowseDesc d;
    d.name = "VUPNTR";
    d.file = &PRN::FILE;
    d.key = &PRN::BY_NAME;
    d.locate = &PRN::NAME;
    d.locate_length = 20;
    // The row of the "Locate:" label, which covers columns 4 to 10; the entry starts at 12,
    // leaving one blank.
    d.locate_row = 4;
    d.locate_col = 12;
    d.rows = 11;
    d.width = 26;
    d.table_row = 6;
    d.table_col = 5;
    d.window = {.rows = 20, .cols = 34, .row = 3, .col = 24, .colour = kWindow, .help = "Vupntr"};
    // clang-format off
    d.window.fields = {
      rt::box(  1,  1, 20, 34, {.line = rt::BoxLine::kDouble}),
      rt::text( 2,  9, "Select a Printer"),
      rt::text( 4,  4, "Locate:"),
      rt::text(19,  3, "F1 Help", kKeys),
      rt::text(19, 12, "ESC Quit", kKeys),
      rt::text(19, 22, "ENTER Select", kKeys),
    };
    // clang-format on
    d.columns = {{6, 20}};
    // Reads PRN's buffer when called, so the record for the row must already be there.
    d.build_row = [] { return std::vector<std::string>{PRN::NAME.str()}; };
    return d;
  }();
  ui::browse(d);
}

void VUPORT() {
  static const ui::BrowseDesc d = [] {
    ui::BrowseDesc d;
    d.name = "VUPORT";
    d.file = &POR::FILE;
    d.key = &POR::BY_PORT;
    d.rows = 5;
    d.width = 8;
    // Five rows from 5 end at 9, above the key hints on 11 and 12; more rows need a taller window.
    d.table_row = 5;
    d.table_col = 8;
    d.window = {.rows = 13, .cols = 22, .row = 7, .col = 30, .colour = kWindow, .help = "Vuport"};
    // clang-format off
    d.window.fields = {
      rt::box(  1,  1, 13, 22, {.line = rt::BoxLine::kDouble}),
      rt::text( 2,  5, "Select a Port"),
      rt::text(11,  3, "F1 Help"),
      rt::text(11, 12, "ESC Quit"),
      rt::text(12,  6, "ENTER Select", kKeys),
    };
    // clang-format on
    d.columns = {{10, 4}};
    d.build_row = [] { return std::vector<std::string>{POR::PORT.str()}; };
    return d;
  }();
  ui::browse(d);
}
