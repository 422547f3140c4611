// NTCFB: the print options of a document.
#pragma once

// The form of the letter layout of the document in NTC's buffer, always a change (it sets
// ctx::REQUEST to 2): margins and page length, letterhead, address and salutation, closing,
// the second page, the days of the two merge dates, the subject and the history item. A
// document that never had print options (NTC:BLINES 0) gets the defaults first. "Top to Foot"
// takes 10 to 80 lines only. Leaving the form leaves KEYEXIT set.
void NTCFB();

namespace documents {

// The print options a document gets before its first (NTC:BLINES 0), set in NTC's buffer.
void set_print_defaults();

}  // namespace documents
