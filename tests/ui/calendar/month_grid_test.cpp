// The month grid: which cell holds which day, and where the cells lie in the calendar window.
#include "ui/calendar/month_grid.h"

#include <gtest/gtest.h>

namespace {

// Checks the grid's arithmetic against months worked out by hand, then its edges: months and days
// it refuses, and the window position of its cells. Cells count from 1 along the week rows, and 0
// stands for "no such day or cell" in both directions. first_weekday counts from Sunday as 0, so
// it is also the number of blank cells before the 1st.
struct GridCase {
  const char* name;
  int month, year;
  int first_weekday, days, weeks;
};

class MonthGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(MonthGridTest, DayDStandsInCellOfFirstWeekdayPlusD) {
  const GridCase& c = GetParam();
  const calendar::MonthGrid grid = calendar::month_grid(c.month, c.year);
  EXPECT_EQ(grid.first_weekday, c.first_weekday);
  EXPECT_EQ(grid.days, c.days);
  // Blanks and days together fill the rows: August 2026 has 6 + 31 = 37 cells, which needs six
  // weeks.
  EXPECT_EQ(grid.weeks_used(), c.weeks);
  for (int cell = 1; cell <= calendar::kCells; ++cell) {
    // For January 2026, cell 5 gives 5 - 4 = day 1 and cell 35 gives day 31; cells 4 and 36 give 0
    // and 32, both blank.
    const int day = cell - c.first_weekday;
    const int expected = day >= 1 && day <= c.days ? day : 0;
    EXPECT_EQ(grid.day_in(cell), expected) << "cell " << cell;
    // A blank cell has no day to map back from, so the inverse is checked for real days.
    if (expected) {
      EXPECT_EQ(grid.cell_of(expected), cell);
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Months, MonthGridTest, ::testing::Values(
    GridCase{"January2026StartsThursday",     1, 2026, 4, 31, 5},
    GridCase{"August2026StartsSaturday",      8, 2026, 6, 31, 6},
    GridCase{"February2015FillsFourRows",     2, 2015, 0, 28, 4},
    GridCase{"February2024IsLeap",            2, 2024, 4, 29, 5},
    GridCase{"February1900IsNoLeapYear",      2, 1900, 4, 28, 5},
    GridCase{"December2099IsTheLastMonth",   12, 2099, 2, 31, 5}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MonthGrid, MonthsOutsideTheCalendarAreEmpty) {
  // The list's type is deduced from the first element, so that one must name std::pair. The years
  // lie just outside 1801 to 2099.
  for (auto [month, year] : {std::pair{12, 1800}, {1, 2100}, {0, 2026}, {13, 2026}}) {
    const calendar::MonthGrid grid = calendar::month_grid(month, year);
    EXPECT_EQ(grid.days, 0) << month << "/" << year;
    EXPECT_EQ(grid.weeks_used(), 0);
    EXPECT_EQ(grid.cell_of(1), 0);
  }
}

TEST(MonthGrid, DaysOutsideTheMonthHaveNoCell) {
  // This month has 28 days and starts on a Sunday, so day 29 would land in cell 29, a real cell;
  // the month's length has to rule it out.
  const calendar::MonthGrid grid = calendar::month_grid(2, 2026);
  EXPECT_EQ(grid.cell_of(0), 0);
  EXPECT_EQ(grid.cell_of(29), 0);
  EXPECT_EQ(grid.day_in(0), 0);
  EXPECT_EQ(grid.day_in(43), 0);
}

TEST(MonthGrid, CellsLieInThreeColumnStepsFromRowFiveColumnFive) {
  // Cell 8 starts the second week: back to column 5, one row down. Cell 42 is in the sixth row,
  // seventh column: 5 + 5 = 10 and 5 + 6 * 3 = 23.
  EXPECT_EQ(calendar::cell_position(1), (rt::Position{5, 5}));
  EXPECT_EQ(calendar::cell_position(7), (rt::Position{5, 23}));
  EXPECT_EQ(calendar::cell_position(8), (rt::Position{6, 5}));
  EXPECT_EQ(calendar::cell_position(42), (rt::Position{10, 23}));
}

}  // namespace
