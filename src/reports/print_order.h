// The "Order to Print" menu of the label and envelope runs, and reading the contacts in that order.
#pragma once

namespace reports {

// Asks the order ("Last Name", "Company Name", "Zip Code"), clears the contact buffer and
// positions the contacts file before the first contact in that order; the caller reads forward
// with next_in_order(). Returns false, the file not positioned, when the user left with
// Esc or Ctrl-Esc (the last key code says which).
bool ask_print_order();

enum class PrintOrder { kLastName, kCompany, kZip };

// Positions the contacts file at the start of `order`.
void start_order(PrintOrder order);
// What a false next_in_order() leaves: no error (the runs that print), or the error of the read
// that ended the order, 33 at its end and any other code for a read that failed (the export, which
// must tell a damaged file from its end).
enum class ReadErrors { kCleared, kKept };

// Reads the next contact in the order started last into CON's buffer; false at the end. The zip
// key leaves out the contacts with a blank zip code, so that order gives those first (in record
// order), then the others by zip code: no contact is missing from the run.
bool next_in_order(ReadErrors errors = ReadErrors::kCleared);

}  // namespace reports
