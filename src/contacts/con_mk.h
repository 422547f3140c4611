// CON_MK: the hand flag of the contact lists (Ctrl-M).
#pragma once

// Inverts CON:NFLAG of the current contact (the record the contacts file last read: 0 becomes 1,
// anything else 0) and rewrites it. The record is read again by its pointer under a hold first,
// so a change another station made meanwhile is kept. Without a current record nothing happens;
// when the contact was deleted meanwhile, or another station holds it, the user is told and
// nothing is written. On return the buffer holds the contact as stored and no hold remains.
void CON_MK();
