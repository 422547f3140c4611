// CON_MEMO, CON_MEMN and CONMEMN: the contact's notes in the memo editor, and saving them.
#include "contacts/con_memo.h"

#include <string>

#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/memo/ed_memsc.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace {

constexpr char kChangedElsewhere[] = "Changed by another station";
constexpr double kHoldWait = 120;  // seconds: a procedure that must get the record held

rt::String<45> notes_name;

// The window: the editing area is the inside of the box, text cells from display row 5, column 4.
rt::ScreenDesc notes_screen() {
  rt::ScreenDesc s{.rows = 20, .cols = 80, .row = 2, .col = 1, .colour = 0x37, .help = "Con_memo"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::text(         1,  1, rt::run("─", 80)),
    rt::text(         2,  5, "Contact Notes", bright),
    rt::text(         2, 25, "Name:"),
    rt::display_field(2, 32, "@s45", notes_name),
    rt::box(          3,  3, 16, 74),
    rt::text(        20,  1, rt::run("─", 80)),
    rt::stop_field(   4, 77),
    rt::stop_field(   4, 77),
    rt::pause_field(  4, 77),
  };
  // clang-format on
  return s;
}

struct Contact {
  std::string bytes, memo;
  static Contact now() { return {std::string(CON::REC.data(), CON::REC.size()), CON::MEMO}; }
};

// Writes `notes` onto the contact as the file holds it now, unless another station changed its
// notes since `before` was read.
void save_notes(const Contact& before, const std::string& notes) {
  const uint32_t pointer = CON::FILE.pointer();
  CON::FILE.hold(kHoldWait);
  CON::FILE.get(pointer);
  const int code = rt::error_code();
  if (code == rt::kRecordNotFound || (code == rt::kNoError && CON::MEMO != before.memo)) {
    CON::FILE.release();
    MESSAGE(kChangedElsewhere);
    return;
  }
  if (code != rt::kNoError) {
    CON::FILE.release();
    MESSAGE(rt::error_text());
    return;
  }
  CON::MEMO = notes;
  CON::FILE.put();
  if (rt::error_code() != rt::kNoError) data::stop_on_file_error(CON::FILE);
  CON::FILE.release();
}

// The notes form, then "Save Notes" when the notes changed.
void edit_and_save(uint8_t request) {
  const Contact before = Contact::now();
  ctx::REQUEST = request;
  CON_MEMO();
  if (rt::clip(CON::MEMO) == rt::clip(before.memo)) return;  // blanks past the text are no change
  const std::string notes = CON::MEMO;
  CON::MEMO = before.memo;
  if (ASK_OK("Save Notes")) save_notes(before, notes);
}

}  // namespace

void CON_MEMO() {
  if (ctx::REQUEST == ctx::kDelete) return;
  ctx::HelpContext help("CON_MEMO", "VeltoForm");
  CfmActivation activation("CON_MEMO");
  activation.check(CON::FILE);
  notes_name = CON::COMPANY.clip() + ": " + CON::FIRSTNAME.clip() + " " + CON::LASTNAME.clip();
  ui::memo::edit_notes(notes_screen(), "CON", CON::MEMO, CON::MEMO_SIZE, CON::FILE);
}

void CON_MEMN() {
  const uint8_t request = ctx::REQUEST;
  edit_and_save(ctx::kChange);
  ctx::REQUEST = request;
}

void CONMEMN() {
  ctx::HelpContext help("Conmemn", "VPM_Generic");
  CfmActivation activation("CONMEMN");
  activation.check(CON::FILE);
  activation.check(SCH::FILE);
  ctx::REQUEST = ctx::kNone;
  CON::NUMBER = SCH::NUMBER;
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() == rt::kRecordNotFound) {
    MESSAGE("The contact of this item is not in the file");
    return;
  }
  if (rt::error_code() != rt::kNoError) {
    data::stop_on_file_error(CON::FILE);
    return;
  }
  edit_and_save(ctx::kNone);
}
