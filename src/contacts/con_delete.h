// Deleting a contact: its schedule items go with it, and the deletion protection keeps a
// protected contact for one more delete.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form/form.h"

namespace contacts {

// Flag bits of CON::FLAGS: a contact with both set survives one delete, which clears the second.
inline constexpr int32_t kProtectedFlag = 128;
inline constexpr int32_t kProtectionArmedFlag = 256;

// True when the contact in CON::REC has both protection bits set.
bool deletion_protected();

// The message box text for a contact the protection kept: "Cannot delete: " + last name (clipped)
// + ": " + company (clipped).
std::string cannot_delete_text();

// Deletes every schedule item whose SCH::NUMBER is `contact` (read by SCH::KNUMBER from the
// contact's first date on) and no other. Returns the number deleted, or -1 when an item could not
// be deleted: the run-time error then says why (43 for an item another station holds past the
// wait interval) and the items before it are gone. SCH::REC holds the last item read.
int delete_schedule_items(int32_t contact);

// The contact form's before-write step for a delete of the current contact in CON::REC (held by
// the form; released before a message box waits for the user):
//   - protected: the second protection bit is cleared, the contact is rewritten, the message box
//     says cannot_delete_text(); the form ends as carried out (kDone) and nothing is deleted;
//   - otherwise its schedule items are deleted and the form deletes the contact (kWrite);
//   - an item another station holds: the message box says so, the contact stays (kStay).
// Any other storage failure is a fatal stop naming the file.
ui::WriteStep before_contact_delete(ui::Form& form);

}  // namespace contacts
