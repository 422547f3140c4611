// Deleting a contact with its schedule items, and the deletion protection.
#include "contacts/con_delete.h"

#include <cstdint>
#include <limits>
#include <string>

#include "data/con.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/value/error.h"
#include "platform/value/value.h"
#include "ui/shared/message.h"

namespace contacts {
namespace {

constexpr const char* kItemHeld = "Schedule item held by another station: contact not deleted";

}  // namespace

bool deletion_protected() {
  const int64_t flags = CON::FLAGS.integer();
  return (flags & kProtectedFlag) && (flags & kProtectionArmedFlag);
}

std::string cannot_delete_text() {
  return "Cannot delete: " + CON::LASTNAME.clip() + ": " + CON::COMPANY.clip();
}

int delete_schedule_items(int32_t contact) {
  SCH::FILE.clear();
  SCH::NUMBER = rt::Value(contact);
  // From the lowest date, so that no item of the contact lies before the position.
  SCH::DATE1 = rt::Value(std::numeric_limits<int32_t>::min());
  SCH::FILE.set_at(SCH::KNUMBER);
  if (rt::error_code() != rt::kNoError) return -1;
  int deleted = 0;
  for (SCH::FILE.next(); rt::error_code() == rt::kNoError; SCH::FILE.next()) {
    if (SCH::NUMBER.integer() != contact) break;
    SCH::FILE.erase();
    if (rt::error_code() != rt::kNoError) return -1;
    ++deleted;
  }
  const int code = rt::error_code();
  if (code != rt::kNoError && code != rt::kRecordNotAvailable) return -1;
  rt::clear_error();
  return deleted;
}

ui::WriteStep before_contact_delete(ui::Form&) {
  // The protection is looked at first: a contact that stays keeps its schedule items too.
  if (deletion_protected()) {
    CON::FLAGS = rt::Value(CON::FLAGS.integer() & ~int64_t{kProtectionArmedFlag});
    CON::FILE.put();
    if (rt::error_code() != rt::kNoError) {
      data::stop_on_file_error(CON::FILE);
      return ui::WriteStep::kStay;
    }
    CON::FILE.release();  // not held while the message waits for the user
    MESSAGE(cannot_delete_text());
    rt::clear_error();
    return ui::WriteStep::kDone;
  }
  if (delete_schedule_items(static_cast<int32_t>(CON::NUMBER.integer())) < 0) {
    if (rt::error_code() == rt::kRecordHeld) {
      CON::FILE.release();
      MESSAGE(kItemHeld);
    } else {
      data::stop_on_file_error(SCH::FILE);
    }
    return ui::WriteStep::kStay;
  }
  return ui::WriteStep::kWrite;
}

}  // namespace contacts
