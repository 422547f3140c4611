// NTCIMPP: a new document whose text comes from a text file.
#pragma once

// A form adding a document (it sets ctx::REQUEST to 1): its code, subject and the file to load.
// Leaving the file field loads the file as the whole text (DOS_MRG, after the text is emptied, so
// nothing of an earlier document stays). A name that does not exist asks "File not found.
// Reenter" ("Invalid file spec.  Reenter" for a name no file can have): Yes goes back to the
// field, No ends the form adding nothing; so does refusing a file longer than 159 lines. A file
// that cannot be read, or is not text, is told by name and cause, and the field is offered again.
void NTCIMPP();
