// CONPT, the tagged-records batch of the contact lists, and the filter menu items that start it.
#pragma once

#include <cstdint>

namespace contacts {

// What CONPT does to each tagged contact; set by the entry that starts it.
enum BatchOperation : uint8_t {
  kClearFlags = 2,    // CONCLRFN
  kReverseFlags = 4,  // CONFLIPN
  kSetFlags = 8,      // CONFLGN
  kDeleteTagged = 32  // CONDELN
};
extern uint8_t BATCH_OPERATION;

}  // namespace contacts

// Applies BATCH_OPERATION to every contact in the tag set, in the order of the list they were
// tagged in (key position). A contact deleted meanwhile is passed over; one held by another
// station is reported and passed over; a key waiting before an entry is taken, and Esc or
// Ctrl-Esc stops the batch. Afterwards the tag set is empty. A delete removes the contact's
// schedule items with it.
void CONPT();

void CONFLGN();   // "Flag": flags every tagged contact
void CONFLIPN();  // "Reverse Flags": inverts the flag of every tagged contact
void CONCLRFN();  // "Clear Flags": clears the flag of every tagged contact
// "Delete": asks "Delete Tagged Records", and on yes deletes every tagged contact with its
// schedule items (left behind, they would belong to the next contact given that number).
void CONDELN();
