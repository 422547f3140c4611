// SCHPATU: the step list of an action plan.
#include "scheduler/schpatu.h"

#include <string>
#include <vector>

#include "contacts/code_context.h"
#include "data/cfm.h"
#include "data/cod.h"
#include "data/context.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schedule_table.h"
#include "ui/browse/browse.h"
#include "ui/registry/registry.h"

namespace {

// Lists the steps of one action plan, which are kept as items in the schedule file, and opens the
// step form on them. SCHPATU takes the plan's code and name from the COD buffer, describes the
// table for them and runs it with CODE_TYPE set to L. The functions in the description hold their
// own copies of the code, so a look-up in the step form that moves the COD buffer does not change
// which plan is listed.
constexpr int kBody = 0x1F;
constexpr int kBox = 0x37;
constexpr int kTable = 0x1E;

std::string offset(const rt::Var& days) {
  return rt::format(rt::Picture::parse("@n4-"), days.value());
}

// The step list of the plan `code`, titled with its `name`.
ui::BrowseDesc schpatu_desc(const std::string& code, const std::string& name) {
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // Both sides of the range test are clipped and upper-cased, so "abc " and "ABC" name the same
  // plan.
  const std::string plan = rt::upper(rt::clip(code));
  ui::BrowseDesc d;
  d.name = "SCHPATU";
  d.file = &SCH::FILE;
  d.key = &SCH::KPLAN;
  d.rows = 13;
  d.width = 77;
  d.table_row = 6;
  d.table_col = 3;
  d.tag_col = 3;
  d.window = {.rows = 20, .cols = 80, .row = 2, .col = 1, .colour = kBody, .help = "SCHPATU"};
  // clang-format off
  d.window.fields = {
      rt::box(         1,  1, 20, 80, {.frame = kBox}),
      rt::colour_area( 6,  3, 13, 77, rt::Colour(kTable)),
      rt::text(        3, 24, "Action Plan -"),
      rt::text(        3, 38, rt::sub(name, 1, 20), bright),
      rt::text(        5,  5, "Days    Deadline      Task   Person Document   Comment"
                              "                 Mem", bright),
  };
  d.columns = {{4, 1}, {5, 5}, {13, 5}, {27, 6}, {34, 6}, {41, 10}, {52, 22}, {79, 1}};
  // The eight values must stay in the order of the eight columns above.
  d.build_row = [] {
    return std::vector<std::string>{
        SCH::FLAG.str(),   offset(SCH::DATE1),  offset(SCH::DATE2),
        SCH::ACTION.str(), SCH::PERSON.str(),   SCH::KNOTICE.str(),
        scheduler::comment_text(),              scheduler::notes_mark()};
  };
  // clang-format on
  d.in_range = [plan] { return rt::upper(SCH::PLAN.clip()) == plan; };
  // Both ends set the same code because the range is a single plan.
  d.range_start = [code] { SCH::PLAN = code; };
  d.range_end = [code] { SCH::PLAN = code; };
  // A new step belongs to the plan.
  d.form = [code] {
    // Only an add fills these in; other requests keep the step's own plan. The bit is or-ed in so
    // that bits already set survive.
    if (ctx::REQUEST == ctx::kAdd) {
      SCH::PLAN = code;
      SCH::FLAGS = rt::Value(SCH::FLAGS.integer() | scheduler::kPlanStepBit);
    }
    ui::call_procedure("SCHFN");
  };
  return d;
}

}  // namespace

void SCHPATU() {
  const ui::BrowseDesc desc = schpatu_desc(COD::CODE.str(), COD::DESCRIPTION.str());
  // Must stand before the assignment to CODE_TYPE, since it keeps the caller's code context to be
  // given back on return.
  contacts::SavedCodeContext context;
  CODE_TYPE = "L";  // SCHFN opens the step form
  // The files the step form's look-ups read besides the schedule.
  CfmActivation cfm("SCHPATU");
  for (rt::File* file : {&COD::FILE, &NTC::FILE}) cfm.check(*file);
  ui::browse(desc);
}
