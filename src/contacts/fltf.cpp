// FLTF: the filter form; FLTFN: on to the criteria of the filter's kind.
#include "contacts/fltf.h"

#include "contacts/contact_filter.h"
#include "contacts/fltctu.h"
#include "data/context.h"
#include "data/flt.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "ui/form/form.h"
#include "ui/registry/registry.h"

namespace {

// Drives the filter form and then the criteria form that belongs to it. ctx::REQUEST carries
// control between the steps: it tells a form what to do, and kNone afterwards means that the form
// was saved. After an add or change, FLTF goes back and forth between the two forms until the
// criteria are saved or the filter form itself is left.
rt::ScreenDesc filter_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 1, .cols = 29, .near_field = true, .colour = 0x17, .help = "FltF"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  // clang-format off
  s.fields = {
    rt::stop_field (1,  1),
    rt::entry_field(1,  2, "@s6",  FLT::CODE,        "CODE",        Opt::kRequired | text),
    rt::entry_field(1,  9, "@s20", FLT::DESCRIPTION, "DESCRIPTION", text),
    rt::stop_field (1, 29),
    rt::pause_field(1, 29),
  };
  // clang-format on
  return s;
}

void start(ui::Form& form) {
  if (form.request() == ctx::kAdd) FLT::FILECODE = contacts::FILTER_KIND;
}

bool check_code(ui::Form& form) {
  if (!FLT::FILE.duplicate(FLT::KCODE)) return true;
  rt::beep();
  form.keep_status(ctx::ACTION_MESSAGES[ctx::kKeyExists]);
  form.refuse();
  return false;
}

const ui::FormDesc& filter_form() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "FLTF";
    f.screen = filter_window();
    f.file = &FLT::FILE;
    f.actions = {{&FLT::CODE, check_code}};
    f.start = start;
    return f;
  }();
  return form;
}

}  // namespace

void FLTF() {
  for (;;) {
    // Copied first, because the form puts its outcome into the same variable. After abandoned
    // criteria this reads kChange, so a filter just added is edited on the second pass and not
    // added twice.
    const uint8_t request = ctx::REQUEST;
    ui::run_form(filter_form());
    const bool saved = ctx::REQUEST == ctx::kNone;
    if (!saved || (request != ctx::kAdd && request != ctx::kChange)) return;
    ctx::REQUEST = ctx::kChange;
    FLTFN();
    if (ctx::REQUEST == ctx::kNone) {
      contacts::remember_current_filter();
      return;
    }
    // The criteria were abandoned: back to the filter form, now on the saved filter.
    ctx::REQUEST = ctx::kChange;
  }
}

// A lower-case "c" counts as kind C too; any other kind, a blank one included, gets the schedule
// criteria.
void FLTFN() { ui::call_procedure(rt::upper(FLT::FILECODE.clip()) == "C" ? "FLTF2_" : "FLTSF"); }
