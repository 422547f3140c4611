// The month calendar's grid: which day of a month stands in which of the 6 x 7 cells, and where
// each cell lies in the calendar window.
#pragma once

#include <array>

#include "platform/screen/layout.h"

namespace calendar {

inline constexpr int kWeeks = 6;
inline constexpr int kWeekdays = 7;
inline constexpr int kCells = kWeeks * kWeekdays;

// One month laid out Sunday to Saturday over six week rows. Cells are numbered 1..42, seven to a
// row; day d of the month stands in cell first_weekday + d. Cells of other months hold 0.
struct MonthGrid {
  int month = 1;
  int year = 1801;
  int first_weekday = 0;             // weekday of the 1st: 0 Sunday .. 6 Saturday
  int days = 31;                     // days in the month
  std::array<int, kCells> day_at{};  // day_at[cell - 1]: the day in the cell, 0 when blank

  // The cell of day `day` (1..days); 0 for a day outside the month.
  int cell_of(int day) const;
  // The day in cell `cell`; 0 for a blank cell or a number outside 1..42.
  int day_in(int cell) const;
  // The number of week rows holding days of the month (4 to 6).
  int weeks_used() const;
};

// The grid of `month` (1..12) of `year` (1801..2099). Other months or years give an empty grid
// (every cell blank, days 0).
MonthGrid month_grid(int month, int year);

// The week row (1..6) and weekday column (0..6) of a cell.
inline int week_of(int cell) { return (cell - 1) / kWeekdays + 1; }
inline int weekday_column(int cell) { return (cell - 1) % kWeekdays; }
// Where cell `cell` shows its day (@n2) in the calendar window: row 5 for the first week, column
// 5 for Sunday, each weekday three columns to the right of the one before.
rt::Position cell_position(int cell);

}  // namespace calendar
