// The batch operations of the schedule filter menus over the tag list: SCHPT and the menu
// entries that choose its operation.
#pragma once

// Runs scheduler::BATCH_OP over the tagged schedule items in record order, inside the
// "Processing Batch" window:
//   4 inverts SCH:NFLAG; 8 sets it; 2 clears it; 256 sets SCH:DATE1 to a date chosen first in
//   the calendar (on CNT:DATE, or today when that is 0; a cancelled calendar ends it);
//   128 puts an item without bit 64 into history with SCH:FLAGS = 64 alone; 32 deletes.
// Items deleted meanwhile are passed over, Esc or Ctrl-Esc stops after the current item, and the
// tag list is emptied at the end. Only items that change are rewritten.
void SCHPT();

// "Flag" (8), "Reverse Flags" (4), "Clear Flags" (2), "Update Scheduled Date" (256), "Add to
// History File" (128) and "Delete" (32, after "Delete Tagged Records" is answered Yes).
void SCHFLGN();
void SCHFLPN();
void SCHCLRN();
void SCHDAYN();
void SCHHISN();
void SCHDELN();
