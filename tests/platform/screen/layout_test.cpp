// Window placement and repeat group positions.
#include "platform/screen/layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rt {

// Google Test finds this by argument-dependent lookup when a comparison of positions fails. It
// therefore stands in rt and not in the unnamed namespace below, which that lookup would not
// search.
std::ostream& operator<<(std::ostream& os, const Position& p) {
  return os << "(row " << p.row << ", col " << p.col << ")";
}

namespace {

struct PlacementCase {
  const char* what;
  PlacementRequest request;
  // Top left corner, counted from 1. A fixed window moved up ends on the row above the one asked
  // for (20 - 13 = 7), but one moved left ends on the column itself (75 - 25 + 1 = 51). Centring
  // 20 rows in 25 gives (25 - 20) / 2 + 1 = 3.
  Position expected;
};

// clang-format off
const PlacementCase kPlacements[] = {
  // what                                          h   w  near  row col fw   top left
  {"fits at its fixed place",                    {13, 25, false,  5, 51, 0}, { 5, 51}},
  {"13 rows at row 20 end on row 19",            {13, 25, false, 20, 10, 0}, { 7, 10}},
  {"20 rows at row 15: no room above, centred",  {20, 25, false, 15, 10, 0}, { 3, 10}},
  {"ends exactly on row 25",                     { 6, 10, false, 20,  1, 0}, {20,  1}},
  {"25 columns at column 75 end at column 75",   { 5, 25, false,  1, 75, 0}, { 1, 51}},
  {"60 columns at column 40: centred",           { 5, 60, false,  1, 40, 0}, { 1, 11}},
  {"ends exactly on column 80",                  { 5, 30, false,  1, 51, 0}, { 1, 51}},
  {"fixed column held within the display",       { 5, 10, false,  1, 95, 0}, { 1, 71}},
  {"larger than the display",                    {30, 90, false,  9,  9, 0}, { 1,  1}},
  {"near: below the cursor, right of the field", { 5, 20, true,  10, 10, 8}, {11, 18}},
  {"near: no room below, ends above the cursor", { 8, 20, true,  20, 10, 8}, {12, 18}},
  {"near: no room right, ends at the cursor",    { 5, 30, true,  10, 60, 8}, {11, 31}},
  {"near: neither above nor below, centred",     {15, 20, true,  12, 10, 8}, { 6, 18}},
  {"near: neither right nor left, centred",      { 5, 40, true,  10, 30, 20}, {11, 21}},
};
// clang-format on

TEST(PlaceWindow, Table) {
  for (const PlacementCase& c : kPlacements) {
    // A failed row does not end the loop, so its description is needed to tell which one it was.
    EXPECT_EQ(place_window(c.request), c.expected) << c.what;
  }
}

TEST(RepeatOffset, FillsTheFirstColumnBeforeTheNext) {
  // Ten elements down, two blocks across, rows 1 apart and blocks 40 apart. Offsets count from 0,
  // so element 1 adds nothing.
  const RepeatShape shape{10, 2, 1, 40};
  EXPECT_EQ(repeat_offset(shape, 1), (Position{0, 0}));
  EXPECT_EQ(repeat_offset(shape, 10), (Position{9, 0}));
  EXPECT_EQ(repeat_offset(shape, 11), (Position{0, 40}));
  EXPECT_EQ(repeat_offset(shape, 20), (Position{9, 40}));
}

TEST(RepeatOffset, ElementOutsideTheGroupCountsAsOne) {
  const RepeatShape shape{3, 2, 2, 20};
  // Counted from 0 this is element 4: second block, second row, hence 1 * 2 rows and 1 * 20
  // columns.
  EXPECT_EQ(repeat_offset(shape, 5), (Position{2, 20}));  // rows step by 2
  // The group holds 3 * 2 = 6 elements, so 0 and 7 are the nearest numbers outside it.
  for (int outside : {0, -4, 7, 100}) EXPECT_EQ(repeat_offset(shape, outside), (Position{0, 0}));
}

}  // namespace
}  // namespace rt
