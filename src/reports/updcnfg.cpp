// UPDCNFG: the four printer slots, each a printer definition and a port that must exist.
#include "reports/updcnfg.h"

#include <array>
#include <string>

#include "data/cfg.h"
#include "data/cfm.h"
#include "data/context.h"
#include "data/por.h"
#include "data/prn.h"
#include "platform/screen/display.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "reports/vupntr.h"
#include "ui/form/form.h"

namespace {

// Puts configuration record 1 on a form of four slots, A to D, and checks the printer and port of
// each slot against their files. UPDCNFG reads the record, or turns the request to adding when the
// read fails, then runs the form that slots_form builds once. A completed name or port, or F4 on
// it, goes through check_slot_field to look_up, which reads the file or opens its list. The list
// answers through the file's record buffer and ctx::REQUEST, so look_up has to save and restore
// the request around it.
struct SlotRow {
  rt::StrField* name;
  rt::StrField* port;
};
const std::array<SlotRow, 4> kSlots = {{
    {&CFG::NAME_A, &CFG::PORT_A},
    {&CFG::NAME_B, &CFG::PORT_B},
    {&CFG::NAME_C, &CFG::PORT_C},
    {&CFG::NAME_D, &CFG::PORT_D},
}};

// One look-up: the file, its key field and key, and its list.
struct Lookup {
  rt::File* file;
  // Takes the value to search for and afterwards holds the one found or chosen, so it must be the
  // field that `key` is built on.
  rt::StrField* key_field;
  const rt::KeyDef* key;
  // Must leave ctx::REQUEST at kNone only when a record was chosen and is in the file's buffer;
  // look_up knows the outcome by nothing else.
  void (*list)();
};
const Lookup kPrinters{&PRN::FILE, &PRN::NAME, &PRN::BY_NAME, VUPNTR};
const Lookup kPorts{&POR::FILE, &POR::PORT, &POR::BY_PORT, VUPORT};

// Finds `typed` in the look-up's file; when it is not there (or `list` is asked for) the list
// opens on it and the user's choice is taken. False when the user leaves the list.
bool look_up(const Lookup& lookup, const std::string& typed, bool list, std::string& chosen) {
  CfmActivation files("UPDCNFG");
  files.check(*lookup.file);
  lookup.file->clear();
  *lookup.key_field = typed;
  if (!list) {
    lookup.file->get(*lookup.key);
    if (rt::error_code() == rt::kNoError) {
      // Comes from the record read, not from `typed`, so the slot takes the value as the file
      // holds it.
      chosen = lookup.key_field->clip();
      return true;
    }
    *lookup.key_field = typed;
  }
  // The form on screen runs under its own request (kAdd for a new record), so the list's kSelect
  // must not outlive this call.
  const uint8_t request = ctx::REQUEST;
  ctx::REQUEST = ctx::kSelect;
  lookup.list();
  const bool picked = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = request;
  if (picked) chosen = lookup.key_field->clip();
  return picked;
}

bool check_slot_field(ui::Form& form, rt::StrField& field, const Lookup& lookup, bool list) {
  std::string chosen;
  // On refusal `chosen` is not used and the field keeps what it held; form.refuse() tells the
  // form, and the false result tells the field's action.
  if (!look_up(lookup, field.clip(), list, chosen)) {
    rt::beep();
    form.refuse();
    return false;
  }
  field = chosen;
  form.show(field);
  return true;
}

rt::ScreenDesc slots_window() {
  rt::ScreenDesc s{.rows = 14, .cols = 43, .row = 6, .col = 19, .colour = 0x1F, .help = "Updcnfg"};
  const rt::Opt name = rt::Opt::kTrimLeft | rt::Opt::kOvertype;
  const rt::Opt port = name | rt::Opt::kUpper;
  // clang-format off
  s.fields = {
    rt::box(          1,  1, 14, 43, {.line = rt::BoxLine::kDouble}),
    rt::text(         4,  9, "Printer"),
    rt::text(         4, 32, "Port"),
    rt::stop_field(   5,  3),
    rt::text(         6,  4, "A"),
    rt::entry_field(  6,  7, "@s20", CFG::NAME_A, "NAME_A", name | rt::Opt::kRequired),
    rt::entry_field(  6, 32, "@s4",  CFG::PORT_A, "PORT_A", port),
    rt::text(         7,  4, "B"),
    rt::entry_field(  7,  7, "@s20", CFG::NAME_B, "NAME_B", name),
    rt::entry_field(  7, 32, "@s4",  CFG::PORT_B, "PORT_B", port),
    rt::text(         8,  4, "C"),
    rt::entry_field(  8,  7, "@s20", CFG::NAME_C, "NAME_C", name),
    rt::entry_field(  8, 32, "@s4",  CFG::PORT_C, "PORT_C", port),
    rt::text(         9,  4, "D"),
    rt::entry_field(  9,  7, "@s20", CFG::NAME_D, "NAME_D", name),
    rt::entry_field(  9, 32, "@s4",  CFG::PORT_D, "PORT_D", port),
    rt::stop_field(  11,  3),
    rt::pause_field( 11,  3),
    rt::text(        13,  3, "F4 Lookup", rt::Colour(0x1E)),
  };
  // clang-format on
  return s;
}

const ui::FormDesc& slots_form() {
  // Built on the first call and kept. The actions outlive the loop below, so they capture pointers
  // to the static record fields by value, not references to loop variables.
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "UPDCNFG";
    f.screen = slots_window();
    f.file = &CFG::FILE;
    f.other_files = {&PRN::FILE, &POR::FILE};
    for (size_t i = 0; i < kSlots.size(); ++i) {
      rt::StrField* name = kSlots[i].name;
      rt::StrField* port = kSlots[i].port;
      // Null for slot D, which has no slot after it to move on to.
      rt::StrField* next = i + 1 < kSlots.size() ? kSlots[i + 1].name : nullptr;
      f.actions.push_back({name, [name, port, next](ui::Form& form) {
                             // Blanking B's name, for example, empties PORT_B, redraws it and
                             // moves to NAME_C, so the user never stops on a port that has no
                             // printer.
                             if (name->blank()) {  // an empty slot has no port either
                               *port = "";
                               form.show(*port);
                               if (next) form.select(*next);
                               return true;
                             }
                             return check_slot_field(form, *name, kPrinters, false);
                           }});
      f.actions.push_back({port, [name, port](ui::Form& form) {
                             // Without this test a blank port beside a blank name would be looked
                             // up and could open the port list.
                             if (name->blank()) return true;
                             return check_slot_field(form, *port, kPorts, false);
                           }});
      for (const auto& [field, lookup] : {std::pair{name, &kPrinters}, std::pair{port, &kPorts}}) {
        // The text being typed is put in the field first, so the list starts from it. Passing true
        // skips the exact read, so the list opens even on a valid value.
        f.field_keys.push_back({rt::key::f(4), field, [field, lookup](ui::Form& form) {
                                  *field = form.typed(*field).text();
                                  check_slot_field(form, *field, *lookup, true);
                                }});
      }
    }
    return f;
  }();
  return form;
}

}  // namespace

void UPDCNFG() {
  CfmActivation files("UPDCNFG");
  files.check(CFG::FILE);
  CFG::FILE.get(1u);
  if (rt::error_code() != rt::kNoError) {
    CFG::FILE.clear();
    CFG::FILE.clear_pointer();
    // Record 1 could not be read: the form starts from a cleared record and adds it. Otherwise the
    // caller's request stands.
    ctx::REQUEST = ctx::kAdd;
  }
  ui::run_form(slots_form());
}
