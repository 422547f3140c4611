// SCHADD and SCHADDP.
#include "scheduler/schadd.h"

#include <string>

#include "contacts/code_context.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "scheduler/plan_steps.h"

// Applies an action plan to the contact in CON's buffer, one new item per plan step. SCHADD only
// gets the plan chosen; SCHADDP takes its input from the shared buffers, the contact from CON, the
// plan code from COD and the start date from CNT, so these must be set before it runs.
void SCHADD() {
  if (CODE_TYPE.clip() == "A") return;
  if (scheduler::choose_plan()) SCHADDP();
}

void SCHADDP() {
  CfmActivation cfm("SCHADDP");
  for (rt::File* file : {&CON::FILE, &SCH::FILE, &COD::FILE, &CNT::FILE}) {
    cfm.check(*file);
    if (!data::file_ready(*file)) return;
  }
  const int64_t contact = CON::NUMBER.integer();
  if (contact == 0) return;
  const std::string plan = COD::CODE.str();
  if (!scheduler::confirm_start_date("Change Start Date from ")) return;
  const auto start = static_cast<int32_t>(CNT::DATE.integer());
  for (const auto& step : scheduler::read_plan_steps(plan)) {
    SCH::REC.copy_from(*step);
    // Must follow the copy, which brings the step's plan code along; with SCH:PLAN still filled,
    // is_plan_step() would hold and the lists would leave the new item out.
    SCH::PLAN = "";
    scheduler::date_from_step(start, contact);
    scheduler::add_item();
  }
}
