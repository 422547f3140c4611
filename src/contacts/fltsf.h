// FLTSF: the criteria of a schedule filter.
#pragma once

// A file form on the filter in the buffer (ctx::REQUEST 2 from the filter form): the flag
// condition, the item type, the date range (Ctrl-C opens the calendar), person and action codes,
// the documents condition and the note and comment search texts, then a pause field where Enter
// saves. The schedule lists apply these criteria; the contact lists never do.
void FLTSF();
