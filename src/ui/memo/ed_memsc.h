// ED_MEMSC: editing a memo (a document's text, a contact's or a schedule item's notes) in the
// memo editor on top of its form, with the hot keys around it: the spelling check everywhere,
// the merge-variable menu and the print menu in documents (MEM_HOT).
#pragma once

#include <cstdint>
#include <string>

#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "ui/memo/memo_block.h"

namespace ui::memo {

// The editor settings a form sets before calling ED_MEMSC.
struct EditorSettings {
  // The first text cell less one row and one column: a window whose first text cell is the
  // inside of a box at (r, c) has window_row r and window_col c.
  int window_row = 0, window_col = 0;
  int window_rows = 14, window_width = 72;
  std::string context;  // "NTC" documents, "CON" contact notes, "SCH" schedule notes
  int foreground = 7, background = 1;
};
EditorSettings& editor_settings();

// The one parameter block and work area of the program's edits (MEM_HOT reads the block).
MemoBlock& memo_block();
MemoWork& memo_work();

// The status-line hints of the two kinds of context.
inline constexpr char kDocumentKeys[] = "F1=Help  F3=Merge  F4=Spelling  Print ";
inline constexpr char kNotesKeys[] = "F1=Help  F4=Spelling";

// The error window: "** Error **" over `text` centred in 40 columns, until a key.
void memo_error_window(const std::string& text);

// The body of a notes form: `screen` opened and shown, `memo` edited with ED_MEMSC in the
// `context` ("CON", "SCH") with its text cells inside the box at row 4, column 3 of the screen,
// the screen closed again. The request code is 0 afterwards.
void edit_notes(const rt::ScreenDesc& screen, const char* context, std::string& memo, int32_t size,
                rt::File& file);

}  // namespace ui::memo

// Edits `memo` (of at most `size` bytes: 11448 or 3816) in the editor window of the settings.
// Returns at once when the key that brought the caller here was Ctrl-Enter (a form completing).
// The memo is replaced by the edited text only when the user keeps it (a text left all blank
// becomes an empty memo); a run-time error pending when the editor ends is shown in the error
// window and leaves the memo as it was. F4 runs the spelling check on the text being edited;
// `file` is the memo's file, whose record is read again afterwards when the request is a change
// (the files were given up while the checker ran).
void ED_MEMSC(std::string& memo, int32_t size, rt::File& file);

// The hot key in the block's exit key code, in the document context only (compared in upper
// case): 148 calls the print menu NTCRM, 61 the merge-variable menu VARM (which leaves
// "{" + name + "}" in the block's insert text). The group filter and the request code are kept
// and given back. In another context it does nothing.
void MEM_HOT();
