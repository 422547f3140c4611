// NTCPB, NTCRB and NTCMR: choosing what to print, then NTCP.
#include "documents/ntcpb.h"

#include <string>

#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "documents/change_form.h"
#include "documents/letter_history.h"
#include "documents/ntcfb.h"
#include "documents/ntcp.h"
#include "platform/value/error.h"
#include "reports/labels.h"
#include "reports/print_order.h"
#include "ui/registry/registry.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/message.h"

namespace documents {
namespace {

using reports::LBL_SINGLE;

// Picks a record in a browse opened for selection; false when the user left without one.
bool pick(const char* browse) {
  // The request code carries the answer both ways: kSelect asks the browse for a choice, and
  // finding kNone afterwards means a record was taken. It is then reset, so a browse left without
  // a choice does not pass kSelect on to the next procedure.
  ctx::REQUEST = ctx::kSelect;
  ui::call_procedure(browse);
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = ctx::kNone;
  return chosen;
}

void MEMF_by_name() { ui::call_procedure("MEMF"); }

// One letter for the contact in the buffer; false when it was not printed.
bool print_single() {
  // A value other than 0 keeps print_letters to the contact in the buffer. Afterwards the value is
  // 0 whatever it was before, so a 2 set by the caller does not outlast the first letter.
  LBL_SINGLE = 1;
  const bool printed = print_letters();
  LBL_SINGLE = 0;
  return printed;
}

// Every flagged contact in the chosen order as a letter routed on its own.
void print_one_by_one() {
  // Kept so that the document can be read into the buffer again after each letter, before the next
  // contact's letter is made from it.
  const uint32_t document = NTC::FILE.pointer();
  if (!reports::ask_print_order()) return;
  while (reports::next_in_order()) {
    if (CON::NFLAG.integer() == 0) continue;
    // The question is reached only when the letter was not printed; after a printed one the loop
    // goes on unasked.
    if (!print_single() && ASK_OK("Continue Printing") != 1) break;
    NTC::FILE.get(document);
  }
  // The loop also ends through an error code at the end of the contacts, which must not be taken
  // for a failure later.
  rt::clear_error();
}

void batch_dialogue() {
  // With 2 the browse is skipped and the document already in the buffer is used.
  if (LBL_SINGLE != 2 && (!pick("NTCLU") || NTC::NOTICE_CODE.blank())) return;
  if (!changed_in(MEMF_by_name) || !changed_in(NTCFB)) return;
  const bool batch = ASK_OK("Print Batch") == 1;
  // Leaving the question also gives something other than 1, so KEYEXIT is needed to tell it from a
  // No.
  if (KEYEXIT()) return;
  if (!batch) {
    if (pick("CONTU")) print_single();
    return;
  }
  const bool continuous = ASK_OK("Print Continously") == 1;
  if (KEYEXIT()) return;
  if (continuous) {
    // Replaces a 2 from the caller too, which would otherwise limit the run to one letter.
    LBL_SINGLE = 0;
    NTCP();
  } else {
    print_one_by_one();
  }
}

}  // namespace
}  // namespace documents

void NTCPB() {
  // Kept for the caller, because pick overwrites the request code.
  const uint8_t request = ctx::REQUEST;
  {
    CfmActivation files("NTCPB");
    files.check(CON::FILE);
    files.check(NTC::FILE);
    documents::batch_dialogue();
  }
  ctx::STATUS_MESSAGE = "";
  ctx::REQUEST = request;
}

void NTCRB() {
  using namespace documents;
  CfmActivation files("NTCRB");
  files.check(SCH::FILE);
  files.check(NTC::FILE);
  LBL_SINGLE = 1;
  // The steps sit in a lambda so that each early return still reaches the reset of LBL_SINGLE
  // below.
  [] {
    ctx::REQUEST = ctx::kSelect;
    ui::call_procedure("NTCLU");
    ctx::REQUEST = ctx::kNone;
    if (KEYEXIT()) return;
    if (NTC::FILE.pointer() == 0) NTC::FILE.get(NTC::KNOTICE);
    if (!changed_in(NTCFB) || !changed_in(MEMF_by_name)) return;
    if (!print_letters()) return;
    if (ASK_OK("Add to History File") == 1) add_sent_document_item();
  }();
  LBL_SINGLE = 0;
}

void NTCMR() {
  CfmActivation files("NTCMR");
  files.check(NTC::FILE);
  // Reading the stored document overwrites the buffer, so the edited record and its memo are
  // copied first.
  const std::string record(NTC::REC.data(), NTC::REC.size());
  const std::string memo = NTC::MEMO;
  const uint32_t pointer = NTC::FILE.pointer();
  NTC::FILE.get(NTC::KNOTICE);
  if (rt::error_code() == rt::kNoError) {
    NTCP();
  } else {
    MESSAGE("The document is not stored yet: there is nothing to print");
  }
  // The read comes before the copies: it sets the file back on its record but also fills the
  // buffer with stored text, which the edited bytes must then replace.
  if (pointer != 0) NTC::FILE.get(pointer);
  std::copy(record.begin(), record.end(), NTC::REC.data());
  NTC::MEMO = memo;
}
