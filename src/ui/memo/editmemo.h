// EDITMEMO: the memo editor on the screen, over the text of ext::MemoText.
#pragma once

#include <string>

#include "ui/memo/memo_block.h"

namespace ui::memo {

// Edits `buffer` (block.lines lines of block.line_width, blank-padded) in the window the block
// names, with a status line on display row 22, until the user ends the editing or presses one
// of the block's hot keys:
//   - F2 (Ctrl-Enter) keeps the text: exit key 0, keep 1;
//   - Esc asks "Keep changes" when the text was changed (Yes keeps, No drops, Esc on the question
//     goes back to the text); unchanged, it ends with keep 0;
//   - Ctrl-P, F3 and F4 end with exit key 148, 61 or 62 when that code is in a hot-key slot (the
//     other keys of a hot-key slot do nothing); `buffer` holds the text as edited so far.
// Called again for the same edit (the same `work`) it goes on with the cursor, the window's
// position, the undo history and the block it had, takes up changes made to `buffer` meanwhile
// as one change, and first inserts the block's insert text at the cursor (emptying it). Text that
// would be pushed past the last line is refused with a beep.
void EDITMEMO(std::string& buffer, MemoBlock& block, MemoWork& work);

}  // namespace ui::memo
