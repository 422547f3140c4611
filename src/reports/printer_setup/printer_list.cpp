// The printer-definition editor's main screen: the definitions by name.
#include "reports/printer_setup/printer_list.h"

#include <string>
#include <vector>

#include "data/prn.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "reports/printer_setup/definition_form.h"
#include "reports/printer_setup/ports.h"
#include "reports/printer_setup/test_print.h"
#include "reports/printer_setup/token_file.h"
#include "ui/browse/browse.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace reports::printer_setup {
namespace {

// Drives the printer-definition editor. edit_printers checks the token file and then hands one
// browse description to ui::browse; from there the form and the hot keys lead to the definition
// form, the test print, the port list and the token rewrite. A token file that cannot be written
// is reported, but the list opens all the same.
void rewrite_tokens() {
  if (ASK_OK("Write the 35 control tokens afresh") != 1) return;
  if (!write_tokens()) MESSAGE("Token file not written: " + rt::error_text());
}

const ui::BrowseDesc& printer_list() {
  // Filled in once, on the first call; later openings of the editor reuse it, so nothing that
  // changes between runs belongs in it.
  static const ui::BrowseDesc d = [] {
    const rt::Colour keys(0x1E);
    ui::BrowseDesc d;
    d.name = "PRNTU";
    d.file = &PRN::FILE;
    d.key = &PRN::BY_NAME;
    d.locate = &PRN::NAME;
    d.locate_length = 20;
    d.locate_row = 5;
    d.locate_col = 30;
    d.rows = 14;
    d.width = 30;
    d.table_row = 7;
    d.table_col = 25;
    d.window = {.rows = 25, .cols = 80, .row = 1, .col = 1, .colour = 0x1F, .help = "Prntu"};
    // clang-format off
    d.window.fields = {
      rt::box( 1,  1, 24, 80, {.line = rt::BoxLine::kDouble}),
      rt::text( 2, 28, "Printer Definitions"),
      rt::text( 5, 22, "Locate:"),
      rt::text(22,  3, "Enter Change  Ins Add  Del Delete", keys),
      rt::text(22, 40, "Ctrl-T Test print  Ctrl-O Ports", keys),
      rt::text(23,  3, "Ctrl-K Write the control tokens", keys),
      rt::text(23, 64, "ESC Quit", keys),
    };
    // clang-format on
    d.columns = {{30, 20}};
    d.build_row = [] { return std::vector<std::string>{PRN::NAME.str()}; };
    d.form = PRNF;
    d.hot_keys = {
        {rt::key::ctrl('T'), test_print},
        {rt::key::ctrl('O'), PORTU},
        {rt::key::ctrl('K'), rewrite_tokens},
    };
    return d;
  }();
  return d;
}

}  // namespace

void edit_printers() {
  // write_tokens runs only when the check has failed, so a token file that is already whole is not
  // rewritten. The message needs both to fail.
  if (!tokens_whole() && !write_tokens()) {
    MESSAGE("Token file not written: " + rt::error_text());
  }
  ui::browse(printer_list());
}

}  // namespace reports::printer_setup
