// ZIPIMPF: asks for a postal code list and imports it into the zip code file.
#pragma once

// A memory form with one field, the list's file name (a leading "~/" stands for the home
// folder). Completing it imports the list (contacts/zip_import.h), showing below the form how far
// the reading and the adding are; Esc then stops it with nothing added, other keys are dropped.
// The outcome is shown with MESSAGE; a list that cannot be imported keeps the form open for
// another name. ctx::REQUEST is 0 when a list was imported.
void ZIPIMPF();
