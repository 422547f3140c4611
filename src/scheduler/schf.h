// The schedule item forms: SCHFN chooses one, SCHF over the tables' detail panel, SCH1F over the
// row of the contact's schedule; SCH_MEMO and SCHMEMN the item's notes.
#pragma once

// SCHF when the code type is neither 'L' nor '1'; SCH1F for '1'; the plan-step form SCHPF (by
// name) for 'L'.
void SCHFN();

// Both forms work on the schedule buffer and ctx::REQUEST as every file form does. A new item
// belongs to the contact the buffer names (CON:NUMBER when none) and is dated today. The status
// field opens the type menu, whose choice sets the status and the type bits (choose_type); the
// first date is required; a time clears the time code and skips it; a task or person code is
// checked in the codes of type A or P. Dates and times that do not exist are refused in their
// field.
void SCHF();
void SCH1F();

// The notes form over the item in SCH's buffer: edits SCH::MEMO in the memo editor and writes
// nothing (request 3 ends it at once). The request code is 0 afterwards.
void SCH_MEMO();

// From the schedule item menu, on the current item: the notes form with request 2; when the
// notes were changed and kept, asks "Save Notes" and on Yes rewrites the item as the file holds
// it now. When another station changed the notes meanwhile (or deleted the item), the message
// box says "Changed by another station" and nothing is written. The request code is given back.
void SCHMEMN();
