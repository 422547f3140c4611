// ASCEXP: "Export to ASCII File" on the export/import menu.
#pragma once

// Asks for the file (FILNAMEF); an existing one is kept only after "File Already Exists -
// Continue" and then appended to or emptied ("Append to existing file"). The file is emptied
// only once the order is chosen (CONORDP): leaving there leaves it as it was. Then every flagged
// contact in that order is written (in code page 437, or UTF-8 when ordyle.conf says EXPORT =
// UTF-8), the counts shown on the top row, and the outcome told.
void ASCEXP();
