// CONLABP: the label printing dialogue, and the history entries of printed labels.
#include "reports/conlabp.h"

#include "contacts/code_context.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/store/transaction_log.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/labels.h"
#include "reports/print_order.h"
#include "ui/form/form.h"
#include "ui/registry/registry.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/msg.h"

namespace reports {
namespace {

// A single bit (64 is 0x40), combined with the other schedule flags by OR.
constexpr int32_t kLabelPrinted = 64;  // the schedule flag of a label history entry

// Picks a record in a browse opened for selection; false when the user left without one.
bool pick(const char* browse) {
  // The browse is told to select through REQUEST and answers through it: kNone on return means a
  // record was chosen, and its record is then in the file's buffer. REQUEST is reset on both
  // outcomes so that a leftover value does not reach the next step of the dialogue.
  ctx::REQUEST = ctx::kSelect;
  ui::call_procedure(browse);
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = ctx::kNone;
  return chosen;
}

// One "Label Printed" history item for the contact in the buffer.
void add_history_item(int32_t date) {
  // Clearing first keeps fields of a schedule record read earlier out of the new item.
  SCH::FILE.clear();
  SCH::FLAG = "H";
  SCH::NUMBER = rt::Value(static_cast<int32_t>(CON::NUMBER.integer()));
  SCH::DATE1 = rt::Value(date);
  // OR sets the bit and keeps the others: a value of 1 would become 65.
  SCH::FLAGS = rt::Value(static_cast<int32_t>(SCH::FLAGS.integer() | kLabelPrinted));
  SCH::SUBCOM = "Label Printed";
  SCH::FILE.add();
}

// A single label gives one item for the contact in CON's buffer, which the caller must have read.
// A batch walks the whole contacts file and adds an item for each flagged contact, showing a
// running count.
void update_history(bool single) {
  CNT::FILE.get(1);
  // Zero stands both for a control record that could not be read and for a date not set, so either
  // case falls back to today.
  const int32_t working = rt::error_code() == 0 ? static_cast<int32_t>(CNT::DATE.integer()) : 0;
  rt::clear_error();
  const int32_t date = working != 0 ? working : rt::today();
  if (single) {
    add_history_item(date);
    return;
  }
  int count = 0;
  CON::FILE.set_start();
  for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
    if (CON::NFLAG.integer() == 0) continue;
    add_history_item(date);
    rt::show(1, 60, rt::right(std::to_string(++count), 6));
    rt::refresh();
  }
  rt::clear_error();
}

// The dialogue once the files are in use; returns at the first abandoning key.
void dialogue() {
  const bool batch = ASK_OK("Print Batch") == 1;
  if (KEYEXIT()) return;
  LBL_SINGLE = batch ? 0 : 1;
  if (!batch && !pick("CONTU")) return;
  // Kept because samples and printing use the same buffer; the picked contact is read again from
  // this pointer.
  const uint32_t contact = CON::FILE.pointer();

  {
    contacts::SavedCodeContext saved;
    contacts::set_code_context("E", "");
    if (!pick("CODTU")) return;
  }
  LBL_LEADLINE = "";
  const auto format = contacts::parse_label_format(COD::DESCRIPTION.str());
  // A height of 7 offers the lead line, 6 does not, and neither does a description that does not
  // parse as a layout.
  if (format && format->height > 6) {
    const bool lead = ASK_OK("Add a Lead Line") == 1;
    if (KEYEXIT()) return;
    if (lead) MEMLABF();
  }
  LBL_CAPS = ASK_OK("Capitalize labels") == 1 ? kCapitals : 0;
  if (KEYEXIT()) return;
  // The question changes after the first sample, and the loop ends at the first answer that is not
  // yes.
  for (const char* q = "Print Sample"; ASK_OK(q) == 1; q = "Print Another Sample")
    print_sample_label();
  if (KEYEXIT()) return;
  NTC::HISTORY = ASK_OK("Add to History File") == 1 ? "Y" : "N";
  if (KEYEXIT()) return;
  if (ASK_OK("Print Labels") != 1) return;
  if (batch && !ask_print_order()) {
    rt::recover_transaction_log("logout.trn");
    return;
  }
  const bool history = rt::clip(NTC::HISTORY.str()) == "Y";
  MSG(std::string(batch ? "Batch" : "Single Label") + (history ? " With History" : " No History"));
  if (!batch) CON::FILE.get(contact);  // the sample used the buffer
  if (!CONLABR()) {
    MSG("Printing Canceled");
    return;
  }
  // Reached only after CONLABR returned true, so cancelled printing adds no history.
  if (history && ASK_OK("Update history") == 1) {
    if (!batch) CON::FILE.get(contact);
    update_history(!batch);
  }
}

}  // namespace
}  // namespace reports

// The dialogue returns from many places, so the reset of LBL_SINGLE and the closing CFM_EXIT stand
// here, where each of those returns arrives.
void CONLABP() {
  ctx::HelpContext help("CONLABP", "VeltoProcess");
  const int level = CFM_INIT("CONLABP");
  for (rt::File* f : {&CON::FILE, &COD::FILE, &SCH::FILE, &CNT::FILE})
    CFM_CHECK(*f, f->label(), level, "CONLABP");
  reports::dialogue();
  reports::LBL_SINGLE = 0;
  CFM_EXIT("CONLABP", level);
}

// The form is built at the first call and kept. Its entry field works on LBL_LEADLINE, which the
// dialogue blanks before it offers the lead line.
void MEMLABF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "MEMLABF";
    f.screen = {.rows = 5, .cols = 40, .row = 10, .col = 20, .colour = 0x1F, .help = "MEMLABF"};
    const rt::Colour bright = rt::Colour::inherit().with_bright();
    // clang-format off
    f.screen.fields = {
        rt::box        (1,  1, 5, 40),
        rt::text       (1, 12, " Label Lead Line ", bright),
        rt::stop_field (3,  4),
        rt::entry_field(3,  5, "@s30", reports::LBL_LEADLINE, "LEADLINE", rt::Opt::kTrimLeft, bright),
        rt::stop_field (3, 36),
    };
    // clang-format on
    f.final_action = [](ui::Form&) { return true; };
    return f;
  }();
  ui::run_form(form);
}
