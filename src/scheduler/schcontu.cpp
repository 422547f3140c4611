// SCHCONTU: the schedule of one contact (the one in the contacts buffer when it opens), every
// kind of item of it, with the one-line form SCH1F.
#include "contacts/code_context.h"
#include "contacts/contact_filter.h"
#include "data/con.h"
#include "data/context.h"
#include "data/sch.h"
#include "platform/value/clock.h"
#include "platform/value/picture.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schedule_table.h"
#include "scheduler/schedule_tables.h"
#include "scheduler/schflt.h"
#include "ui/calendar/view_range.h"
#include "ui/registry/registry.h"

namespace {

int64_t CONTACT = 0;  // the contact whose schedule is shown

// With "All" the items from the view range's start whose deadline is not after its end. Never
// action-plan steps (SCHFLT leaves them out as well).
bool contact_item_shown() {
  if (scheduler::is_plan_step()) return false;
  if (contacts::SHOW_MODE.clip() == "F" && scheduler::schedule_filter_current()) return SCHFLT();
  return SCH::DATE1.integer() >= VIEW_FROM && SCH::DATE2.integer() <= VIEW_TO;
}

std::string date(const rt::Var& d) { return rt::format(rt::Picture::parse("@d1"), d.value()); }

void contact_form() {
  if (ctx::REQUEST == ctx::kAdd) {
    SCH::NUMBER = rt::Value(CONTACT);
    SCH::DATE1 = rt::Value(rt::today());
  }
  ui::call_procedure("SCHFN");
}

const ui::BrowseDesc& schcontu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "SCHCONTU";
    scheduler::describe_table(d, {.title = "Contact Schedule", .detail = false}, SCH::KNUMBER,
                              "SCHTM2_", "FLTSM");
    // clang-format off
    d.columns = {{4, 1}, {5, 8}, {14, 8}, {23, 5}, {28, 1}, {31, 6}, {38, 6}, {45, 10},
                 {56, 22}, {78, 1}};
    d.window.fields.push_back(rt::text(7, 5,  "Date"));
    d.window.fields.push_back(rt::text(7, 14, "Deadline"));
    d.window.fields.push_back(rt::text(7, 23, "Time"));
    d.window.fields.push_back(rt::text(7, 31, "Task"));
    d.window.fields.push_back(rt::text(7, 38, "Person"));
    d.window.fields.push_back(rt::text(7, 45, "Document"));
    d.window.fields.push_back(rt::text(7, 56, "Comment"));
    // clang-format on
    d.build_row = [] {
      return std::vector<std::string>{
          scheduler::notes_mark(),   date(SCH::DATE1),  date(SCH::DATE2),  scheduler::time_text(),
          SCH::TIME2.str(),          SCH::ACTION.str(), SCH::PERSON.str(), SCH::KNOTICE.str(),
          scheduler::comment_text(), SCH::MFLAG.str()};
    };
    d.filter = contact_item_shown;
    d.in_range = [] { return SCH::NUMBER.integer() == CONTACT; };
    d.range_start = [] { SCH::NUMBER = rt::Value(CONTACT); };
    d.range_end = [] { SCH::NUMBER = rt::Value(CONTACT); };
    d.form = contact_form;
    return d;
  }();
  return desc;
}

}  // namespace

void SCHCONTU() {
  CONTACT = CON::NUMBER.integer();
  const rt::String<1> saved(CODE_TYPE);
  if (VIEW_FROM == 0 && VIEW_TO == 0) scheduler::set_view_range();
  CODE_TYPE = "1";  // SCHFN opens the one-line form
  scheduler::run_table(schcontu_desc());
  CODE_TYPE = saved;
}
