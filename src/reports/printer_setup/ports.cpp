// PORTU and PORF: the port names that printer slots may use.
#include "reports/printer_setup/ports.h"

#include <string>
#include <vector>

#include "data/por.h"
#include "platform/screen/screen_desc.h"
#include "platform/system/port_settings.h"
#include "ui/browse/browse.h"
#include "ui/form/form.h"

namespace reports::printer_setup {
namespace {

// Only names the program can send output to are accepted.
bool known_port(ui::Form& form) {
  const std::string name = POR::PORT.clip();
  // Each lookup answers with a number from 0 up for a name it knows, so one of the two is enough
  // to accept the port.
  if (rt::printer_port_number(name) >= 0 || rt::serial_port_number(name) >= 0) return true;
  form.refuse("Use LPT1 to LPT4, PRN, COM1, COM2 or AUX");
  return false;
}

void PORF() {
  // Built on the first call and kept for later ones. That works because the description refers to
  // the POR fields and not to their contents at that moment.
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "PORF";
    f.screen = {.rows = 5, .cols = 22, .row = 12, .col = 30, .colour = 0x1F, .help = "Porf"};
    // clang-format off
    f.screen.fields = {
      rt::box(         1,  1, 5, 22),
      rt::text(        3,  4, "Port"),
      rt::stop_field(  3,  9),
      rt::entry_field( 3, 10, "@s4", POR::PORT, "PORT",
                       rt::Opt::kRequired | rt::Opt::kUpper | rt::Opt::kOvertype),
      rt::stop_field(  4, 21),
      rt::pause_field( 4, 21),
    };
    // clang-format on
    f.file = &POR::FILE;
    f.actions = {{&POR::PORT, known_port, true}};
    return f;
  }();
  ui::run_form(form);
}

}  // namespace

// Lists the port file in BY_PORT order. PORF is the list's form, so a port entered from here goes
// through known_port.
void PORTU() {
  static const ui::BrowseDesc d = [] {
    ui::BrowseDesc d;
    d.name = "PORTU";
    d.file = &POR::FILE;
    d.key = &POR::BY_PORT;
    d.rows = 8;
    d.width = 10;
    d.table_row = 4;
    d.table_col = 7;
    d.window = {.rows = 14, .cols = 24, .row = 6, .col = 29, .colour = 0x1F, .help = "Portu"};
    // clang-format off
    d.window.fields = {
      rt::box( 1, 1, 14, 24, {.line = rt::BoxLine::kDouble}),
      rt::text(2, 9, "Ports"),
      rt::text(13, 3, "Ins Add  Del Delete", rt::Colour(0x1E)),
    };
    // clang-format on
    d.columns = {{9, 4}};
    // Takes the text from the POR buffer, so the row shows whichever record is there when this
    // runs. The caller of PORTU's list must have read the row's record first.
    d.build_row = [] { return std::vector<std::string>{POR::PORT.str()}; };
    d.form = PORF;
    return d;
  }();
  ui::browse(d);
}

}  // namespace reports::printer_setup
