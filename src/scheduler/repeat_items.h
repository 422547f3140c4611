// The periodic-activities runs: every periodic template copied into pending items, one for each
// date within a period the user gives on which the template falls.
#pragma once

// Repeat Items: asks the period (CNTDATM), then runs over the whole schedule file in order of
// first date, taking the weekly, monthly, quarterly and annual templates (a template that is
// only same day of month is left alone). Ends with the message "N Schedule Items Have Been
// Added.". A cancelled prompt reads nothing.
void SCHREPRP();
// Schedule Repeat Items: the same for the templates of the contact whose number is in
// SCH:NUMBER when it is called, all five kinds; no closing message.
//
// Both pass over action-plan steps. Each copy is the template with SCH:DATE1 the occurrence,
// SCH:FLAG blank, no recurrence bit and SCH:LASTPER 0; the template keeps everything but
// SCH:LASTPER, which becomes the last date added, so that a second run over the period adds
// nothing. Esc or Ctrl-Esc stops after the current template; the items added stay.
void SCHREPTR();
