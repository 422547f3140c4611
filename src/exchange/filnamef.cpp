// FILNAMEF: asks for the exchange file's path and name.
#include "exchange/filnamef.h"

#include "data/xme.h"
#include "platform/screen/screen_desc.h"
#include "ui/form/form.h"

// Runs a small form that takes a name of up to 64 characters into XME:PATH. The description is
// built on the first call and reused by later ones, so nothing in it may depend on the state of a
// single call. The result is the field itself.
void FILNAMEF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "FILNAMEF";
    f.screen = {.rows = 5, .cols = 70, .row = 10, .col = 6, .colour = 0x1F, .help = "FILNAMEF"};
    const rt::Colour bright = rt::Colour::inherit().with_bright();
    // clang-format off
    f.screen.fields = {
        rt::box        (1,  1, 5, 70),
        rt::text       (2,  3, "ASCII Path and File Name :"),
        rt::stop_field (3,  2),
        rt::entry_field(3,  3, "@s64", XME::PATH, "PATH",
                        rt::Opt::kTrimLeft | rt::Opt::kRequired, bright),
        rt::stop_field (3, 69),
    };
    // clang-format on
    f.final_action = [](ui::Form&) { return true; };
    return f;
  }();
  ui::run_form(form);
}
