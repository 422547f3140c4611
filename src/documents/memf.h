// MEMF: the letter style and the sender's details on the control record.
#pragma once

// The form "Letter Format and Company" / "Information" on the control record (added when the
// control file has none): the letter style (Block, Modified, AMS), the company, address, zip
// code, telephone, fax, complimentary close, signatory and title. The zip code is checked as
// the contact form checks one: blank is taken, a known one shows its place, any other opens the
// zip code list to choose from. Leaving the form leaves KEYEXIT set.
void MEMF();
