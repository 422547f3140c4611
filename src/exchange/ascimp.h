// ASCIMP: "Import from ASCII File" on the export/import menu.
#pragma once

// Asks for the file (FILNAMEF); a name that is not there asks "File Not Found - Continue",
// whose Yes asks for the name again. Then every line of the file becomes a new, flagged contact
// (exchange/ascii_import.h), the counts shown on the top row, and the outcome told.
void ASCIMP();
