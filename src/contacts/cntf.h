// CNTF: the names of the ten code categories, kept on the control record.
#pragma once

// A file form on the control file: the first (only) control record is read and changed; when
// the control file is empty the form adds, so that its first save creates the control record.
// On return ctx::REQUEST is 0 when the names were saved; CNT's buffer holds the record.
void CNTF();
