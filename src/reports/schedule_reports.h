// The schedule reports: the whole schedule by date or deadline, the schedule of contacts, the
// tagged items, and the schedule profile.
#pragma once

// Every item by first date (SCHLIST) or by deadline (SCHDEDR), grouped by that date with a total
// per date and for the report. Asks "Print History" (yes: history items only; no: all but history)
// and "Print Marked Activities Only"; action-plan steps are never printed, nor (SCHDEDR) items
// without a deadline.
void SCHLIST();
void SCHDEDR();

// The items of the contact in CON's buffer, after "Print Flagged Items Only" and "Include History
// Items".
void SCHCONR();
// The items of the tag set in the list's order. From the contact action menu the tag set holds
// contacts: the items of each tagged contact (a page each, under its name), or of the contact in
// the buffer when none is tagged. The tag set is sorted back and emptied afterwards.
void SCHCONTR();
// The tagged items in the list's order, each with its contact's name and telephones.
void SCHCONRB();

// Counts of items by status, person and task for the four combinations of contact flag and item
// flag, after a report title and the destination.
void SCHPROR();
