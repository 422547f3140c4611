// Window placement and repeat group positions.
#include "platform/screen/layout.h"

#include <algorithm>

#include "platform/screen/driver.h"

namespace rt {
namespace {

// The first rule on one axis: `start` is where the window would begin (the fixed start, or the
// cell after the cursor or field). Returns 0 when the window does not fit there.
int place_axis(int size, int extent, int start) {
  if (size >= extent) return 1;
  if (start >= 1 && start + size - 1 <= extent) return start;
  return 0;
}

}  // namespace

Position place_window(const PlacementRequest& r) {
  Position p;
  const int h = std::max(1, r.height);
  const int w = std::max(1, r.width);

  const int wanted_row = std::clamp(r.row, 1, kRows);
  const int first_row = r.near_field ? wanted_row + 1 : wanted_row;
  p.row = place_axis(h, kRows, first_row);
  if (p.row == 0) {
    // Fits above the wanted row: end on the row above it.
    p.row = (wanted_row - 1 >= h) ? wanted_row - h : (kRows - h) / 2 + 1;
  }

  const int wanted_col = std::clamp(r.col, 1, kCols);
  const int first_col = r.near_field ? wanted_col + std::max(0, r.field_width) : wanted_col;
  p.col = place_axis(w, kCols, first_col);
  if (p.col == 0) {
    // The wanted column is at least the width: end at the wanted column.
    p.col = (wanted_col >= w) ? wanted_col - w + 1 : (kCols - w) / 2 + 1;
  }
  return p;
}

Position repeat_offset(const RepeatShape& shape, int element) {
  const int down = std::max(1, shape.down);
  if (element < 1 || element > shape.count()) element = 1;
  const int k = element - 1;
  return {shape.row_step * (k % down), shape.col_step * (k / down)};
}

}  // namespace rt
