// The registry table of the scheduler's procedures.
#include "scheduler/scheduler_procedures.h"

#include <array>

#include "scheduler/actp.h"
#include "scheduler/flag_runs.h"
#include "scheduler/repeat_items.h"
#include "scheduler/schadd.h"
#include "scheduler/schedule_tables.h"
#include "scheduler/schf.h"
#include "scheduler/schhist.h"
#include "scheduler/schpatu.h"
#include "scheduler/schpf.h"
#include "scheduler/schpt.h"

namespace scheduler {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 39> kProcedures = {{
    {"SCHTU",    SCHTU,    "Schtu",    "schedule by first date within the view range"},
    {"SCHDEDTU", SCHDEDTU, "Schdedtu", "schedule by deadline"},
    {"SCHPERTU", SCHPERTU, "Schpertu", "schedule by person"},
    {"SCHACTTU", SCHACTTU, "Schacttu", "schedule by task"},
    {"SCHDAYTU", SCHDAYTU, "Schdaytu", "hourly schedule: one day's items by time of day"},
    {"SCHCONTU", SCHCONTU, "Schcontu", "one contact's schedule, every kind of item"},
    {"SCHTUNS",  SCHTUNS,  "Schtu",    "1st Date: opens the schedule by first date"},
    {"SCHDEDTN", SCHDEDTN, "Schdedtu", "2nd Date: opens the schedule by deadline"},
    {"SCHPERTN", SCHPERTN, "Schpertu", "Person: opens the schedule by person"},
    {"SCHACTTN", SCHACTTN, "Schacttu", "Task: opens the schedule by task"},
    {"SCHUPN",   SCHUPN,   "Schtu",    "Update Schedule: the past 90 days by first date"},
    {"SCHTUN",   SCHTUN,   "Schcontu", "Schedule: the contact's schedule from the contact menu"},
    {"SCHFN",    SCHFN,    "",         "opens the item form that fits the code type"},
    {"SCHF",     SCHF,     "SCHF",     "schedule item form over the detail panel"},
    {"SCH1F",    SCH1F,    "SCH1F",    "one-line schedule item form over the row"},
    {"SCH_MEMO", SCH_MEMO, "",         "schedule item notes in the memo editor"},
    {"SCHMEMN",  SCHMEMN,  "",         "Schedule Notes: the item's notes"},
    {"SCHHIST",  SCHHIST,  "",         "history key (Ctrl-H): completes the item or makes it pending"},
    {"SCHMK",    SCHMK,    "",         "mark key (Ctrl-M): flags or unflags the item"},
    {"SCHFLTMK", SCHFLTMK, "",         "Flag Schedule Items: flags the items the filter accepts"},
    {"SCHFLTUM", SCHFLTUM, "",         "Unflag: unflags the flagged items the filter accepts"},
    {"SCHUMK",   SCHUMK,   "",         "Unflag All Schedule Items"},
    {"SCHDELP",  SCHDELP,  "",         "Delete: deletes every flagged schedule item"},
    {"SCHPT",    SCHPT,    "",         "batch over the tagged schedule items"},
    {"SCHFLGN",  SCHFLGN,  "",         "Flag: flags the tagged items"},
    {"SCHFLPN",  SCHFLPN,  "",         "Reverse Flags: inverts the tagged items' flags"},
    {"SCHCLRN",  SCHCLRN,  "",         "Clear Flags: unflags the tagged items"},
    {"SCHDAYN",  SCHDAYN,  "",         "Update Scheduled Date: moves the tagged items to a day"},
    {"SCHHISN",  SCHHISN,  "",         "Add to History File: the tagged items become history"},
    {"SCHDELN",  SCHDELN,  "",         "Delete: deletes the tagged items"},
    {"SCHREPRP", SCHREPRP, "",         "Repeat Items: every contact's periodic templates"},
    {"SCHREPTR", SCHREPTR, "",         "Schedule Repeat Items: the contact's periodic templates"},
    {"SCHPATU",  SCHPATU,  "SCHPATU",  "the steps of an action plan, from its code's form"},
    {"SCHPF",    SCHPF,    "SCHPF",    "one-line form of an action plan's step"},
    {"ACTPN",    ACTPN,    "",         "Apply Action Plan: one contact or every flagged one"},
    {"CONACTPN", CONACTPN, "",         "Add Action Plan: the contact menu's contact"},
    {"ACTP",     ACTP,     "",         "applies a plan to one contact or the flagged ones"},
    {"SCHADD",   SCHADD,   "",         "Apply Action Plan: a plan for the schedule item's contact"},
    {"SCHADDP",  SCHADDP,  "",         "applies the chosen plan to the current contact"},
}};
// clang-format on

}  // namespace

// Hands the registry the table above, which has static storage and so lasts as long as the
// program. The first column is the name a procedure is called by: SCHFN reaches the plan step form
// through "SCHPF", and the tables reach SCHFN the same way, so renaming a row means changing the
// strings in those calls as well. The array's size is written out: with a row added and 39 left as
// it is, the code does not compile, while with a row removed it does, leaving an empty entry at
// the end. Change the number together with the rows.
ui::ProcedureTable scheduler_procedures() { return kProcedures; }

}  // namespace scheduler
