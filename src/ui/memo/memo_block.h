// The memo editor's parameter block and work area: what ED_MEMSC hands to EDITMEMO and reads
// back. Field order as the editor takes them; the numbers are 16 bits unless the type says more.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ext/memo/memo_text.h"
#include "platform/value/variables.h"

namespace ui::memo {

// The editor's key numbering of the hot keys: F3 and F4 as the PC keyboard's scan codes, and
// the print key, which the editor reports for Ctrl-P.
inline constexpr int16_t kPrintKey = 148, kMergeKey = 61, kSpellKey = 62;

struct MemoBlock {
  int32_t text_size = 0;  // 11448 or 3816
  int16_t lines = 0;      // text size / line width
  int16_t line_width = 72;
  // Top-left corner of the editing area: the first text cell is (window_row + 1, window_col + 1).
  int16_t window_row = 0, window_col = 0, window_rows = 14, window_width = 72;
  int16_t foreground = 7, background = 1;  // the text: light grey on blue
  // The status line (white on cyan) and a marked block (blue on light grey), foreground and
  // background each; the last four are spare.
  std::array<int16_t, 8> colours{15, 3, 1, 7, 0, 0, 0, 0};
  // The editor's keys are its own table (editmemo.cpp); these slots stay 0.
  std::array<int16_t, 17> command_keys{};
  // The hot keys that end the editor with their code; 0 is an empty slot.
  std::array<int16_t, 5> hot_keys{kPrintKey, kMergeKey, 0, kSpellKey, 0};
  rt::String<8> name{"GET_TXT "};
  int16_t name_number = 20;
  rt::String<50> status;  // the key hint on the status line
  std::array<int16_t, 4> further{0, 1, 0, 0};
  int16_t cursor_line = 1, cursor_col = 1;  // 1-based; kept between the calls of one edit
  int32_t position = 0;                     // the text line shown at the window's top, 0-based
  int16_t exit_key = 0;                     // the hot key that ended the editor, 0 for an end
  rt::String<50> insert_text;               // inserted at the cursor on the next call
  int16_t work_size = 6500, work_further = 0;
  int16_t keep = 0;  // non-zero: the edited text replaces the memo
};

// The work area: the text being edited with its undo history and marked block, kept between the
// calls of one edit. Emptied when an edit starts.
struct MemoWork {
  std::optional<ext::MemoText> text;
};

}  // namespace ui::memo
