// NTCLU: the list of the documents.
#pragma once

// A browse over the documents by NTC:KNOTICE, locating on the document code, with the form
// NTCF for add, change and delete and Ctrl-C for a copy. With ctx::REQUEST 4 it opens at the
// document in NTC's buffer and Enter returns the chosen one there with ctx::REQUEST 0; leaving
// keeps 4.
void NTCLU();
