// Changing and deleting one contact of a batch under a hold.
#include "contacts/contact_batch.h"

#include "contacts/con_delete.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/value/error.h"
#include "ui/shared/message.h"

namespace contacts {
namespace {

constexpr uint32_t kCommitStep = 100;
// A first try at holding a contact: long enough for a station that is only saving it.
constexpr double kQuickHold = 0.05;

bool batching = false;

void commit_pending() {
  CON::FILE.end_batch();
  if (rt::error_code() != rt::kNoError) data::stop_on_file_error(CON::FILE);
}

// The message box, with nothing left pending while it waits for the user.
void tell(const std::string& text) {
  if (batching) commit_pending();
  MESSAGE(text);
  if (batching) CON::FILE.begin_batch(kCommitStep);
  rt::clear_error();
}

// Reads the contact first without a hold, so that the buffer names it should the holding read
// then fail; kChanged means the contact is read and held.
ContactStep read_held(uint32_t pointer) {
  CON::FILE.get(pointer);
  if (rt::error_code() == rt::kNoError) {
    CON::FILE.hold(kQuickHold);
    CON::FILE.get(pointer);
  }
  if (rt::error_code() == rt::kRecordHeld) {
    if (batching) commit_pending();
    CON::FILE.hold();  // the wait interval
    CON::FILE.get(pointer);
    const int code = rt::error_code();
    const std::string text = rt::error_text();
    if (code == rt::kRecordHeld) MESSAGE(held_text());  // nothing pending: committed above
    if (batching) CON::FILE.begin_batch(kCommitStep);
    rt::set_error(code, text);
  }
  switch (rt::error_code()) {
    case rt::kNoError:
      return ContactStep::kChanged;
    case rt::kRecordNotFound:
      return ContactStep::kGone;
    case rt::kRecordHeld:
      rt::clear_error();
      return ContactStep::kHeld;
    default:
      data::stop_on_file_error(CON::FILE);
      return ContactStep::kSkipped;
  }
}

// After a write under the hold: the error (if any) as the outcome, the hold given up.
ContactStep written(rt::File& file) {
  const int code = rt::error_code();
  if (code != rt::kNoError && code != rt::kRecordNotFound) {
    data::stop_on_file_error(file);
    CON::FILE.release();
    return ContactStep::kSkipped;
  }
  CON::FILE.release();
  rt::clear_error();
  return code == rt::kNoError ? ContactStep::kChanged : ContactStep::kGone;
}

}  // namespace

ContactWrites::ContactWrites() {
  CON::FILE.begin_batch(kCommitStep);
  batching = true;
}

void ContactWrites::commit() {
  commit_pending();
  CON::FILE.begin_batch(kCommitStep);
}

ContactWrites::~ContactWrites() {
  batching = false;
  commit_pending();
}

std::string held_text() {
  return CON::LASTNAME.clip() + ", " + CON::FIRSTNAME.clip() + ": held by another station";
}

ContactStep change_contact(uint32_t pointer, const std::function<bool()>& wanted,
                           const std::function<void()>& change) {
  const ContactStep read = read_held(pointer);
  if (read != ContactStep::kChanged) return read;
  if (!wanted()) {
    CON::FILE.release();
    return ContactStep::kSkipped;
  }
  change();
  CON::FILE.put();
  return written(CON::FILE);
}

ContactStep delete_contact(uint32_t pointer, const std::function<bool()>& wanted) {
  const ContactStep read = read_held(pointer);
  if (read != ContactStep::kChanged) return read;
  if (!wanted()) {
    CON::FILE.release();
    return ContactStep::kSkipped;
  }
  // The items go first: an item another station holds keeps the contact, so that no contact
  // number is left free with items still pointing at it.
  if (delete_schedule_items(static_cast<int32_t>(CON::NUMBER.integer())) < 0) {
    if (rt::error_code() != rt::kRecordHeld) {
      data::stop_on_file_error(SCH::FILE);
      CON::FILE.release();
      return ContactStep::kSkipped;
    }
    CON::FILE.release();
    tell(CON::LASTNAME.clip() + ", " + CON::FIRSTNAME.clip() +
         ": a schedule item is held by another station");
    return ContactStep::kHeld;
  }
  CON::FILE.erase();
  return written(CON::FILE);
}

}  // namespace contacts
