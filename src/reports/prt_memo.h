// PRT_MEMO: the plain print of the current document, and the print menu NTCRM of the document
// editor on top of it.
#pragma once

// Prints the document in the documents record buffer as it is stored in the documents file (read
// again by its code and kind mark, so that changes not yet stored are not printed), without
// merging. The destination is asked first (ASK_ROUTE); the page is built in the report work file
// under a progress bar on rows 23 to 25, where Esc asks "Cancel Report", and then routed. The
// record buffer is given back as it was, with the file positioned on the document again.
void PRT_MEMO();

// The editor's print menu: "Form Only" prints with PRT_MEMO; "Merge" prints the stored document
// as letters (NTCMR, called by name) for the print scope set, so that the text being edited and
// the stored document keep their variables.
void NTCRM();
