// SCH_MEMO and SCHMEMN: a schedule item's notes in the memo editor, and saving them.
#include <string>

#include "data/cfm.h"
#include "data/context.h"
#include "data/sch.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schf.h"
#include "ui/memo/ed_memsc.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace {

constexpr char kChangedElsewhere[] = "Changed by another station";

// The window: the editing area is the inside of the box, text cells from display row 5, column 4.
rt::ScreenDesc notes_screen() {
  rt::ScreenDesc s{.rows = 20, .cols = 80, .row = 2, .col = 1, .colour = 0x37, .help = "Sch_memo"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::text(         1,  1, rt::run("─", 80)),
    rt::text(         2,  5, "Schedule Notes", bright),
    rt::text(         2, 25, "Item:"),
    rt::display_field(2, 31, "@d1",  SCH::DATE1),
    rt::display_field(2, 41, "@s22", SCH::SUBCOM),
    rt::box(          3,  3, 16, 74),
    rt::text(        20,  1, rt::run("─", 80)),
    rt::stop_field(   4, 77),
    rt::stop_field(   4, 77),
    rt::pause_field(  4, 77),
  };
  // clang-format on
  return s;
}

// Writes `notes` onto the current item as the file holds it now, unless another station changed
// its notes since `before` was read or deleted it.
void save_notes(const std::string& before, const std::string& notes) {
  bool changed_elsewhere = false;
  const scheduler::Rewrite result = scheduler::rewrite_current([&] {
    changed_elsewhere = SCH::MEMO != before;
    if (changed_elsewhere) return false;
    SCH::MEMO = notes;
    return true;
  });
  if (changed_elsewhere || result == scheduler::Rewrite::kGone) MESSAGE(kChangedElsewhere);
}

}  // namespace

void SCH_MEMO() {
  if (ctx::REQUEST == ctx::kDelete) return;
  ctx::HelpContext help("SCH_MEMO", "VeltoForm");
  CfmActivation activation("SCH_MEMO");
  activation.check(SCH::FILE);
  ui::memo::edit_notes(notes_screen(), "SCH", SCH::MEMO, SCH::MEMO_SIZE, SCH::FILE);
}

void SCHMEMN() {
  if (SCH::FILE.pointer() == 0) return;
  const uint8_t request = ctx::REQUEST;
  const std::string before = SCH::MEMO;
  ctx::REQUEST = ctx::kChange;
  SCH_MEMO();
  ctx::REQUEST = request;
  if (rt::clip(SCH::MEMO) == rt::clip(before)) return;  // blanks past the text are no change
  const std::string notes = SCH::MEMO;
  SCH::MEMO = before;
  if (ASK_OK("Save Notes")) save_notes(before, notes);
}
