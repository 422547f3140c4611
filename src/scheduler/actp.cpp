// ACTP, ACTPN and CONACTPN.
#include "scheduler/actp.h"

#include <string>
#include <string_view>

#include "contacts/conlu.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/value/error.h"
#include "scheduler/plan_steps.h"
#include "scheduler/run_window.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace scheduler {

// Adds the steps of an action plan as schedule items, to one contact or to every flagged one. ACTP
// settles the contact or the batch, then the plan and the start date, and only then has plan_items
// build the finished items in memory. add_plan copies them through SCH's buffer, once for a single
// contact or once per flagged contact from apply_to_flagged. The switch stays at 1 after a
// single-contact choice, so ACTPN and CONACTPN set it on each entry.
uint8_t SINGLE_CONTACT = 0;

}  // namespace scheduler

namespace {

using scheduler::ScheduleRecords;

// The items the plan's steps give, counted from `start`: cleared records that take the step's
// dates, flags, task, person and comment group, and its status letter with blank as L.
ScheduleRecords plan_items(std::string_view plan, int32_t start) {
  ScheduleRecords items = scheduler::read_plan_steps(plan);
  for (auto& item : items) {
    // The step goes through SCH's buffer because date_from_step is given no record and the fields
    // are read from there.
    SCH::REC.copy_from(*item);
    scheduler::date_from_step(start, 0);
    // These copies must be taken before the clear below, which drops everything of the step that
    // isn't put back by name.
    const rt::Value date1 = SCH::DATE1.value(), date2 = SCH::DATE2.value();
    const rt::Value flags = SCH::FLAGS.value();
    const std::string action = SCH::ACTION.str(), person = SCH::PERSON.str();
    const std::string comment = SCH::COMMENT.str();
    const std::string status = SCH::FLAG.blank() ? "L" : SCH::FLAG.str();
    SCH::REC.clear();
    SCH::DATE1 = date1;
    SCH::DATE2 = date2;
    SCH::FLAGS = flags;
    SCH::ACTION = action;
    SCH::PERSON = person;
    SCH::COMMENT = comment;
    SCH::FLAG = status;
    item->copy_from(SCH::REC);
  }
  return items;
}

void add_plan(const ScheduleRecords& items, int64_t contact) {
  for (const auto& item : items) {
    // Copied afresh for each item, so the list itself stays unchanged and serves the next contact
    // too.
    SCH::REC.copy_from(*item);
    SCH::NUMBER = rt::Value(contact);
    scheduler::add_item();
  }
}

void show_counts(int32_t read, int32_t added) {
  rt::show(1, 41, "Records " + std::to_string(read) + " Number Added " + std::to_string(added));
  rt::refresh();
}

// Every flagged contact, in record order, gets the plan.
void apply_to_flagged(const ScheduleRecords& items) {
  int32_t read = 0, added = 0;
  show_counts(read, added);
  SCH::FILE.begin_batch();
  CON::FILE.set_start();
  // Tested between contacts, so a stop never leaves a contact with half a plan.
  while (!scheduler::RunWindow::stop_key()) {
    CON::FILE.next();
    if (rt::error_code() != rt::kNoError) break;
    ++read;
    if (CON::NFLAG.integer() != 0) {
      // Counts contacts, not items: with a plan of 3 steps and 2 flagged among 5 contacts, the
      // line ends at 5 read and 2 added, for 6 new items.
      ++added;
      add_plan(items, CON::NUMBER.integer());
    }
    show_counts(read, added);
  }
  const int code = rt::error_code();
  // Running out of records is the normal end, and a stop key leaves no error; other codes are
  // fatal.
  if (code != rt::kNoError && code != rt::kRecordNotAvailable && code != rt::kEndOfFile)
    rt::fatal(std::to_string(code) + " " + rt::error_text());
  rt::clear_error();
  SCH::FILE.end_batch();
}

// The contact chosen in CONLU is in CON's buffer; false when the user left it.
bool choose_contact() {
  const uint8_t request = ctx::REQUEST;
  CON::FILE.clear();
  ctx::REQUEST = ctx::kSelect;
  CONLU();
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = request;
  return chosen;
}

}  // namespace

void ACTPN() {
  scheduler::SINGLE_CONTACT = 0;
  ACTP();
}

void CONACTPN() {
  scheduler::SINGLE_CONTACT = 1;
  ACTP();
}

void ACTP() {
  CfmActivation cfm("ACTP");
  for (rt::File* file : {&CON::FILE, &SCH::FILE, &COD::FILE, &CNT::FILE}) {
    cfm.check(*file);
    if (!data::file_ready(*file)) return;
  }
  bool batch = false;
  if (scheduler::SINGLE_CONTACT == 0) {
    batch = ASK_OK("Batch Process Action Plans") == 1;
    // An exit key also makes `batch` false, so it has to be told from a plain No before the
    // contact list opens.
    if (KEYEXIT() != 0) return;
    if (!batch) {
      scheduler::SINGLE_CONTACT = 1;
      if (!choose_contact()) return;
    }
  }
  const int64_t contact = CON::NUMBER.integer();
  if (!scheduler::choose_plan()) return;
  // Copied out while COD's buffer still holds the chosen plan; the questions and reads that follow
  // work from this copy.
  const std::string plan = COD::CODE.str();
  if (!scheduler::confirm_start_date("Change Start Date: ")) return;
  const ScheduleRecords items = plan_items(plan, static_cast<int32_t>(CNT::DATE.integer()));
  if (batch) {
    apply_to_flagged(items);
  } else {
    add_plan(items, contact);
  }
}
