// CONLU: the contact picker, for callers that need the user to choose a contact.
#pragma once

// Runs the picker: the contacts by last name in a window near the current field, locating on
// CON:LASTNAME, without a form. Called with ctx::REQUEST 4 it opens on the first contact whose
// last name is not less than CON:LASTNAME in the buffer; Enter returns that contact in the
// contacts record buffer with ctx::REQUEST 0, Esc or Ctrl-Esc returns with 4 unchanged. Ins, Del
// and Enter outside select mode do nothing. An empty file shows the help text "Empty", waits for
// one key and returns.
void CONLU();
