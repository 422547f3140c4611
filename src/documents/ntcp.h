// NTCP: the document in the documents record buffer printed as letters.
#pragma once

// With reports::LBL_SINGLE 0 asks the order (last name, company or zip code) and prints a letter
// for every flagged contact, each on new pages and each with the stored text (read again by its
// key: a read that fails is a fatal stop), under the build window; otherwise one letter for the
// contact in the buffer. A letter is its top (letterhead, date, inside address, salutation, as
// the document's print options and the sender's letter style say), the text merged for the
// contact (MRG_DOC), then the closing block. Pages hold NTC:BLINES + 1 lines; a continuation page
// starts with NTC:PLINES blank lines and, with NTC:HEADER "Y", the name, the page number and the
// date. The first page of every letter carries token 24 when it prints the address. With
// NTC:HISTORY "Y" every letter adds a history item to the schedule file. Esc or Ctrl-Esc while
// the letters are built ends the run with nothing routed (KEYEXIT then says so); so does leaving
// the order menu, and choosing not to print a text whose merge would not fit.
void NTCP();

namespace documents {

// NTCP, telling whether the letters were built and handed to the output routing: false when the
// run ended before (broken off, the order menu left, a text too long not printed).
bool print_letters();

}  // namespace documents
