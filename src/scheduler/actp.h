// ACTP and its entries: an action plan applied to one contact or, in a batch, to every flagged
// contact.
#pragma once

#include <cstdint>

namespace scheduler {

// The single-contact switch: 1 means that ACTP works on one contact and does not ask whether to
// run a batch.
extern uint8_t SINGLE_CONTACT;

}  // namespace scheduler

// The scheduler menu's Apply Action Plan: the switch off, then ACTP.
void ACTPN();
// The contact action menu's Add Action Plan: the switch on, then ACTP for the contact in CON's
// buffer.
void CONACTPN();

// With the switch off, asks "Batch Process Action Plans": Yes runs the batch, No switches it on
// and lets the user choose the contact in CONLU. Then the plan is chosen in the code list of
// type L and "Change Start Date: " with CNT:DATE is asked (Yes: CHG_DATE). Every step of the plan
// becomes an item of the contact, or of each flagged contact (CON:NFLAG) in record order while
// "Records N Number Added M" counts on row 1 from column 41: a cleared record with the contact's
// number, the dates counted from CNT:DATE, the step's task, person, document and comment, its
// status letter (a blank one becomes L) and its flags without bit 128. Esc or an exit key at
// any question or list ends it with nothing created; Esc during the batch stops it after the
// contact under way. A file error is a fatal stop with the error number and text.
void ACTP();
