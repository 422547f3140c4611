// SCHHIST, the history key (Ctrl-H) of the schedule tables, and SCHMK, the mark key (Ctrl-M).
#pragma once

// On the item in the schedule buffer (the row under the bar):
//   - status H: nothing changes;
//   - status P, or any other status without a deadline: bit 64 set, status H;
//   - any other status with a deadline: asks "Change to Pending"; Yes gives status P with bit 32
//     set, No history as above, and Esc (or Ctrl-Esc) changes nothing.
// Bits are set, never added. The item is read again under a hold before it is written.
void SCHHIST();

// Inverts SCH:NFLAG of the item in the buffer and rewrites it.
void SCHMK();
