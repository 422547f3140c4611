// CONORDP: the "Order to Print" menu of the batches over flagged contacts.
#pragma once

// "Last Name", "Company Name" or "Zip Code": clears the CON buffer to lowest values and positions
// the contacts file at the start of CON:BY_LASTNAME, CON:BY_COMPANY or CON:KZIP, for the caller
// to read forward. Esc or Ctrl-Esc leave without positioning; the caller tests KEYEXIT.
void CONORDP();
