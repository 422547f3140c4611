// The benchmarks' files of schedule items (the schedule file's layout and keys) over the million
// contacts, built once under the bench data folder beside the contacts file and kept: 2,000,000
// items of every kind, and a file whose view ranges are full of history.
#pragma once

#include <cstdint>

#include "platform/store/file.h"

namespace bench {

constexpr uint32_t kScheduleItems = 2'000'000;

// The day the items are dated around: the headless screen's today.
int32_t schedule_today();

// SCH::FILE on the file of schedule items (DATA\SCH_BIG), open, built first when it is missing
// or incomplete: two items a contact on average, a tenth of them history (dated in the past
// year), 1% periodic templates, the rest open items from a year back to a year ahead, a quarter
// with a deadline and a third with a time of day. Ends the program with a message when it cannot
// be built.
rt::File& million_schedule();

constexpr uint32_t kHistoryItems = 300'000;
constexpr uint32_t kHistoryOpenItems = 731;

// SCH::FILE on the file of a busy office that keeps what it has done (DATA\SCH_HIS2), built as
// above: 300,000 history items dated in the last 90 days, where the "1st Date" and the Update
// Schedule views start, and one open item a day from a year back to a year ahead; every item has
// a person and a task, a quarter of them a deadline within a month of the first date.
rt::File& history_schedule();

}  // namespace bench
