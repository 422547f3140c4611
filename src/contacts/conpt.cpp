// CONPT: the tagged-records batch, and its entries on the contact filter menu.
#include "contacts/conpt.h"

#include <array>

#include "contacts/contact_batch.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/sch.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "ui/browse/tag_set.h"
#include "ui/shared/ask_ok.h"

namespace contacts {

uint8_t BATCH_OPERATION = 0;

namespace {

bool flag_set() { return !CON::NFLAG.blank(); }

// One tagged contact.
void apply(uint32_t pointer) {
  switch (BATCH_OPERATION) {
    case kSetFlags:
      // A contact already flagged fails the test and is released unwritten.
      change_contact(
          pointer, [] { return !flag_set(); }, [] { CON::NFLAG = 1; });
      break;
    case kReverseFlags:
      // The flag is read inside the change, after the holding read, so the stored value is what
      // gets inverted: 1 becomes 0, and blank becomes 1.
      change_contact(
          pointer, [] { return true; }, [] { CON::NFLAG = flag_set() ? 0 : 1; });
      break;
    case kClearFlags:
      change_contact(pointer, flag_set, [] { CON::NFLAG = 0; });
      break;
    case kDeleteTagged:
      delete_contact(pointer, [] { return true; });
      break;
    default:
      break;
  }
}

bool stop_asked() {
  if (!rt::key_waiting()) return false;
  const int key = rt::ask_key();
  return key == rt::key::kEsc || key == rt::key::kCtrlEsc;
}

void start(BatchOperation operation) {
  BATCH_OPERATION = operation;
  CONPT();
}

}  // namespace
}  // namespace contacts

void CONPT() {
  using contacts::BATCH_OPERATION;
  ctx::HelpContext help("ConPT", "VeltoProcess");
  CfmActivation files("CONPT");
  files.check(CON::FILE);
  // Only the delete touches schedule items, and delete_contact() needs that file in use.
  if (BATCH_OPERATION == contacts::kDeleteTagged) files.check(SCH::FILE);
  std::array<char, rt::kAliasBufferSize> aliases{};
  rt::save_aliases(aliases);

  ctx::TAG_SET.entry = {};
  // Puts the tags in list order for the run; the sort after the loop goes back to pointer order.
  ctx::TAG_SET.sort(ctx::in_browse_order);
  CON::FILE.clear();
  {
    // Lives only for the inner block: its destructor commits the last writes, after a full run or
    // an Esc, before the tags are freed.
    contacts::ContactWrites writes;
    for (const ctx::TagEntry& tag : ctx::TAG_SET) {
      if (contacts::stop_asked()) break;
      contacts::apply(tag.pointer);
    }
  }
  ctx::TAG_SET.entry = {};
  ctx::TAG_SET.sort(ctx::by_pointer);
  ctx::TAG_SET.free();
  rt::restore_aliases(aliases);
}

void CONFLGN() { contacts::start(contacts::kSetFlags); }
void CONFLIPN() { contacts::start(contacts::kReverseFlags); }
void CONCLRFN() { contacts::start(contacts::kClearFlags); }

void CONDELN() {
  // start() would run the batch at once, so the operation is set here and CONPT() runs only after
  // a yes.
  contacts::BATCH_OPERATION = contacts::kDeleteTagged;
  if (ASK_OK("Delete Tagged Records")) CONPT();
}
