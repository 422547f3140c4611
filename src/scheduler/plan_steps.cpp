// A plan's steps, the items made from them, and the plan and start-date questions.
#include "scheduler/plan_steps.h"

#include <string>

#include "contacts/code_context.h"
#include "contacts/codtu.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "scheduler/schedule_item.h"
#include "ui/calendar/chg_date.h"
#include "ui/calendar/control_record.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace scheduler {

// Reads the steps of an action plan and turns them into dated items, with the questions for plan
// and start date. The steps are returned as copies because reading, dating and adding all use the
// one SCH buffer; a step has to be copied back there before date_from_step and then add_item.
// choose_plan leaves its answer in COD's buffer and confirm_start_date in CNT::DATE.
ScheduleRecords read_plan_steps(std::string_view plan) {
  const std::string code = rt::upper(rt::clip(plan));
  ScheduleRecords steps;
  SCH::FILE.clear(-1);
  SCH::PLAN = code;
  SCH::FILE.set_at(SCH::KPLAN);
  for (SCH::FILE.next(); rt::error_code() == rt::kNoError; SCH::FILE.next()) {
    if (rt::upper(SCH::PLAN.clip()) != code) break;
    auto& step = steps.emplace_back(std::make_unique<rt::Record>(
        SCH::REC.prefix().c_str(), SCH::REC.size(), SCH::REC.memo_max()));
    step->copy_from(SCH::REC);
  }
  // Running off the end is normal when the plan is the last in the key, so only other errors reach
  // the stop below.
  if (rt::error_code() == rt::kRecordNotAvailable) rt::clear_error();
  data::stop_on_file_error(SCH::FILE);
  return steps;
}

void date_from_step(int32_t start, int64_t contact) {
  const int64_t deadline = SCH::DATE2.integer();
  SCH::NUMBER = rt::Value(contact);
  // DATE1 is a day offset before this line and a date after it, so a step may be dated only once.
  // With start 80000, offset 5 and deadline 0, DATE1 becomes 80005 and DATE2 stays 0.
  SCH::DATE1 = rt::Value(start + SCH::DATE1.integer());
  SCH::DATE2 = rt::Value(deadline == 0 ? 0 : start + deadline);
  SCH::FLAGS = rt::Value(SCH::FLAGS.integer() & ~kPlanStepBit);
}

void add_item() {
  SCH::FILE.add();
  if (rt::error_code() != rt::kNoError)
    rt::fatal(std::to_string(rt::error_code()) + " " + rt::error_text());
}

bool choose_plan() {
  contacts::SavedCodeContext context;
  contacts::set_code_context("L", "");
  const uint8_t request = ctx::REQUEST;
  COD::FILE.clear();
  ctx::REQUEST = ctx::kSelect;
  CODTU();
  // CODTU answers through ctx::REQUEST, so the result must be read before the caller's request is
  // put back.
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = request;
  return chosen;
}

bool confirm_start_date(std::string_view question) {
  if (calendar::read_control_record() == calendar::ControlRecord::kMissing)
    CNT::DATE = rt::Value(rt::today());
  const std::string date = rt::format(rt::Picture::parse("@d1"), CNT::DATE.value());
  if (ASK_OK(std::string(question) + date) == 1) CHG_DATE();
  // Asked last, so that it covers leaving the question as well as the calendar.
  return KEYEXIT() == 0;
}

}  // namespace scheduler
