// ZIPF: the form of one zip code: the code, its city, state and country.
#pragma once

// A file form on the zip code file (ui/form/form.h). The zip code is required and kept in upper
// case; a zip code that another record has already is refused with the status message "This key
// already exists" and the form stays open at the zip code. In a new zip code's zip code field
// Ctrl-L loads a postal code list (ZIPIMPF), as in the list.
void ZIPF();
