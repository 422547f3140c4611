// The printer slots in the copies and file-name windows, and their shared field loop.
#include "reports/printer_slots.h"

#include "data/cfg.h"
#include "data/cfm.h"
#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "reports/updcnfg.h"
#include "reports/print_setup.h"

namespace reports {
namespace {

// Ties the letters A to D to the printer name and port fields of the CFG record, and runs the
// field loop for windows that ask something. read_slots loads the record and picks the starting
// letter, slot_fields lays the slots out, and take_slot copies the chosen one to RPT_PRINTER and
// RPT_PORT. The table points into the CFG buffer, so it follows each new read of the record.
struct Slot {
  const char* letter;
  rt::StrField* name;
  rt::StrField* port;
};
const Slot kSlots[] = {
    {"A", &CFG::NAME_A, &CFG::PORT_A},
    {"B", &CFG::NAME_B, &CFG::PORT_B},
    {"C", &CFG::NAME_C, &CFG::PORT_C},
    {"D", &CFG::NAME_D, &CFG::PORT_D},
};

const Slot* slot_of(const rt::String<1>& letter) {
  for (const Slot& s : kSlots) {
    if (letter.clip() == s.letter) return &s;
  }
  return nullptr;
}

void read_record() {
  CfmActivation files("CFG");
  files.check(CFG::FILE);
  CFG::FILE.get(1u);
  // A missing record is added blank, so that a later read of the configuration finds one.
  if (rt::error_code() == rt::kRecordNotFound) {
    CFG::FILE.clear();
    CFG::FILE.add();
  }
}

}  // namespace

void read_slots(rt::String<1>& letter) {
  read_record();
  letter = CFG::PRINTER.blank() ? std::string("A") : CFG::PRINTER.clip();
}

std::vector<rt::ScreenField> slot_fields(int row, int col, rt::String<1>& letter) {
  std::vector<rt::ScreenField> fields = {rt::menu_field(row, col, letter)};
  for (int i = 0; i < 4; ++i) fields.push_back(rt::menu_item(row + i, col, kSlots[i].letter));
  for (int i = 0; i < 4; ++i) {
    fields.push_back(rt::display_field(row + i, col + 4, "@s20", *kSlots[i].name));
    fields.push_back(rt::display_field(row + i, col + 27, "@s4", *kSlots[i].port));
  }
  return fields;
}

bool take_slot(const rt::String<1>& letter) {
  const Slot* slot = slot_of(letter);
  // An unknown letter or a slot with no printer name is refused before RPT_PRINTER and RPT_PORT
  // are touched.
  if (!slot || slot->name->blank()) return false;
  RPT_PRINTER = *slot->name;
  RPT_PORT = *slot->port;
  return true;
}

void keep_default_slot(const rt::String<1>& letter) {
  CfmActivation files("CFG");
  files.check(CFG::FILE);
  // Read again so that put writes back the stored values of the other fields along with the new
  // letter.
  CFG::FILE.get(1u);
  CFG::PRINTER = letter;
  CFG::FILE.put();
}

bool run_ask_window(const AskWindow& window) {
  rt::alert(rt::key::kCtrlEnter);
  rt::alert(rt::key::kCtrlEsc);
  rt::alert(rt::key::f(4));
  rt::select_field(window.sentinel + 1);
  for (;;) {
    if (window.before_accept) window.before_accept();
    const int field = rt::accept();
    const int key = rt::last_key();
    if (key == rt::key::kCtrlEsc) return false;
    if (field == window.sentinel) {
      if (key == rt::key::kEsc) return false;
      // Leaving the sentinel with a key other than Esc moves on to the first real field.
      rt::select_field(field + 1);
    } else if (key == rt::key::kEsc) {
      rt::select_field(field - 1);
    } else if (key == rt::key::f(4)) {
      const uint8_t request = ctx::REQUEST;
      ctx::REQUEST = ctx::kChange;
      UPDCNFG();
      ctx::REQUEST = request;
      // UPDCNFG works on the configuration, so the record is read again before the slots are
      // redrawn.
      read_record();
      rt::display();
      rt::select_field(field);
    } else if (key == rt::key::kCtrlEnter) {
      rt::update();
      int f = field;
      while (f != window.pause && window.check(f)) f = window.next(f);
      if (f == window.pause) return true;
      rt::beep();
      rt::select_field(f);
    } else if (field == window.pause) {
      if (!window.pause_needs_enter || key == rt::key::kEnter) return true;
      rt::beep();
      rt::select_field(field);
    } else if (!window.check(field)) {
      rt::beep();
      rt::select_field(field);
    } else {
      rt::select_field(window.next(field));
    }
  }
}

}  // namespace reports
