// The month calendar: its window, its grid of days and the keys that move the bar over it.
#include "ui/calendar/popcal.h"

#include <array>
#include <string>

#include "platform/screen/colour.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/date.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/calendar/month_grid.h"

namespace {

using calendar::MonthGrid;

constexpr int kGround = 0x67;
constexpr int kFrame = 0x6E;
constexpr int kTitleWidth = 15;
constexpr int kDayWidth = 2;

// Month names as the title table holds them: ten characters each, comma included.
constexpr std::array<const char*, 12> kMonthEntries = {
    "January,  ", "February, ", "March,    ", "April,    ", "May,      ", "June,     ",
    "July,     ", "August,   ", "September,", "October,  ", "November, ", "December, "};

// The texts the window's display fields show.
struct CalendarTexts {
  rt::String<kTitleWidth> title;
  std::array<rt::String<kDayWidth>, calendar::kCells> days;
};

rt::ScreenDesc calendar_screen(CalendarTexts& texts) {
  rt::ScreenDesc screen{.rows = 25,
                        .cols = 28,
                        .near_field = true,
                        .colour = kGround,
                        .keep_background = true,
                        .help = "POPCAL"};
  // clang-format off
  screen.fields = {
    rt::box(           2,  3, 10, 24, {.line = rt::BoxLine::kBlock, .frame = kFrame,
                                       .fill = kGround, .shadow = true}),
    rt::display_field( 3,  8, "@s15", texts.title),
    rt::text(          4,  5, "Su Mo Tu We Th Fr Sa"),
    rt::pause_field(   3,  4),
  };
  // clang-format on
  for (int cell = 1; cell <= calendar::kCells; ++cell) {
    const rt::Position p = calendar::cell_position(cell);
    screen.fields.push_back(rt::display_field(p.row, p.col, "@s2", texts.days[cell - 1]));
  }
  return screen;
}

// The calendar's state: the month shown and the cell the bar stands on.
class Calendar {
 public:
  explicit Calendar(int32_t start) : start_(start) { go_to(start); }

  int32_t chosen() const { return rt::date(grid_.day_in(cell_), grid_.month, grid_.year); }

  // Shows the month of a day number with the bar on its day; false when it is no valid date.
  bool go_to(int32_t date) {
    if (!rt::valid_date(date)) return false;
    grid_ = calendar::month_grid(rt::month_of(date), rt::year_of(date));
    cell_ = grid_.cell_of(rt::day_of(date));
    return true;
  }
  void back_to_start() { go_to(start_); }

  // Shows the month `months` before or after, the bar in the same cell or on the nearest day of
  // the month when that cell is blank. False (nothing changes) past the calendar's years.
  bool add_months(int months) {
    const int index = grid_.year * 12 + (grid_.month - 1) + months;
    const MonthGrid next = calendar::month_grid(index % 12 + 1, index / 12);
    if (next.days == 0) return false;
    grid_ = next;
    if (grid_.day_in(cell_) == 0)
      cell_ = cell_ < grid_.cell_of(1) ? grid_.cell_of(1) : grid_.cell_of(grid_.days);
    return true;
  }

  // Moves the bar `step` cells (±1 a day, ±7 a week row); refused onto a blank cell.
  bool move(int step) {
    if (grid_.day_in(cell_ + step) == 0) return false;
    cell_ += step;
    return true;
  }
  // Up and Down: a week row within the month; from the first (last) week row to the same weekday
  // in the month before (after).
  bool week_up() {
    return calendar::week_of(cell_) == 1 ? go_to(chosen() - calendar::kWeekdays)
                                         : move(-calendar::kWeekdays);
  }
  bool week_down() {
    return calendar::week_of(cell_) == grid_.weeks_used() ? go_to(chosen() + calendar::kWeekdays)
                                                          : move(calendar::kWeekdays);
  }

  void show(CalendarTexts& texts) const {
    const std::string entry = kMonthEntries[grid_.month - 1];
    texts.title = rt::center(rt::clip(entry) + " " + std::to_string(grid_.year), kTitleWidth);
    for (int cell = 1; cell <= calendar::kCells; ++cell) {
      const int day = grid_.day_in(cell);
      texts.days[cell - 1] = day == 0 ? std::string(kDayWidth, ' ') : rt::format(day, "@n2");
    }
    rt::display();
    const rt::Position origin = rt::screen_origin();
    const rt::Position p = calendar::cell_position(cell_);
    rt::colour_area(origin.row + p.row - 1, origin.col + p.col - 1, 1, kDayWidth,
                    rt::reverse_attr(kGround));
  }

 private:
  int32_t start_;
  MonthGrid grid_;
  int cell_ = 1;
};

enum class Outcome { kGoOn, kChosen, kCancelled };

// The keys that move the bar; each action returns false when the move is refused.
struct Move {
  int key;
  bool (*action)(Calendar&);
};
// clang-format off
constexpr Move kMoves[] = {
  {rt::key::kLeft,     [](Calendar& c) { return c.move(-1); }},
  {rt::key::kRight,    [](Calendar& c) { return c.move(1); }},
  {rt::key::kUp,       [](Calendar& c) { return c.week_up(); }},
  {rt::key::kDown,     [](Calendar& c) { return c.week_down(); }},
  {rt::key::kPgUp,     [](Calendar& c) { return c.add_months(-1); }},
  {rt::key::kPgDn,     [](Calendar& c) { return c.add_months(1); }},
  {rt::key::kCtrlPgUp, [](Calendar& c) { return c.add_months(-12); }},
  {rt::key::kCtrlPgDn, [](Calendar& c) { return c.add_months(12); }},
  {rt::key::kCtrlHome, [](Calendar& c) { c.back_to_start(); return true; }},
};
// clang-format on

// What a key does: Enter chooses, the exit keys cancel, the moves move; other keys do nothing.
Outcome act(Calendar& cal, int key) {
  if (key == rt::key::kEnter) return Outcome::kChosen;
  if (key == rt::key::kEsc || key == rt::key::kCtrlEsc || key == rt::key::f(7))
    return Outcome::kCancelled;
  for (const Move& m : kMoves)
    if (m.key == key && !m.action(cal)) rt::beep();
  return Outcome::kGoOn;
}

}  // namespace

int32_t POPCAL(int32_t date) {
  const int32_t start = rt::valid_date(date) ? date : rt::today();
  Calendar cal(start);
  CalendarTexts texts;
  rt::open_screen(calendar_screen(texts));
  rt::hide_cursor();
  Outcome outcome = Outcome::kGoOn;
  while (outcome == Outcome::kGoOn) {
    cal.show(texts);
    rt::accept();
    outcome = act(cal, rt::last_key());
  }
  rt::close_screen();
  return outcome == Outcome::kChosen ? cal.chosen() : 0;
}
