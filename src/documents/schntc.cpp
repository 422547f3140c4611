// SCHNTC, SCHNTCP and SCHNTCIM: documents for schedule items.
#include "documents/schntc.h"

#include <string>

#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "documents/change_form.h"
#include "documents/letter_history.h"
#include "documents/memf.h"
#include "documents/ntcfb.h"
#include "documents/ntcp.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/labels.h"
#include "ui/registry/registry.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace documents {
namespace {

// Tested in SCH:FLAGS; an item that has this bit set is not offered the change to history again.
constexpr int64_t kHistoryBit = 64;
// Separate bits, so that one int can hold both answers: 3 puts the item into history and clears
// its flag, 0 leaves it alone.
constexpr int kHistoryAction = 1, kClearFlagAction = 2;
constexpr uint8_t kStatusColour = 0x3F;  // white on cyan

using reports::LBL_SINGLE;

// The item's document, by SCH:KNOTICE, in NTC's buffer; false when it is not stored.
bool read_items_document() {
  // A blank key ends here with NTC's buffer untouched; past this point the buffer is cleared, even
  // when no document is found.
  if (SCH::KNOTICE.blank()) return false;
  NTC::FILE.clear();
  NTC::KNOT = SCH::KNOTICE.str();
  NTC::FILE.get(NTC::KNOTICE);
  // Taken before clear_error, which would wipe the result of the read.
  const bool found = rt::error_code() == rt::kNoError;
  rt::clear_error();
  return found;
}

// The letter of the item's document for the contact in the buffer, without the letter's own
// history item; the contact read again afterwards. False when it was not printed.
bool print_items_letter() {
  // Kept to read the contact again after the letter, since callers go on working with the buffer;
  // 0 means there is no record to return to.
  const uint32_t contact = CON::FILE.pointer();
  const rt::String<1> history = NTC::HISTORY;
  // Changed only in the buffer, to stop print_letters adding its own history item. The old value
  // is put back below whether or not the letter was printed.
  NTC::HISTORY = "N";
  const bool printed = print_letters();
  if (contact != 0) CON::FILE.get(contact);
  rt::clear_error();
  NTC::HISTORY = history;
  return printed;
}

void write_item() {
  SCH::FILE.put();
  data::stop_on_file_error(SCH::FILE);
}

// Both changes go into a single write, and with action 0 the item is not written at all.
void apply(int action) {
  if (action & kHistoryAction) put_item_in_history();
  if (action & kClearFlagAction) SCH::NFLAG = 0;
  if (action != 0) write_item();
}

// The window of the run over the schedule file.
class Progress {
 public:
  explicit Progress(uint32_t total) : total_(total) {
    rt::ScreenDesc s{.rows = 13, .cols = 20, .row = 8, .col = 51, .colour = kColour};
    // clang-format off
    s.fields = {
      rt::box          ( 1,  1, 13, 20, {.frame = kColour, .fill = kColour}),
      rt::text         ( 3,  3, "Records"),
      rt::display_field( 4,  5, "@n8",   rt::ref(read_)),
      rt::text         ( 6,  3, "Percent"),
      rt::display_field( 7,  5, "@n5.1", rt::ref(percent_)),
      rt::text         ( 7, 11, "%"),
      rt::text         ( 9,  3, "Documents"),
      rt::display_field(10,  5, "@n8",   rt::ref(documents_)),
      rt::display_field(12,  5, "@s8",   NTC::KNOT),
    };
    // clang-format on
    rt::open_screen(s);
    rt::display();
  }
  // Closes the window however the run ends, whether at the last item or by a break.
  ~Progress() { rt::close_screen(); }
  // The screen's fields refer to this object's counters, and a copy would close the window a
  // second time.
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void read_one() {
    ++read_;
    // An empty file counts as done instead of dividing by zero; with 200 records, the 50th gives
    // 25.0.
    percent_ = total_ == 0 ? 100.0 : read_ * 100.0 / total_;
    rt::display();
  }
  void document() {
    ++documents_;
    rt::display();
  }

