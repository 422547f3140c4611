// The six schedule tables and the scheduler menu's entries that open them.
#pragma once

void SCHTU();     // by first date, within the view range
void SCHDEDTU();  // by deadline
void SCHPERTU();  // by person
void SCHACTTU();  // by task
void SCHDAYTU();  // one day by time of day
void SCHCONTU();  // the schedule of the contact in the contacts buffer

// Menu entries: the code type 'A' ('U' for SCHUPN, the Update Schedule mode) while the table is
// open, blank afterwards.
void SCHTUNS();
void SCHDEDTN();
void SCHPERTN();
void SCHACTTN();
void SCHUPN();
// The contact's schedule from the contact action menu.
void SCHTUN();
