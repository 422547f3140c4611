// What a schedule item's status letter and type bits mean, the scheduler's globals, and the
// rewrite of the item under the bar that the keys and batches share.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/value/variables.h"

namespace scheduler {

// Bits of SCH:FLAGS.
inline constexpr int64_t kWeeklyBit = 1;
inline constexpr int64_t kMonthlyBit = 2;
inline constexpr int64_t kQuarterlyBit = 4;
inline constexpr int64_t kAnnualBit = 8;
inline constexpr int64_t kPendingBit = 32;
inline constexpr int64_t kHistoryBit = 64;
inline constexpr int64_t kPlanStepBit = 128;
inline constexpr int64_t kDayOfMonthBit = 256;
// The recurrence bits the type menu clears before it sets the chosen one.
inline constexpr int64_t kRecurrenceMask =
    kWeeklyBit | kMonthlyBit | kQuarterlyBit | kAnnualBit | kDayOfMonthBit;
// Periodic templates as the tables and the filter test see them (a DOM item is not among them).
inline constexpr int64_t kTemplateMask = kWeeklyBit | kMonthlyBit | kQuarterlyBit | kAnnualBit;

// The type menu's choice for the item in the buffer: the recurrence bits are cleared and the
// bit of `letter` set ('H' 64; 'A' 8, 'Q' 4, 'M' 2, 'W' 1, 'D' 256; '-' and 'P' none), never
// added; SCH:FLAG becomes the letter, or blank for '-'.
void choose_type(char letter);

// For the item in the buffer.
bool is_template();   // a weekly, monthly, quarterly or annual bit
bool is_plan_step();  // SCH:PLAN not blank
bool is_history();    // bit 64
char status();        // SCH:FLAG in upper case, ' ' when blank

// Puts the item into history: bit 64 set, status 'H'.
void to_history();

// The batch operation code SCHPT carries out (8 flag, 4 reverse, 2 clear, 256 date, 128
// history, 32 delete).
extern int32_t BATCH_OP;

// The result of rewrite_current().
enum class Rewrite { kWritten, kUnchanged, kGone, kHeld };

// Holds the item whose pointer is current in the schedule file, reads it again (another station
// may have changed it) and runs `change` on the buffer; when `change` returns true the item is
// written. A held item beeps and shows the store's message; an item deleted meanwhile is passed
// over; any other failure is a file error (fatal stop). The hold is given up before it returns.
Rewrite rewrite_current(const std::function<bool()>& change);

}  // namespace scheduler
