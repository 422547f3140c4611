// Where things go on the 25 x 80 display: the placement of a window and the positions of the
// elements of a repeat group. Rows and columns are 1-based.
#pragma once

namespace rt {

struct Position {
  int row = 1;
  int col = 1;
  bool operator==(const Position&) const = default;
};

// A window of `height` x `width` wanted either at a fixed top-left cell or near the current field.
struct PlacementRequest {
  int height = 1;
  int width = 1;
  bool near_field = false;
  int row = 1;          // fixed: the wanted top row; near: the cursor row
  int col = 1;          // fixed: the wanted left column; near: the cursor column
  int field_width = 0;  // near: width of the current field (the window starts right of it)
};

// Top-left cell of the window. Vertically: the fixed row when the window fits below it, or (near
// the field) the row below the cursor when it fits there; else ending on the row above the wanted
// row when it fits above it; else centred. Horizontally: the fixed column (held within 1..80) when
// the window fits to its right, or (near) just right of the field when it fits; else ending at
// the wanted column when that column is at least the width; else centred. A window larger than
// the display is placed at row or column 1.
Position place_window(const PlacementRequest& request);

// The shape of a repeat group: `down` rows by `across` columns of elements.
struct RepeatShape {
  int down = 1;
  int across = 1;
  int row_step = 1;
  int col_step = 0;
  int count() const { return down * across; }
};

// Offset of element `element` (1-based) from the group's first element. Elements fill the first
// column of blocks top to bottom before the next; an element outside 1..count() counts as 1.
Position repeat_offset(const RepeatShape& shape, int element);

}  // namespace rt
