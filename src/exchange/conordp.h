// CONORDP: the "Order to Print" menu of the batches over flagged contacts.
#pragma once

// "Last Name", "Company Name" or "Zip Code" (reports::ask_print_order): clears the CON buffer and
// positions the contacts file at the start of that order, for the caller to read forward with
// reports::next_in_order(), which gives the contacts without a zip code first in the zip order.
// Esc or Ctrl-Esc leave without positioning; the caller tests KEYEXIT.
void CONORDP();
