// The contact's notes: the notes form CON_MEMO and the two ways to it, CON_MEMN (the contact
// action menu) and CONMEMN (the schedule item menu).
#pragma once

// The notes form over the contact in CON's buffer: edits CON::MEMO in the memo editor and
// writes nothing (request 3 ends it at once). The request code is 0 afterwards.
void CON_MEMO();

// From the contact action menu, on the contact in the buffer: the notes form with request 2;
// when the notes were changed and kept, asks "Save Notes" and on Yes rewrites the contact.
// CONMEMN does the same for the contact of the schedule item in SCH's buffer.
//
// The rewrite holds the record and reads it again: what another station changed meanwhile in
// the other fields is kept; when it changed the notes too (or deleted the contact), the message
// box says "Changed by another station" and nothing is written.
void CON_MEMN();
void CONMEMN();
