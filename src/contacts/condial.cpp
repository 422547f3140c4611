// CONDIAL: the dial form and its screen table.
#include "contacts/condial.h"

#include <string>

#include "contacts/dial.h"
#include "data/cfm.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/con.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/form/form.h"

namespace {

// Shows the current contact's name and two telephone numbers in a form, and dials the number on
// which Enter is pressed. CONDIAL copies the contact from CON's buffer into three variables the
// screen is bound to, so typing changes those copies and not the contact. The form is built once
// and keeps referring to these variables, so they must outlive it and are refilled before each
// run. The dialling settings come from the first control record, read before the form opens.
rt::String<32> contact_name;
rt::String<15> phone1;
rt::String<15> phone2;

rt::ScreenDesc dial_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 11,
                   .cols = 49,
                   .row = 2,
                   .col = 17,
                   .colour = 0x17,
                   .keep_background = true,
                   .help = "CONDIAL"};
  const Opt phone = Opt::kUpper | Opt::kTrimLeft | Opt::kNumLock | Opt::kOvertype;
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box          (1,  1, 10, 48, {.frame = 0x1A, .fill = 0x17, .shadow = true}),
    rt::display_field(3,  9, "@s32", contact_name),
    rt::text         (5,  9, "Phone 1"),
    rt::display_field(5, 18, "@s6", CON::PMT_PH1),
    rt::text         (5, 25, ":"),
    rt::text         (6,  9, "Phone 2"),
    rt::display_field(6, 18, "@s6", CON::PMT_PH2),
    rt::text         (6, 25, ":"),
    rt::text         (8,  9, "Select Number, Press"),
    rt::text         (8, 30, "ENTER", bright),
    rt::text         (8, 36, "to Dial"),
    rt::stop_field   (5, 26),
    rt::entry_field  (5, 26, "@s15", phone1, "Phone1", phone, 0x1F),
    rt::entry_field  (6, 26, "@s15", phone2, "Phone2", phone, 0x1F),
    rt::stop_field   (6, 41),
  };
  // clang-format on
  return s;
}

// Enter in a telephone field that is not blank dials it.
ui::FieldCheck dial_on_enter(const rt::Var& number) {
  return [&number](ui::Form&) {
    const std::string typed = number.clip();
    // The text is clipped first, so a field of blanks counts as empty and Enter there dials
    // nothing.
    if (rt::last_key() != rt::key::kEnter || typed.empty()) return true;
    // PORT and DIAL are passed as their first character only.
    DIAL(typed, CNT::PORT.str()[0], CNT::INITSTR.str(), CNT::TERMSTR.str(), CNT::DIAL.str()[0],
         (CFN::FLAGS.integer() & kSuffixOption) != 0);
    return true;
  };
}

}  // namespace

void CONDIAL() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "CONDIAL";
    f.screen = dial_window();
    f.actions = {{&phone1, dial_on_enter(phone1)}, {&phone2, dial_on_enter(phone2)}};
    return f;
  }();
  CfmActivation files("CONDIAL");
  files.check(CNT::FILE);
  CNT::FILE.set_start();
  CNT::FILE.next();
  // Without a control record the buffer is cleared, so no settings from an earlier read remain,
  // and the form still opens.
  if (rt::error_code() != rt::kNoError) CNT::REC.clear();
  // The outer clip drops the joining blank when the last name is empty: "Ann " becomes "Ann".
  contact_name = rt::clip(CON::FIRSTNAME.clip() + " " + CON::LASTNAME.clip());
  phone1 = CON::PHONE1.str();
  phone2 = CON::PHONE2.str();
  ui::run_form(form);
}
