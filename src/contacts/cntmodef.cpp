// CNTMODEF: the modem settings form and its screen table.
#include "contacts/cntmodef.h"

#include <cstdint>
#include <string>

#include "contacts/dial.h"
#include "contacts/dialler.h"
#include "data/cfm.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/context.h"
#include "data/file_error.h"
#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/value/error.h"
#include "platform/value/variables.h"
#include "ui/form/form.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace {

// Edits the modem settings of the control record together with one option bit of the configuration
// record. CNTMODEF() loads both records and sets option_bits and suffix_shown before the form
// runs. While the form is open, ask_suffix() changes only these two variables; store_option()
// copies the bits to the configuration record after the form has written the control record.
constexpr uint32_t kConfigurationRecord = 1;
constexpr double kFirstHold = 0.1;       // seconds
constexpr double kHeldRecordWait = 120;  // seconds, for a record another station holds
constexpr char kOptionHeld[] = "Configuration held by another station: ; suffix not stored";

rt::String<3> suffix_shown;
int64_t option_bits = 0;  // CFN:FLAGS as this form leaves it

// The screen shows the text and not the bits, so this must follow each change of option_bits.
void show_suffix() { suffix_shown = (option_bits & kSuffixOption) ? "Yes" : "No"; }

rt::ScreenDesc modem_window() {
  rt::ScreenDesc s{.rows = 25, .cols = 41, .near_field = true, .colour = 0x17, .help = "CntModeF"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box          (2,  1, 5, 41, {.frame = 0x1A, .fill = 0x17}),
    rt::text         (3,  3, "Dialing Method :"),
    rt::text         (4,  3, "Modem Com Port :"),
    rt::text         (5,  3, "Add suffix to Number:"),
    rt::display_field(5, 25, "@s3", suffix_shown),
    rt::stop_field   (3, 20),
    rt::menu_field   (3, 20, CNT::DIAL, bright),
    rt::menu_item    (3, 20, "Tone", bright),
    rt::menu_item    (3, 26, "Pulse", bright),
    rt::menu_field   (4, 20, CNT::PORT),
    rt::menu_item    (4, 20, "1"),
    rt::menu_item    (4, 23, "2"),
    rt::stop_field   (5, 29),
    rt::pause_field  (5, 29),
  };
  // clang-format on
  return s;
}

void fill_defaults(ui::Form&) {
  if (CNT::DIAL.blank()) CNT::DIAL = "T";
  if (CNT::PORT.blank()) CNT::PORT = "2";
  if (CNT::INITSTR.blank()) CNT::INITSTR = contacts::kDefaultInitString;
  if (CNT::TERMSTR.blank()) CNT::TERMSTR = contacts::kDefaultHangUpString;
}

bool ask_suffix(ui::Form& form) {
  if (ASK_OK("Add ; suffix to number")) {
    // Only the suffix bit is touched; the other flags keep the values read when the form was
    // opened.
    option_bits |= kSuffixOption;
  } else {
    option_bits &= ~kSuffixOption;
  }
  show_suffix();
  form.show(suffix_shown);
  // Yes and No are both valid answers, so neither is reported as a refusal.
  return true;
}

// The configuration record, read again under a hold, takes the option bits.
void store_option(ui::Form&) {
  // The first try waits only briefly; the long wait is set up only when the record turns out to be
  // held.
  CFN::FILE.hold(kFirstHold);
  CFN::FILE.get(kConfigurationRecord);
  if (rt::error_code() == rt::kRecordHeld) {
    rt::set_wait_interval(kHeldRecordWait);
    CFN::FILE.hold();
    CFN::FILE.get(kConfigurationRecord);
    // Code and text are saved before the interval is reset, since that call may replace them.
    const int code = rt::error_code();
    const std::string text = rt::error_text();
    rt::set_wait_interval(-1);
    rt::set_error(code, text);  // resetting the interval does not answer for the read
  }
  // This tests whichever read came last, so it also covers a first try that succeeded.
  if (rt::error_code() == rt::kRecordHeld) {
    MESSAGE(kOptionHeld);
    return;
  }
  if (data::stop_on_file_error(CFN::FILE)) return;
  // The bits are assigned after the read, which would otherwise overwrite them in the record
  // buffer.
  CFN::FLAGS = option_bits;
  CFN::FILE.put();
  CFN::FILE.release();
  data::stop_on_file_error(CFN::FILE);
}

// The configuration record in CFN::REC, added when the file has none.
void read_configuration() {
  CFN::FILE.get(kConfigurationRecord);
  if (rt::error_code() == rt::kRecordNotFound) {
    CFN::REC.clear();
    CFN::FILE.add();
  }
  data::stop_on_file_error(CFN::FILE);
}

}  // namespace

void CNTMODEF() {
  // The description is built on the first call and reused later, so whatever differs between calls
  // is set outside it.
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "CNTMODEF";
    f.screen = modem_window();
    f.file = &CNT::FILE;
    f.other_files = {&CFN::FILE};
    f.start = fill_defaults;
    f.actions = {{&CNT::PORT, ask_suffix}};
    f.after_write = store_option;
    return f;
  }();
  CfmActivation files("CNTMODEF");
  files.check(CNT::FILE);
  files.check(CFN::FILE);
  read_configuration();
  // This needs the record that read_configuration() has just fetched.
  option_bits = CFN::FLAGS.integer();
  show_suffix();
  CNT::FILE.set_start();
  CNT::FILE.next();
  if (rt::error_code() == rt::kNoError) {
    ctx::REQUEST = ctx::kChange;
  } else {
    CNT::FILE.clear_pointer();
    // Emptied fields are what lets fill_defaults() supply the settings of a new record.
    CNT::REC.clear();
    ctx::REQUEST = ctx::kAdd;
  }
  ui::run_form(form);
}
