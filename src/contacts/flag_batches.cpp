// CONFLTMK, CONFLTUM and CONUNMK: one counting pass over the contacts, described per batch.
#include "contacts/flag_batches.h"

#include <cstdint>

#include "contacts/contact_batch.h"
#include "contacts/contact_filter.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/flt.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"

namespace {

struct FlagBatch {
  const char* name;     // the file manager's name of the activation
  const char* counted;  // the label of the second counter
  bool filtered;        // only contacts that pass CONFILT
  bool flag;            // sets the flag (else clears it)
};

int32_t records_read = 0;
int32_t changed = 0;

rt::ScreenDesc counting_window(const char* counted) {
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  return {.rows = 9, .cols = 20, .row = 8, .col = 51, .colour = 0x37,
          .fields = {
              rt::box(          1, 1, 9, 20),
              rt::colour_area(  2, 2, 7, 18, rt::Colour(0x47), true),
              rt::text(         4, 7, "Records", bright),
              rt::display_field(5, 7, "@n8", rt::ref(records_read)),
              rt::text(         6, 7, counted, bright),
              rt::display_field(7, 7, "@n8", rt::ref(changed)),
          }};
  // clang-format on
}

bool wants_change(const FlagBatch& b) {
  if (CON::NFLAG.blank() != b.flag) return false;  // flagging wants it clear, unflagging set
  return !b.filtered || CONFILT();
}

// Every contact in record-number order; the writes are committed when it returns.
void pass(const FlagBatch& b) {
  contacts::ContactWrites writes;
  CON::FILE.clear();
  CON::FILE.set_start();
  CON::FILE.request_cache(CON::BY_NUMBER, 0);  // read ahead: one search per batch of contacts
  for (CON::FILE.next(); rt::error_code() == rt::kNoError; CON::FILE.next()) {
    ++records_read;
    if (!wants_change(b)) continue;
    // Read again under a hold: another station may have changed the contact meanwhile. The
    // read by number leaves the position where it is.
    if (contacts::change_contact(
            CON::FILE.pointer(), [&b] { return wants_change(b); },
            [&b] { CON::NFLAG = b.flag ? 1 : 0; }) == contacts::ContactStep::kChanged) {
      ++changed;
      rt::display();
    }
  }
  if (rt::error_code() != rt::kRecordNotAvailable) data::stop_on_file_error(CON::FILE);
  CON::FILE.release_cache();
}

void run(const FlagBatch& b) {
  CfmActivation files(b.name);
  files.check(CON::FILE);
  files.check(FLT::FILE);
  records_read = changed = 0;
  rt::open_screen(counting_window(b.counted));
  rt::display();
  pass(b);
  rt::clear_error();
  rt::display();
  rt::accept();  // a window without input fields waits for one key
  rt::close_screen();
}

}  // namespace

void CONFLTMK() { run({"ConFltMk", "Marked", true, true}); }
void CONFLTUM() { run({"ConFltUm", "Unmarked", true, false}); }
void CONUNMK() { run({"CONUNMK", "Unmarked", false, false}); }
