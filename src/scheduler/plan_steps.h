// Action plans: a plan's steps read from the schedule file, the items made from them, and the
// plan and start-date questions that ACTP and SCHADDP share.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/value/record.h"

namespace scheduler {

// Copies of schedule records (bytes and notes).
using ScheduleRecords = std::vector<std::unique_ptr<rt::Record>>;

// The steps of plan `plan` (SCH:PLAN equal to it, upper case as the key compares), in SCH:KPLAN
// order: by day offset, negative ones first. A plan without steps gives none. A file error is a
// fatal stop.
ScheduleRecords read_plan_steps(std::string_view plan);

// Makes the step in SCH's buffer an item of `contact` counted from `start`: SCH:NUMBER, SCH:DATE1
// = start + the day offset, SCH:DATE2 = start + the deadline offset (an offset of 0 is no
// deadline: 0), and bit 128 (a plan step) off SCH:FLAGS. Every other field stays.
void date_from_step(int32_t start, int64_t contact);

// Adds SCH's buffer as a new record. A failed add stops the program with the error number, a
// blank and the error text.
void add_item();

// The code list of the action plans (code type L) for choosing one; the code context and the
// request code are as they were afterwards. True with the plan in COD's buffer; false when the
// list was left with an exit key.
bool choose_plan();

// Asks `question` followed by the start date CNT:DATE as @d1 (today when the file set has no
// control record yet); Yes changes it with CHG_DATE. False when the question was left with Esc
// or the calendar with an exit key. CNT:DATE holds the start date afterwards.
bool confirm_start_date(std::string_view question);

}  // namespace scheduler
