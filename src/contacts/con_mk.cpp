// CON_MK: toggling a contact's stored flag.
#include "contacts/con_mk.h"

#include <string>

#include "data/con.h"
#include "data/file_error.h"
#include "platform/screen/display.h"
#include "platform/value/error.h"
#include "ui/browse/browse.h"
#include "ui/shared/message.h"

namespace {

// What a failed read or write leaves: the user told of a held record; an unexpected error stops
// the program like every other file error. True when the toggle may go on.
bool usable(int code, const std::string& text) {
  if (code == rt::kNoError) return true;
  if (code == rt::kRecordNotFound) {  // deleted since the list read the row
    ui::say_record_gone();
    return false;
  }
  if (code == rt::kRecordHeld) {
    rt::beep();
    MESSAGE(text);
    return false;
  }
  rt::set_error(code, text);  // the failed call's error, which a release may have replaced
  data::stop_on_file_error(CON::FILE);
  return false;
}

}  // namespace

void CON_MK() {
  const uint32_t pointer = CON::FILE.pointer();
  if (pointer == 0) return;
  CON::FILE.hold();
  CON::FILE.get(pointer);
  if (usable(rt::error_code(), rt::error_text())) {
    CON::NFLAG = CON::NFLAG.blank() ? 1 : 0;
    CON::FILE.put();
    const int code = rt::error_code();
    const std::string text = rt::error_text();
    CON::FILE.release();
    usable(code, text);
  }
  CON::FILE.release();
}
