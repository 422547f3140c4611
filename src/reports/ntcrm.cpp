// NTCRM: the document editor's print menu (Ctrl-P), "Form Only" and "Merge", closed after either.
#include "platform/screen/screen_desc.h"
#include "reports/prt_memo.h"
#include "ui/menu/menu.h"
#include "ui/registry/registry.h"

namespace reports {
namespace {

constexpr uint8_t kWindowColour = 0x1A;    // light green on blue
constexpr uint8_t kSelectedColour = 0x70;  // black on light grey

const ui::MenuDesc& ntcrm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m;
    m.name = "Ntcrm";
    m.window = {
        .rows = 5, .cols = 16, .row = 2, .col = 57, .colour = kWindowColour, .help = "Ntcrm"};
    m.window.fields = {rt::box(1, 1, 4, 15, {.frame = kWindowColour, .shadow = true})};
    m.frame = false;
    m.captions = {{1, 3, "Print Menu"}};
    m.caption_colour = rt::Colour(kWindowColour).with_bright();
    m.selected = rt::SelectedColour(kSelectedColour);
    // clang-format off
    m.items = {
        {2, 2, " Form Only   ", "PRT_MEMO", [] { PRT_MEMO(); return true; }},
        {3, 2, " Merge       ", "NTCMR",    [] { ui::call_procedure("NTCMR"); return true; }},
    };
    // clang-format on
    return m;
  }();
  return menu;
}

}  // namespace
}  // namespace reports

void NTCRM() { ui::run_menu(reports::ntcrm_menu()); }
