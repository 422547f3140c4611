// What the contact batches share: changing or deleting one contact under a hold, so that another
// station's change is kept and a contact it holds is reported and passed over whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace contacts {

// How one contact of a batch fared.
enum class ContactStep {
  kChanged,  // rewritten (or deleted)
  kSkipped,  // read again, it no longer wanted the change: nothing written
  kGone,     // deleted meanwhile: nothing to do
  kHeld,     // held by another station past the wait interval: reported, nothing written
};

// Reads contact record `pointer` under a hold (waiting the wait interval for another station's
// hold, and passing over a contact deleted meanwhile); when `wanted` holds for the contact as stored, applies `change` to the buffer and
// rewrites it. A held contact is reported with held_text() in the message box. Any other storage
// failure is a fatal stop naming the file. On return no hold remains; the buffer holds the
// contact as read (and changed).
ContactStep change_contact(uint32_t pointer, const std::function<bool()>& wanted,
                           const std::function<void()>& change);

// Deletes contact record `pointer`, when `wanted` holds for it as stored, with exactly its
// schedule items. When another station holds one of them the contact and its items stay and the
// message box says so. Holds and errors as change_contact(); the schedule file must be in use.
ContactStep delete_contact(uint32_t pointer, const std::function<bool()>& wanted);

// While one lives, the contacts file's writes commit a hundred at a time instead of one by one
// (a crash loses at most those; one commit per contact made "Flag Contacts" on a million contacts
// wait on the disk). Before change_contact() and delete_contact() wait for a contact another
// station holds they commit what is pending, so that the other station is not kept from the
// writes it may need to make before it lets go. A failing commit is a fatal stop naming the file.
class ContactWrites {
 public:
  ContactWrites();
  ~ContactWrites();
  // Commits what is pending now (before the batch waits for the user).
  void commit();
  ContactWrites(const ContactWrites&) = delete;
  ContactWrites& operator=(const ContactWrites&) = delete;
};

// "Adams, Ann: held by another station" for the contact in the buffer.
std::string held_text();

}  // namespace contacts
