// The month calendar's grid of days and the window positions of its cells.
#include "ui/calendar/month_grid.h"

#include "platform/value/date.h"

namespace calendar {

namespace {
// Places each day of a month by adding the weekday of the 1st, and turns cell numbers into window
// rows and columns.
constexpr int kFirstWeekRow = 5;
constexpr int kSundayColumn = 5;
constexpr int kColumnStep = 3;
}  // namespace

int MonthGrid::cell_of(int day) const {
  if (day < 1 || day > days) return 0;
  return first_weekday + day;
}

int MonthGrid::day_in(int cell) const {
  if (cell < 1 || cell > kCells) return 0;
  return day_at[cell - 1];
}

int MonthGrid::weeks_used() const { return days > 0 ? week_of(cell_of(days)) : 0; }

MonthGrid month_grid(int month, int year) {
  MonthGrid grid;
  grid.month = month;
  grid.year = year;
  const int32_t first = rt::date(1, month, year);
  if (month < 1 || month > 12 || first == rt::kNoDate) {
    // The default is 31, and the calendar's add_months recognises a refused month by 0.
    grid.days = 0;
    return grid;
  }
  grid.first_weekday = rt::weekday_of(first);
  grid.days = rt::days_in_month(month, year);
  // The highest cell reached is 6 + 31 = 37, inside the 42.
  for (int day = 1; day <= grid.days; ++day) grid.day_at[grid.cell_of(day) - 1] = day;
  return grid;
}

rt::Position cell_position(int cell) {
  // Cell 10 is week 2, weekday column 2: row 6, column 11.
  return {kFirstWeekRow + week_of(cell) - 1, kSundayColumn + kColumnStep * weekday_column(cell)};
}

}  // namespace calendar
