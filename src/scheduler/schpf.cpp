// SCHPF: the step form of the action plans.
#include "scheduler/schpf.h"

#include <initializer_list>
#include <string>

#include "contacts/codlup.h"
#include "data/cod.h"
#include "data/context.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/screen/keys.h"
#include "platform/value/text.h"
#include "scheduler/item_form.h"
#include "scheduler/schf.h"
#include "ui/form/form.h"
#include "ui/registry/registry.h"

namespace {

using rt::Opt;

constexpr int kRow = 0x78;
constexpr int kEntry = 0x07;
constexpr int kLookUpKey = rt::key::ctrl('L');
constexpr int kNotesKey = rt::key::ctrl('N');

rt::ScreenField entry(int col, const char* picture, const rt::Var& var, const char* name,
                      Opt options = Opt::kNone) {
  return rt::entry_field(1, col, picture, var, name, options, rt::Colour(kEntry));
}

// Over the step list's row, from its first column: the columns of the list.
rt::ScreenDesc step_screen() {
  rt::ScreenDesc s{.rows = 1, .cols = 77, .near_field = true, .colour = kRow, .help = "SCHPF"};
  // clang-format off
  s.fields = {
      rt::stop_field(   1,  2, "first"),
      entry(                2, "@s1",  SCH::FLAG,    "FLAG",    Opt::kUpper),
      entry(                3, "@n4-", SCH::DATE1,   "DATE1"),
      entry(               11, "@n4-", SCH::DATE2,   "DATE2"),
      entry(               25, "@s6",  SCH::ACTION,  "ACTION",  Opt::kUpper),
      entry(               32, "@s6",  SCH::PERSON,  "PERSON",  Opt::kUpper),
      entry(               39, "@s10", SCH::KNOTICE, "KNOTICE", Opt::kUpper),
      entry(               50, "@s22", SCH::SUBCOM,  "SUBCOM"),
      rt::stop_field(   1, 77, "last"),
      rt::pause_field(  1, 77),
  };
  // clang-format on
  return s;
}

// A code field left empty opens the code list of `type`; a typed code is checked in it.
ui::FieldCheck code_check(rt::Var& field, const char* type) {
  return [&field, type](ui::Form& form) {
    const bool empty = field.blank();
    field = rt::Value(empty ? contacts::choose_code(type, "") : CODLUP(field.str(), type, ""));
    form.show(field);
    if (empty || !field.blank()) return true;
    form.refuse();
    return false;
  };
}

// Ctrl-L in a code field: the code list of `type`, on the code typed.
ui::FieldKey code_list_key(rt::Var& field, const char* type) {
  return {kLookUpKey, &field, [&field, type](ui::Form& form) {
            const std::string chosen = contacts::choose_code(type, "", form.typed(field).text());
            if (rt::clip(chosen).empty()) return;
            field = rt::Value(chosen);
            form.show(field);
          }};
}

// Ctrl-L in the document field: the documents list for choosing one.
void choose_document(ui::Form& form) {
  const uint8_t request = ctx::REQUEST;
  NTC::FILE.clear();
  NTC::NOTICE_CODE = form.typed(SCH::KNOTICE);
  ctx::REQUEST = ctx::kSelect;
  ui::call_procedure("NTCLU");
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = request;
  if (!chosen) return;
  SCH::KNOTICE = NTC::NOTICE_CODE.str();
  form.show(SCH::KNOTICE);
}

// Ctrl-N: the step's notes, kept in the buffer until the form saves the step.
void edit_notes(ui::Form& form) {
  const uint8_t request = ctx::REQUEST;
  ctx::REQUEST = form.request() == ctx::kView ? ctx::kView : ctx::kChange;
  SCH_MEMO();
  ctx::REQUEST = request;
}

ui::FormDesc step_form() {
  ui::FormDesc f;
  f.procedure = "SCHPF";
  f.screen = step_screen();
  f.file = &SCH::FILE;
  f.other_files = {&COD::FILE, &NTC::FILE};
  // clang-format off
  f.actions = {
      {&SCH::FLAG,   scheduler::choose_status},
      {&SCH::ACTION, code_check(SCH::ACTION, "A")},
      {&SCH::PERSON, code_check(SCH::PERSON, "P")},
  };
  f.field_keys = {
      code_list_key(SCH::ACTION, "A"),
      code_list_key(SCH::PERSON, "P"),
      {kLookUpKey, &SCH::KNOTICE, choose_document},
  };
  // clang-format on
  for (const rt::Var* field :
       std::initializer_list<const rt::Var*>{&SCH::FLAG, &SCH::DATE1, &SCH::DATE2, &SCH::ACTION,
                                             &SCH::PERSON, &SCH::KNOTICE, &SCH::SUBCOM})
    f.field_keys.push_back({kNotesKey, field, edit_notes});
  return f;
}

}  // namespace

void SCHPF() {
  static const ui::FormDesc form = step_form();
  ui::run_form(form);
}
