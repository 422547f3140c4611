// SCHFLT: the schedule filter test.
#pragma once

// True when the item in the schedule buffer passes the current filter (the filter file's record
// buffer). The tests run in order and the first that fails gives false; text compares ignore
// case:
//   1. FLT:FLAGGED 'Y' wants SCH:NFLAG set, 'N' clear;
//   2. an action-plan step (SCH:PLAN not blank) fails;
//   3-4. FLT:PERSON and FLT:ACTION, when not blank, must equal the item's;
//   5-6. FLT:DATE1 / FLT:DATE2, when set: the first date not before / not after them; with
//        FLT:SFLAG 'N' only month and day are compared;
//   7. FLT:SFLAG 'R' returns at once: true for a weekly, monthly, quarterly or annual template,
//      false for any other item; 'H' wants status H; 'P' status P or blank;
//   8. FLT:NFLAG 'D', 'B' or 'L': the item's document must exist in the documents file (which
//      the caller has checked out); 'L' wants one that prints the address, 'D' one that does not;
//   9. FLT:COMFILT, clipped, must occur in SCH:COMMENT;
//   10. FLT:MEMFILT, clipped, must occur in the item's notes.
// Reads the buffers (and the documents file); changes nothing in the files.
bool SCHFLT();
