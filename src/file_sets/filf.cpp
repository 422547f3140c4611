// FILF: the file-set form, one line framed by diamonds with the set's name.
#include "file_sets/filf.h"

#include <string>

#include "data/cfn.h"
#include "data/cnt.h"
#include "data/context.h"
#include "data/fil.h"
#include "data/file_error.h"
#include "file_sets/fil_del.h"
#include "file_sets/file_set_support.h"
#include "file_sets/set_files.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "ui/form/form.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/message.h"

namespace {

constexpr char kName[] = "FILF";
constexpr char kCurrentSet[] = "Currently selected file cannot be deleted";
constexpr char kControlHeld[] = "Control record held by another station: it was not written again";
// The second try for a held control record waits this long (seconds).
constexpr double kHeldRecordWait = 120;
constexpr int kFormColour = 0x4F;

rt::ScreenDesc filf_screen() {
  // From the file-set list: over the row being edited.
  rt::ScreenDesc s{.rows = 1, .cols = 32, .near_field = true, .colour = kFormColour, .help = kName};
  using rt::Opt;
  // clang-format off
  s.fields = {
      rt::text(         1,  1, "♦"),
      rt::text(         1, 32, "♦"),
      rt::display_field(1, 28, "@n4_", FIL::FILID),
      rt::stop_field(   1,  3),
      rt::entry_field(  1,  3, "@s25", FIL::NAME, "NAME",
                        Opt::kRequired | Opt::kTrimLeft | Opt::kOvertype),
      rt::stop_field(   1, 28),
      rt::pause_field(  1, 28),
  };
  // clang-format on
  return s;
}

// Both questions must be answered Yes, and not left with an exit key. Both start on No.
bool deletion_confirmed() {
  if (!ASK_OK("Delete all " + FIL::NAME.clip() + " files", AskStart::kNo) || KEYEXIT())
    return false;
  return ASK_OK("DELETED FILES", AskStart::kNo) && !KEYEXIT();
}

// A new set starts without files: any left behind under its number (by a station that went on
// working in a deleted set, or an older delete) are removed first. False, with the user told,
// when another station has them open.
bool no_files_left_behind(int32_t set) {
  using Removal = file_sets::SetFiles::Removal;
  if (!file_sets::SetFiles::any_exist(set)) return true;
  const Removal removal = file_sets::SetFiles(set).take_and_remove();
  if (removal == Removal::kInUse) MESSAGE(file_sets::kSetInUse);
  return removal == Removal::kRemoved;
}

ui::WriteStep before_write(ui::Form& form) {
  switch (form.request()) {
    case ctx::kDelete:  // FIL_DEL erases the record itself, last
      if (!deletion_confirmed()) return ui::WriteStep::kStay;
      return FIL_DEL() ? ui::WriteStep::kDone : ui::WriteStep::kStay;
    case ctx::kAdd:
      return no_files_left_behind(static_cast<int32_t>(FIL::FILID.integer()))
                 ? ui::WriteStep::kWrite
                 : ui::WriteStep::kStay;
    default:
      return ui::WriteStep::kWrite;
  }
}

// The current set's control record, read again under a hold (a second, longer wait when another
// station holds it) and written back.
void rewrite_control_record() {
  CNT::FILE.hold();
  CNT::FILE.get(file_sets::kOnlyRecord);
  if (rt::error_code() == rt::kRecordHeld) {
    CNT::FILE.hold(kHeldRecordWait);
    CNT::FILE.get(file_sets::kOnlyRecord);
  }
  switch (rt::error_code()) {
    case rt::kNoError:
      CNT::FILE.put();
      CNT::FILE.release();
      data::stop_on_file_error(CNT::FILE);
      break;
    case rt::kRecordHeld:  // the set is saved; only the control record stays as it was
      MESSAGE(kControlHeld);
      break;
    case rt::kRecordNotFound:  // nothing to write again
      break;
    default:
      data::stop_on_file_error(CNT::FILE);
      break;
  }
}

void after_write(ui::Form& form) {
  if (form.request() == ctx::kAdd || form.request() == ctx::kChange) rewrite_control_record();
}

const ui::FormDesc& filf_form() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = kName;
    f.screen = filf_screen();
    f.file = &FIL::FILE;
    f.other_files = {&CNT::FILE, &CFN::FILE};
    f.before_write = before_write;
    f.after_write = after_write;
    return f;
  }();
  return form;
}

}  // namespace

void FILF() {
  if (ctx::REQUEST == ctx::kDelete && FIL::FILID.integer() == CFN::FILID.integer()) {
    MESSAGE(kCurrentSet);
    return;
  }
  std::string message;
  if (ctx::REQUEST == ctx::kAdd &&
      !file_sets::set_number_fits(static_cast<int32_t>(FIL::FILID.integer()), &message)) {
    MESSAGE(message);
    return;
  }
  ui::run_form(filf_form());
}
