// CONDELP: deleting the flagged contacts, with a progress window and a way to stop.
#include "contacts/condelp.h"

#include <cstdint>

#include "contacts/contact_batch.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "ui/shared/ask_ok.h"

namespace {

int32_t deleted = 0;

rt::ScreenDesc progress_window() {
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  return {.rows = 11, .cols = 20, .row = 8, .col = 51, .colour = 0x37,
          .fields = {
              rt::box(          1, 1, 11, 20),
              rt::colour_area(  2, 2,  9, 18, rt::Colour(0x47), true),
              rt::text(         4, 7, "Records", bright),
              rt::text(         5, 7, "Deleted", bright),
              rt::display_field(7, 7, "@n8", rt::ref(deleted)),
              rt::text(        10, 6, "ESC", bright),
              rt::text(        10, 10, "Halt"),
          }};
  // clang-format on
}

// A waiting Esc asks whether to stop, with nothing pending meanwhile; other keys are dropped.
bool quit_asked(contacts::ContactWrites& writes) {
  if (!rt::key_waiting() || rt::ask_key() != rt::key::kEsc) return false;
  writes.commit();
  return ASK_OK("Quit Deletions") == 1;
}

// Every contact in record-number order until the end or a quit; the writes are committed when it
// returns.
void delete_flagged() {
  contacts::ContactWrites writes;
  CON::FILE.clear();
  CON::FILE.set_start();
  CON::FILE.request_cache(CON::BY_NUMBER, 0);  // read ahead: one search per batch of contacts
  for (;;) {
    if (quit_asked(writes)) break;
    CON::FILE.next();
    if (rt::error_code() != rt::kNoError) break;
    if (CON::NFLAG.blank()) continue;
    // The read by number leaves the position on the contact, so the pass goes on after it.
    const auto step =
        contacts::delete_contact(CON::FILE.pointer(), [] { return !CON::NFLAG.blank(); });
    if (step == contacts::ContactStep::kChanged) {
      ++deleted;
      rt::display();
    }
  }
  if (rt::error_code() != rt::kNoError && rt::error_code() != rt::kRecordNotAvailable)
    data::stop_on_file_error(CON::FILE);
  CON::FILE.release_cache();
}

}  // namespace

void CONDELP() {
  CfmActivation files("CONDELP");
  files.check(CON::FILE);
  files.check(SCH::FILE);
  if (!ASK_OK("Deleted Flagged Contacts") || !ASK_OK("Proceed With Deletions")) return;

  deleted = 0;
  rt::open_screen(progress_window());
  rt::display();
  delete_flagged();
  rt::clear_error();
  rt::accept();  // a window without input fields waits for one key
  rt::close_screen();
}
