// The flag runs of the Flagging menu over the whole schedule file, in record order, inside a
// counting window (records read, records changed). Esc, Ctrl-Esc or F7 stop SCHFLTMK, SCHFLTUM
// and SCHUMK after the current item; the items changed stay changed.
#pragma once

// Asks "Flag Related Contacts", then flags every unflagged item that passes SCHFLT; with Yes
// the item's contact (CON:BY_NUMBER) is flagged too when it is not.
void SCHFLTMK();
// Unflags every flagged item that passes SCHFLT.
void SCHFLTUM();
// Unflags every flagged item.
void SCHUMK();
// Asks "Deleted Flagged Scedule Items" and "Proceed With Deletions" (both start on No; No to
// either ends it), then deletes every flagged item. A stop key asks "Quit Deletions"; Yes ends
// the run.
void SCHDELP();
