// CODF: the one-line form of a code (its code and description) over the code list's row.
#pragma once

// Works on COD's record buffer and ctx::REQUEST like every file form (ui/form/form.h):
//   - a new code takes the type and category of the code context (contacts/code_context.h);
//   - the code may not be blank (the code list, ordered by code, leaves blank codes out);
//   - a code whose type, category and code another record has already is refused with the
//     status message "This key already exists";
//   - the code of an existing action plan (type L) cannot be changed: the form starts in the
//     description, and the old code returns to the code field;
//   - a new label layout (type E) starts with "06 00 00 01 01 96 00", and its description must
//     pass CODLABED;
//   - deleting an action plan first deletes its steps (the schedule records whose plan is the
//     code); when a step cannot be deleted the plan is kept and the user is told;
//   - after an existing action plan is saved, its step list SCHPATU opens (by name).
void CODF();
