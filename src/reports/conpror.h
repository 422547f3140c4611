// CONPROR: the contact profile report, "Contact Profile" on the report menu.
#pragma once

// Asks a report title and the destination, then counts every code of every contact by category,
// flagged and not flagged, and prints the counts with each code's description and its share of
// the category's flagged and not-flagged totals. No code at all: "No Profile Entries Found".
void CONPROR();