 private:
  static constexpr uint8_t kColour = 0x1F;
  uint32_t total_;
  int32_t read_ = 0;
  int32_t documents_ = 0;
  double percent_ = 0;
};

// The contact of the item in CON's buffer; false when it is not stored.
bool read_items_contact() {
  // The buffer is emptied first, so that a contact that is not stored leaves nothing of the
  // previous item's contact behind except the number looked for.
  CON::FILE.clear();
  CON::NUMBER = rt::Value(static_cast<int32_t>(SCH::NUMBER.integer()));
  CON::FILE.get(CON::BY_NUMBER);
  const bool found = rt::error_code() == rt::kNoError;
  rt::clear_error();
  return found;
}

// "Press Any Key To Continue" on the status line until a key.
void press_any_key() {
  ctx::STATUS_MESSAGE = "Press Any Key To Continue";
  rt::open_screen({.rows = 1, .cols = 80, .row = 25, .col = 1, .colour = kStatusColour});
  rt::show(25, 1, rt::center(ctx::STATUS_MESSAGE.str(), 80));
  rt::ask_key();
  rt::close_screen();
}

// One flagged item's letter; false when the user ends the run.
bool item_letter(bool review, int action) {
  if (review) {
    const bool print =
        ASK_OK("Print/Show " + CON::LASTNAME.clip() + ": " + NTC::NOTICE_CODE.clip()) == 1;
    // Checked before the answer is used, since leaving is not a No: it offers to end the whole
    // run, while a No only skips this item.
    if (KEYEXIT()) return ASK_OK("End this procedure") != 1;
    if (!print) return true;
  }
  // Returns before apply, so an item whose letter was broken off keeps its flag and status.
  if (!print_items_letter()) return ASK_OK("End this procedure") != 1;
  if (review) {
    // In review the action passed in is replaced by the answers for this item.
    action = ASK_OK("Change status to History") == 1 ? kHistoryAction : 0;
    if (ASK_OK("Clear Flag") == 1) action |= kClearFlagAction;
  }
  apply(action);
  return true;
}

void letters_of_flagged_items() {
  if (!changed_in(MEMF)) return;
  const bool review = ASK_OK("Review each selection") == 1;
  if (KEYEXIT()) return;
  // Stays 0 in review, where item_letter asks for each item instead.
  int action = 0;
  if (!review) {
    if (ASK_OK("Change status of items to History") == 1) action |= kHistoryAction;
    if (KEYEXIT()) return;
    if (ASK_OK("Clear Flags") == 1) action |= kClearFlagAction;
    if (KEYEXIT()) return;
  }
  Progress progress(SCH::FILE.records());
  SCH::FILE.set_start();
  for (SCH::FILE.next(); rt::error_code() == rt::kNoError; SCH::FILE.next()) {
    // Counted before the tests below, so the percentage follows all records read and not just the
    // flagged ones.
    progress.read_one();
    if (SCH::KNOTICE.blank() || SCH::NFLAG.integer() == 0) continue;
    if (!read_items_document()) continue;
    NTC::HISTORY = "N";
    // Counts documents found, before the contact is read or a question asked, so the figure can be
    // higher than the number of letters printed.
    progress.document();
    if (!read_items_contact()) continue;
    if (!item_letter(review, action)) break;
  }
  rt::clear_error();
  // Called while the progress window is still open, so the final counts can be read until a key is
  // pressed.
  press_any_key();
}

}  // namespace
}  // namespace documents

void SCHNTC() {
  using namespace documents;
  CfmActivation files("SCHNTC");
  files.check(NTC::FILE);
  files.check(CON::FILE);
  files.check(SCH::FILE);
  if (!read_items_document()) return;
  LBL_SINGLE = 1;
  if (changed_in(MEMF) && changed_in(NTCFB)) {
    print_items_letter();
    // The bit is tested first, so an item already in history brings up no question.
    if ((SCH::FLAGS.integer() & kHistoryBit) == 0 && ASK_OK("Change Status to History") == 1) {
      put_item_in_history();
      write_item();
    }
  }
  LBL_SINGLE = 0;
}

void SCHNTCP() {
  using namespace documents;
  {
    CfmActivation files("SCHNTCP");
    files.check(SCH::FILE);
    files.check(NTC::FILE);
    files.check(CON::FILE);
    ctx::STATUS_MESSAGE = "";
    LBL_SINGLE = 1;
    // A function of its own, so that its early returns still lead to the resets below.
    letters_of_flagged_items();
  }
  ctx::STATUS_MESSAGE = "";
  LBL_SINGLE = 0;
}

void SCHNTCIM() {
  CfmActivation files("SCHNTCIM");
  files.check(SCH::FILE);
  files.check(NTC::FILE);
  ctx::REQUEST = ctx::kSelect;
  ui::call_procedure("NTCLU");
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = ctx::kNone;
  if (!chosen || KEYEXIT()) return;
  // Only the buffer changes here; the item in the file keeps its old notes unless the question
  // below is answered with Yes.
  SCH::MEMO = NTC::MEMO.substr(0, SCH::MEMO_SIZE);
  ui::call_procedure("SCH_MEMO");
  if (ASK_OK("Save Notes") == 1) {
    SCH::FILE.put();
    data::stop_on_file_error(SCH::FILE);
  }
}
