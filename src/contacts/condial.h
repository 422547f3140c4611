// CONDIAL: the dial form of the current contact (CON::REC): Enter in a telephone field dials it.
#pragma once

// A memory form over copies of the two numbers: the user may change a number before dialling
// it, and the change is not kept. Enter in a blank field passes on without dialling. The form
// stays open for another number; Esc on the first field, Ctrl-Esc or passing the last field
// end it. The modem settings are those of the control record and the ";" option of the
// configuration record.
void CONDIAL();
