// The order of a label or envelope run over the contacts file, and reading it forward.
#include "reports/print_order.h"

#include "data/con.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/menu/menu.h"

namespace reports {
namespace {

bool in_blank_zips = false;  // zip order: still reading the contacts without a zip code
bool chosen = false;         // the menu left with a choice

const rt::KeyDef& order_key(PrintOrder o) {
  switch (o) {
    case PrintOrder::kCompany:
      return CON::BY_COMPANY;
    case PrintOrder::kZip:
      return CON::KZIP;
    case PrintOrder::kLastName:
      break;
  }
  return CON::BY_LASTNAME;
}

// Next record in record order whose zip code is blank; false with the read's error at the end.
bool next_blank_zip() {
  for (;;) {
    CON::FILE.next();
    if (rt::error_code() != 0) return false;
    if (rt::clip(CON::ZIP.str()).empty()) return true;
  }
}

ui::MenuItem order_item(int row, const char* text, PrintOrder o) {
  std::string shown = std::string(" ") + text;
  shown.resize(16, ' ');
  return ui::MenuItem{row, 3, shown, "", [o] {
                        start_order(o);
                        return chosen = true;
                      }};
}

}  // namespace

void start_order(PrintOrder o) {
  CON::REC.clear();
  in_blank_zips = o == PrintOrder::kZip;
  if (in_blank_zips) {
    CON::FILE.set_start();  // record order first
  } else {
    CON::FILE.set_start(&order_key(o));
  }
}

bool next_in_order(ReadErrors errors) {
  if (in_blank_zips) {
    if (next_blank_zip()) return true;
    if (rt::error_code() != rt::kRecordNotAvailable) {
      if (errors == ReadErrors::kCleared) rt::clear_error();
      return false;
    }
    in_blank_zips = false;
    CON::FILE.set_start(&CON::KZIP);
  }
  CON::FILE.next();
  if (rt::error_code() == 0) return true;
  if (errors == ReadErrors::kCleared) rt::clear_error();
  return false;
}

bool ask_print_order() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m;
    m.name = "CONORDP";
    m.window = {.rows = 6, .cols = 20, .row = 9, .col = 30, .colour = 0x1F, .help = "CONORDP"};
    m.frame_colour = rt::Colour(0x1B);
    m.caption_colour = rt::Colour(0x1E);
    m.selected = rt::SelectedColour(0x70);
    m.captions = {{1, 4, "Order to Print"}};
    m.items = {order_item(3, "Last Name", PrintOrder::kLastName),
               order_item(4, "Company Name", PrintOrder::kCompany),
               order_item(5, "Zip Code", PrintOrder::kZip)};
    return m;
  }();
  chosen = false;
  ui::run_menu(menu);
  return chosen;
}

}  // namespace reports
