// The start-up procedure and the procedures that frame the whole run.
#pragma once

#include <string>

// Prepares the run (help file, memory kind, globals, colours, action messages, key aliases, the
// wait for held records, the file manager, the report work file and the default printer), then
// shows the main menu until the user confirms the exit, and ends through PROGEXIT.
void PC();

// Opens the base window (rows 22 to 25, keeping what lies beneath) and calls MAIN.
void CALLBASE();

// Ends the program's use of its files: closes the base window, lets the file manager close every
// file still open, deletes the report work file and ends a pending print job.
void PROGEXIT();

// The report work file name that start-up draws: "RP3" + a number 1000..9999 + ".TMP", drawn again
// while a file of that name can be opened (or fails for a reason other than FILE NOT FOUND).
std::string draw_work_file_name();
