// The contact form CONF: the contact file's update form, with the zip code and code look-ups,
// the required company or last name, and the delete that takes the schedule items along.
#include "contacts/conf.h"

#include <string>

#include "contacts/codlup.h"
#include "contacts/con_delete.h"
#include "contacts/conf_screen.h"
#include "contacts/ziplu.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "data/zip.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "ui/calendar/control_record.h"
#include "ui/form/form.h"

namespace contacts {
namespace {

constexpr const char* kNameRequired = "Must enter Company or Lastname";
constexpr const char* kFlagMarker = "\020FLAG";  // ► (code page 437) then FLAG

// --- Start and display ------------------------------------------------------------------------

// Reads the zip code record of CON::ZIP. False, with ZIP::REC cleared, when there is none.
bool find_zip() {
  ZIP::FILE.clear();
  if (CON::ZIP.blank()) return false;
  ZIP::ZIP = CON::ZIP;
  ZIP::FILE.get(ZIP::KZIP);
  const int code = rt::error_code();
  if (code == rt::kNoError) return true;
  if (code != rt::kRecordNotFound) data::stop_on_file_error(ZIP::FILE);
  ZIP::FILE.clear();
  return false;
}

// A new contact gets the usual phone labels; an existing one whose zip code the zip file no
// longer knows loses it, so that it cannot be saved again without a known one.
void start(ui::Form& form) {
  calendar::read_control_record();
  if (form.request() == ctx::kAdd) {
    ZIP::FILE.clear();
    CON::PMT_PH1 = "Voice";
    CON::PMT_PH2 = "Fax";
    return;
  }
  if (!find_zip()) CON::ZIP = "";
}

void show_derived(ui::Form&) {
  ConfDisplays& d = conf_displays();
  d.notes = rt::clip(CON::MEMO).empty() ? "" : "SEE NOTES";
  d.flag = CON::NFLAG.integer() != 0 ? kFlagMarker : "";
  d.place = ZIP::CITY.clip() + " " + ZIP::STATE.clip() + " " + ZIP::COUNTRY.clip();
}

// --- Field checks -----------------------------------------------------------------------------

bool check_name(ui::Form& form) {
  if (!CON::COMPANY.blank() || !CON::LASTNAME.blank()) return true;
  form.refuse(kNameRequired, &CON::COMPANY);
  return false;
}

// A zip code must be one of the zip file's: a typed one not there opens the zip code list at it,
// and leaving the list keeps the cursor in the field (and ends completing).
bool check_zip(ui::Form& form) {
  const ZipLookup found = look_up_zip(CON::ZIP.str());
  switch (found.outcome) {
    case ZipLookup::kBlank:
      return true;
    case ZipLookup::kFound:
    case ZipLookup::kChosen:
      CON::ZIP = found.zip;
      form.show(CON::ZIP);
      return true;
    case ZipLookup::kAbandoned:
      break;
  }
  ZIP::FILE.clear();  // no place is shown for a zip code the file does not have
  form.refuse();
  return false;
}

// A code field takes the code the look-up gives; an abandoned look-up leaves it blank and the
// cursor in it.
ui::FieldCheck code_check(rt::Var& field, const char* type, const char* category) {
  return [&field, type, category](ui::Form& form) {
    if (field.blank()) return true;
    field = rt::Value(CODLUP(field.str(), type, category));
    form.show(field);
    if (!field.blank()) return true;
    form.refuse();
    return false;
  };
}

ui::WriteStep before_write(ui::Form& form) {
  if (form.request() == ctx::kDelete) return before_contact_delete(form);
  return ui::WriteStep::kWrite;
}

ui::FormDesc conf_form() {
  ui::FormDesc f;
  f.procedure = "CONF";
  f.screen = conf_screen();
  f.file = &CON::FILE;
  f.other_files = {&ZIP::FILE, &CNT::FILE, &COD::FILE, &SCH::FILE};
  // Every check also runs while completing: a value left with Up (which checks nothing) is
  // checked before the contact is saved.
  // clang-format off
  f.actions = {
      {&CON::LASTNAME, check_name,                          true},
      {&CON::ZIP,      check_zip,                           true},
      {&CON::PERSON,   code_check(CON::PERSON, "P", ""),    true},
      {&CON::ACTION,   code_check(CON::ACTION, "A", ""),    true},
      {&CON::C1,       code_check(CON::C1,     "C", "C1"),  true},
      {&CON::C2,       code_check(CON::C2,     "C", "C2"),  true},
      {&CON::C3,       code_check(CON::C3,     "C", "C3"),  true},
      {&CON::C4,       code_check(CON::C4,     "C", "C4"),  true},
      {&CON::C5,       code_check(CON::C5,     "C", "C5"),  true},
      {&CON::C6,       code_check(CON::C6,     "C", "C6"),  true},
      {&CON::C7,       code_check(CON::C7,     "C", "C7"),  true},
      {&CON::C8,       code_check(CON::C8,     "C", "C8"),  true},
      {&CON::C9,       code_check(CON::C9,     "C", "C9"),  true},
      {&CON::C10,      code_check(CON::C10,    "C", "C10"), true},
  };
  f.sections = {&CON::COMPANY, &CON::SAL,     &CON::ADDRESS1, &CON::PMT_PH1,
                &CON::COMMENT, &CON::C1,      &CON::C5,       &CON::C9};
  // clang-format on
  f.display = show_derived;
  f.start = start;
  f.before_write = before_write;
  f.revalidate = true;
  return f;
}

}  // namespace
}  // namespace contacts

void CONF() {
  static const ui::FormDesc form = contacts::conf_form();
  ui::run_form(form);
}
