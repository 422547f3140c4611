// SCHADD and SCHADDP: an action plan applied from the schedule tables' action menus to the
// current contact.
#pragma once

// Does nothing when the code type is A (the tables opened from the scheduler menu). Otherwise
// lets the user choose a plan in the code list of type L, the code type as it was afterwards; an
// exit key there ends it, a chosen plan runs SCHADDP.
void SCHADD();

// For the plan in COD's buffer: asks "Change Start Date from " with CNT:DATE (Yes: CHG_DATE; Esc
// or an exit key there ends it), then copies every step whole, notes included, into a new item
// of the contact in CON's buffer: SCH:PLAN blank, the dates counted from CNT:DATE and bit 128
// off; the status letter (blank stays blank), times and marks as the step has them. Nothing
// happens without a current contact (CON:NUMBER 0).
void SCHADDP();
