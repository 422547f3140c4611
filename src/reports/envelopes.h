// Envelopes: the dialogue for flagged contacts, one envelope for the current contact, and the
// envelope report.
#pragma once

// "Print Batch of Envelopes": one picked contact, every flagged contact in one report, or every
// flagged contact (record order) as a report of its own, each routed and fed separately.
void CONENVRB();
// One envelope for the contact in the buffer.
void CONENVP();
// The envelope report: asks "Use upper case"; for a batch asks the order (ask_print_order) and
// prints every flagged contact in it, else the contact in the buffer. Each envelope starts a page.
void CONENVR();
