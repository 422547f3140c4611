// The period prompt of the periodic activities.
#pragma once

// Asks for the period of periodic activities in CNT:DATE1 (from) and CNT:DATE2 (to), starting
// from today and one month later. A from date left empty becomes today; a to date before the
// from date becomes one month after it; Ctrl-C opens the calendar. Reaching the end writes both
// dates into the control record (added when there is none). Cancelled (Esc out of the first
// field, Ctrl-Esc, F7): the buffer's dates are put back, nothing is written, and the last key
// code is an exit key, which the caller tests.
void CNTDATM();
