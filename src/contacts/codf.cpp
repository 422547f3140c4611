// CODF: the code form, with the rules for action plans and label layouts.
#include "contacts/codf.h"

#include <string>

#include "contacts/code_context.h"
#include "contacts/codlabed.h"
#include "data/cod.h"
#include "data/context.h"
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/form/form.h"
#include "ui/registry/registry.h"
#include "ui/shared/message.h"

namespace {

constexpr uint8_t kColour = 0x1F;

// The code of an action plan being changed, which must not change.
rt::String<6> kept_plan_code;
bool changing_plan = false;

bool is_type(const char* type) { return rt::upper(COD::TYPE.clip()) == type; }

rt::ScreenDesc code_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 1, .cols = 29, .near_field = true, .colour = kColour, .help = "Codf"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  // clang-format off
  s.fields = {
    rt::text       (1,  1, "♦"),
    rt::text       (1, 29, "♦"),
    rt::stop_field (1,  1),
    rt::entry_field(1,  2, "@s6",  COD::CODE,        "CODE",        Opt::kRequired | text),
    rt::entry_field(1,  9, "@s20", COD::DESCRIPTION, "DESCRIPTION", text),
    rt::stop_field (1, 29),
    rt::pause_field(1, 29),
  };
  // clang-format on
  return s;
}

void start(ui::Form& form) {
  changing_plan = form.request() == ctx::kChange && is_type("L");
  if (changing_plan) {
    kept_plan_code = COD::CODE;
    form.select(COD::DESCRIPTION);
  }
  if (form.request() == ctx::kAdd) {
    COD::TYPE = CODE_TYPE;
    COD::SUBCODE = CODE_CATEGORY;
    if (is_type("E")) COD::DESCRIPTION = contacts::kNewLabelLayout;
  }
}

// Leaving the code field forward.
bool check_code(ui::Form& form) {
  if (changing_plan) {
    COD::CODE = kept_plan_code;
    form.show(COD::CODE);
    return true;
  }
  if (!COD::FILE.duplicate(COD::KCGRP)) return true;
  rt::beep();
  form.keep_status(ctx::ACTION_MESSAGES[ctx::kKeyExists]);
  form.refuse();
  return false;
}

// Leaving the description of a label layout.
bool check_description(ui::Form& form) {
  if (!is_type("E")) return true;
  const bool accepted = CODLABED();
  form.show(COD::DESCRIPTION);
  if (!accepted) form.refuse();
  return accepted;
}

// Deletes the steps of the plan `code`; false when one of them could not be deleted.
bool delete_plan_steps(const std::string& code) {
  const std::string plan = rt::upper(rt::clip(code));
  SCH::FILE.clear(-1);
  SCH::PLAN = code;
  SCH::FILE.set_at(SCH::KPLAN);
  for (;;) {
    SCH::FILE.next();
    if (rt::error_code() != rt::kNoError) return true;
    if (rt::upper(SCH::PLAN.clip()) != plan) return true;
    SCH::FILE.erase();
    if (rt::error_code() != rt::kNoError) {
      MESSAGE("A step of plan " + plan + " could not be deleted: " + rt::error_text());
      return false;
    }
  }
}

ui::WriteStep before_write(ui::Form& form) {
  switch (form.request()) {
    case ctx::kAdd:
      COD::TYPE = CODE_TYPE;
      COD::SUBCODE = CODE_CATEGORY;
      break;
    case ctx::kChange:
      if (changing_plan) COD::CODE = kept_plan_code;
      break;
    case ctx::kDelete:
      if (is_type("L") && !delete_plan_steps(COD::CODE.str())) return ui::WriteStep::kStay;
      break;
    default:
      break;
  }
  return ui::WriteStep::kWrite;
}

void after_write(ui::Form&) {
  if (changing_plan) ui::call_procedure("SCHPATU");
}

}  // namespace

void CODF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "CODF";
    f.screen = code_window();
    f.file = &COD::FILE;
    f.other_files = {&SCH::FILE};
    f.actions = {{&COD::CODE, check_code}, {&COD::DESCRIPTION, check_description, true}};
    f.start = start;
    f.before_write = before_write;
    f.after_write = after_write;
    return f;
  }();
  // A plan's step list may open codes forms of its own: this one's state is kept around it.
  const rt::String<6> outer_code = kept_plan_code;
  const bool outer_changing = changing_plan;
  ui::run_form(form);
  kept_plan_code = outer_code;
  changing_plan = outer_changing;
}
