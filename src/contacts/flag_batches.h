// The filter batches of the flagging menu: flag or unflag every contact that passes the current
// filter, or unflag every contact.
#pragma once

// Each reads every contact in record-number order, counting them in its window ("Records") and
// counting the contacts it changes ("Marked" / "Unmarked"); at the end the window waits for a
// key. A contact another station holds is reported and passed over.
void CONFLTMK();  // "Flag Contacts": flags each unflagged contact that passes CONFILT
void CONFLTUM();  // "Unflag": unflags each flagged contact that passes CONFILT
void CONUNMK();   // "Unflag All": unflags every flagged contact
