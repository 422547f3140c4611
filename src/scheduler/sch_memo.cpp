// The notes of a schedule item.
#include <string>

#include "data/cfm.h"
#include "data/sch.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schf.h"
#include "ui/registry/registry.h"

void SCH_MEMO() {
  CfmActivation cfm("SCH_MEMO");
  cfm.check(SCH::FILE);
  if (SCH::FILE.pointer() == 0) return;
  ui::Arguments args = {SCH::MEMO, std::to_string(SCH::MEMO_SIZE), "SCH"};
  ui::call_procedure("ED_MEMSC", args);
  std::string notes = args.empty() ? SCH::MEMO : args[0];
  notes.resize(std::min<size_t>(notes.size(), SCH::MEMO_SIZE));
  scheduler::rewrite_current([&notes] {
    if (SCH::MEMO == notes) return false;
    SCH::MEMO = notes;
    return true;
  });
}

void SCHMEMN() { SCH_MEMO(); }
