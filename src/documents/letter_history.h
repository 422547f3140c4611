// The schedule items that printed letters leave in the schedule file.
#pragma once

namespace documents {

// The history item of a letter for the contact in CON's buffer: the document code and "-" and
// NTC:REMARKS as its comment, dated the working date, status "H"; with NTC:DEAD1 set also the
// deadline CNT:DATE + NTC:DEAD1 and status "P". A failed write is a fatal stop.
void add_letter_history_item();

// The item NTCRB adds when the user asks for it: the contact, the working date, the document
// (NTC:KNOT) and status "H". A failed write is a fatal stop.
void add_sent_document_item();

// The schedule item in SCH's buffer put into history as the history key does: status "H" and
// the history bit.
void put_item_in_history();

}  // namespace documents
