// The menus of the menu tree below the main menu, each called by its name.
#pragma once

void SCHM();     // Scheduler
void NTCM();     // Processor
void CONRPTM();  // the contact listings of the flag menu
void RPTM();     // Reporter, with the documents and their Destination window
void FILM();     // Files
void SETUPN();   // Begin: opens SETUP
void SETUP();    // Begin
void FLGM();     // Flagging
void EXPM();     // Export/Import
void FLTM();     // the contact filter menu (Ctrl-F on the contact tables)
void FLTSM();    // the schedule filter menu of the contact's schedule table
void FLTSM2_();  // the schedule filter menu of the other schedule tables
void CONTM();    // the contact action menu (Ctrl-A)
void SCHTM();    // the schedule item menu (Ctrl-A)
void SCHTM2_();  // the short schedule item menu
void VARM();     // the merge variables, picked while editing a document
