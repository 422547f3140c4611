// RPTM: the Reporter menu, its seven documents and the Destination window that prints or shows
// one of them or copies it to a file; CONRPTM: the menu of the contact listings.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "reports/doc_files.h"
#include "reports/print_setup.h"
#include "ui/registry/registry.h"

namespace app::menus {
namespace {

// The report file name is document `number`'s (1..7, reports::kDocFiles in the items' order)
// while the Destination window is open.
bool route_document(int number) {
  const rt::String<30> saved = reports::RPT_FILE;
  reports::RPT_FILE = reports::kDocFiles[number - 1];
  ui::run_menu(destination_menu());
  reports::RPT_FILE = saved;
  return false;
}

ui::MenuItem document_item(int row, int width, const char* text, int number) {
  ui::MenuItem i = item(row, 3, width, text, "");
  i.action = [number] { return route_document(number); };
  return i;
}

// Printing ends the window; after viewing, the user may still print.
bool print_document() {
  ui::Arguments args{rt::clip(reports::RPT_FILE.str())};
  return ui::call_procedure("PRNT_FILE", args) == 1;
}

bool view_document() {
  ui::Arguments args{rt::clip(reports::RPT_FILE.str()), "1"};
  ui::call_procedure("SHOW_FILE", args);
  return false;
}

// A copy on disk, with the chosen printer's control strings; the window stays.
bool copy_document() {
  ui::Arguments args{rt::clip(reports::RPT_FILE.str())};
  ui::call_procedure("COPY_FILE", args);
  return false;
}

}  // namespace

const ui::MenuDesc& rptm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Rptm", 12, 23, 9, 22, "Rptm");
    constexpr int w = 19;
    // clang-format off
    m.items = {
        item(         2, 3, w, "Contact Profile",   "CONPROR"),
        item(         3, 3, w, "Schedule Profile",  "SCHPROR"),
        item(         4, 3, w, "Report Writer",     "EXTRPTW"),
        document_item(5,    w, "Manual",            1),
        document_item(6,    w, "Read Me",           2),
        document_item(7,    w, "Packing List",      3),
        document_item(8,    w, "Warranty",          4),
        document_item(9,    w, "License",           5),
        document_item(10,   w, "History",           6),
        document_item(11,   w, "Quorvane Software", 7),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

// The listings of the contacts tagged in the browse the flag menu was opened from.
const ui::MenuDesc& conrptm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Conrptm", 10, 24, 8, 52, "Conrptm");
    constexpr int w = 18;
    m.captions = {{2, 3, "General Listing"}, {6, 3, "Telephone Listing"}};
    // clang-format off
    m.items = {
        item(3, 5, w, "Last Name",    "CONNAMR"),
        item(4, 5, w, "Company",      "CONCOMR"),
        item(7, 5, w, "Name",         "CONNAMTR"),
        item(8, 5, w, "Organization", "CONCOMTR"),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

const ui::MenuDesc& destination_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Route", 9, 47, 8, 18, "ROUTE");
    m.captions = {{2, 19, "Destination"}};
    // clang-format off
    m.window.fields = {
        rt::text(8,  3, "F1 Help",  rt::Colour(kCaptionColour)),
        rt::text(8, 37, "ESC Quit", rt::Colour(kCaptionColour)),
    };
    m.items = {
        item(5, 9,  9, "Printer", "PRNT_FILE"),
        item(5, 21, 8, "Screen",  "SHOW_FILE"),
        item(5, 32, 6, "Disk",    "COPY_FILE"),
    };
    // clang-format on
    m.items[0].action = print_document;
    m.items[1].action = view_document;
    m.items[2].action = copy_document;
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void RPTM() { ui::run_menu(app::menus::rptm_menu()); }
void CONRPTM() { ui::run_menu(app::menus::conrptm_menu()); }
