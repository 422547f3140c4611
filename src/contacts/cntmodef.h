// CNTMODEF: the modem settings, a file form on the control record and the ";" option of the
// configuration record.
#pragma once

// Reads the control record (an add when the control file is empty) and the configuration record
// (added when missing) and fills blank settings with their defaults: tone, COM2, "AT&D1",
// "~~~+++~~~ATH0|". After the port, "Add ; suffix to number" sets or clears the option. Once
// the control record is written the option goes into the configuration record, held first: a
// record another station holds is waited for up to 120 seconds; still held, a message says the
// option was not stored (the settings themselves are).
void CNTMODEF();
