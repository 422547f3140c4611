// The form engine's write: the record checked against other stations' changes under a hold, the
// add (with the number of a numbered file taken at that moment), put or delete, and what a failed
// write leaves (a refused save on read-only data, a fatal stop for any other failure).
#include <cstring>
#include <string>
#include <string_view>

#include "data/file_numbers.h"
#include "platform/screen/display.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "platform/value/text.h"
#include "ui/form/form_engine.h"
#include "ui/shared/engine_calls.h"

namespace ui::detail {
namespace {

constexpr const char* kHeldElsewhere =
    "Record held by another station: nothing saved, try again later";
constexpr const char* kTheirValuesShown =
    "Another station changed these fields too; its values are shown: ";
constexpr const char* kNumberTaken = "Number taken: saved as ";
// Numbers tried for one add, each after another station has taken the one before.
constexpr int kNumberTries = 100;

}  // namespace

FormEngine::Snapshot FormEngine::take_snapshot() const {
  const rt::Record& buffer = desc_.file->buffer();
  return Snapshot{desc_.file->pointer(), std::string(buffer.data(), buffer.size()), buffer.memo};
}

void FormEngine::put_back(const Snapshot& snapshot) const {
  rt::Record& buffer = desc_.file->buffer();
  std::memcpy(buffer.data(), snapshot.bytes.data(), buffer.size());
  buffer.memo = snapshot.memo;
}

// Holds the record and reads it again. kSame leaves it held with the user's record (`edited`)
// back in the buffer; kChanged leaves the other station's record in the buffer; the other
// outcomes leave the user's record in the buffer and hold nothing.
FormEngine::Recheck FormEngine::recheck(const Snapshot& edited) {
  rt::File& file = *desc_.file;
  file.hold();
  file.get(edited.pointer);
  const int code = rt::error_code();
  if (code != rt::kNoError) {
    const std::string text = rt::error_text();
    put_back(edited);
    file.release();
    if (code == rt::kRecordHeld) return Recheck::kHeld;
    if (code == rt::kRecordNotFound) return Recheck::kGone;
    rt::fatal(text);
    return Recheck::kFailed;
  }
  const Snapshot stored = take_snapshot();
  if (stored.bytes != original_.bytes || stored.memo != original_.memo) {
    file.release();
    return Recheck::kChanged;
  }
  put_back(edited);
  return Recheck::kSame;
}

// Rechecks a record another station may have changed, runs the before-write actions and writes.
// True when the form ends as carried out; false keeps it open where next_ says.
bool FormEngine::write() {
  rt::File& file = *desc_.file;
  const bool rewrites = (op_ == ctx::kChange || op_ == ctx::kDelete) && file.pointer() != 0;
  if (rewrites) {
    const Snapshot edited = take_snapshot();
    const Recheck found = recheck(edited);
    if (found == Recheck::kGone && op_ == ctx::kDelete) {  // nothing left to delete
      finish_write();
      return true;
    }
    if (found != Recheck::kSame) return refuse_write(found, edited);
  }
  const WriteStep step = desc_.before_write ? desc_.before_write(*this) : WriteStep::kWrite;
  if (step == WriteStep::kStay) {
    file.release();
    stop_completing();
    if (next_ == 1 || next_ >= last_) next_ = op_ == ctx::kDelete ? last_ + 1 : first_data_field();
    return false;
  }
  if (step == WriteStep::kWrite) {
    switch (op_) {
      case ctx::kAdd:
        add_record();
        break;
      case ctx::kChange:
        file.put();
        break;
      case ctx::kDelete:
        file.erase();
        break;
      default:  // view and the others write nothing
        rt::clear_error();
        break;
    }
  }
  const int code = rt::error_code();
  const std::string text = rt::error_text();
  file.release();
  if (code == rt::kDuplicateKey) {
    stop_completing();
    rt::beep();
    keep_status(ctx::ACTION_MESSAGES[ctx::kKeyExists]);
    next_ = first_data_field();
    return false;
  }
  if (code == rt::kCannotSave && step == WriteStep::kWrite) {
    // Data that may only be read: the store's text says so, and the user keeps the typing.
    stop_completing();
    rt::beep();
    engine_calls::message(text);
    next_ = op_ == ctx::kDelete ? last_ + 1 : first_data_field();
    return false;
  }
  if (code != rt::kNoError && step == WriteStep::kWrite) {
    rt::fatal(text);
    stop_completing();
    next_ = first_data_field();
    return false;
  }
  finish_write();
  if (moved_to_ != 0) show_moved_number();
  return true;
}

// Adds the record. In a file that numbers its records (unless the form lets the user type the
// number) a record keeps the number it shows while no other record has it; when another station
// has added that number meanwhile, it takes the number one above the highest at that moment.
// Leaves the add's error.
void FormEngine::add_record() {
  rt::File& file = *desc_.file;
  const data::RecordNumbering* numbering = data::record_numbering(file);
  if (!numbering || field_number(*numbering->number) != 0) {
    file.add();
    return;
  }
  rt::Var& number = *numbering->number;
  const int64_t shown = number.integer();
  for (int tries = 0; tries < kNumberTries; ++tries) {
    if (tries > 0) {
      const int64_t next = data::next_record_number(file, *numbering);
      if (next == 0) return;
      number = rt::Value(next);
    }
    file.add();
    if (rt::error_code() != rt::kDuplicateKey) break;
    const bool taken = file.duplicate(*numbering->key);
    if (rt::error_code() != rt::kNoError) return;
    rt::set_error(rt::kDuplicateKey);
    if (!taken) return;  // another unique key is duplicated
  }
  if (rt::error_code() == rt::kNoError && number.integer() != shown) moved_to_ = number.integer();
}

// The record was saved under another number than the form showed: the form shows it with its
// number and says so, and ends at the next key.
void FormEngine::show_moved_number() {
  ended_ = false;
  wait_after_save_ = true;
  keep_status(rt::center(kNumberTaken + std::to_string(moved_to_), 30));
  show_all();
  next_ = last_ + 1;
}

// Nothing is written: says why and lets the user go on. A change of a record another station
// changed meanwhile goes on from that station's record with the user's changes on top.
bool FormEngine::refuse_write(Recheck why, const Snapshot& edited) {
  stop_completing();
  next_ = op_ == ctx::kDelete ? last_ + 1 : first_data_field();
  switch (why) {
    case Recheck::kChanged: {
      rt::beep();
      keep_status(ctx::ACTION_MESSAGES[ctx::kChangedElsewhere]);
      Snapshot theirs = take_snapshot();
      rt::display();  // their record as the form shows it: what counts as no change from now on
      unchanged_ = shown_record();
      const std::string conflicts = op_ == ctx::kChange ? put_back_changes(edited) : "";
      original_ = std::move(theirs);
      show_all();
      if (!conflicts.empty()) engine_calls::message(kTheirValuesShown + conflicts);
      break;
    }
    case Recheck::kGone:  // a change of a record deleted meanwhile: saving again adds it
      rt::beep();
      keep_status(ctx::ACTION_MESSAGES[ctx::kChangedElsewhere]);
      desc_.file->clear_pointer();
      op_ = ctx::kAdd;
      unchanged_ = Snapshot{};  // leaving loses the whole record
      break;
    case Recheck::kHeld:
      rt::beep();
      engine_calls::message(kHeldElsewhere);
      break;
    default:
      break;
  }
  return false;
}

// Puts the fields the user changed (from original_ to `edited`) back on top of the other
// station's record in the buffer. Returns the names of the fields that station changed to
// another value, which keep its value ("CITY, STATE"; "" when none).
std::string FormEngine::put_back_changes(const Snapshot& edited) {
  rt::Record& buffer = desc_.file->buffer();
  std::string conflicts;
  const auto conflict = [&conflicts](const std::string& name) {
    conflicts += (conflicts.empty() ? "" : ", ") + name;
  };
  for (const rt::FieldDef& f : buffer.fields()) {
    if (f.type == rt::Type::Group) continue;  // its fields are compared one by one
    const std::string_view was(original_.bytes.data() + f.offset, f.size);
    const std::string_view mine(edited.bytes.data() + f.offset, f.size);
    const std::string_view theirs(buffer.data() + f.offset, f.size);
    if (mine == was || mine == theirs) continue;
    if (theirs == was) {
      std::memcpy(buffer.data() + f.offset, mine.data(), f.size);
    } else {
      conflict(f.name);
    }
  }
  if (edited.memo != original_.memo && edited.memo != buffer.memo) {
    if (buffer.memo == original_.memo) {
      buffer.memo = edited.memo;
    } else {
      conflict("MEMO");
    }
  }
  return conflicts;
}

// The request is carried out: the files are checked out again and the form ends.
void FormEngine::finish_write() {
  engine_calls::check_out(*desc_.file, level_, desc_.procedure);
  for (rt::File* f : desc_.other_files) engine_calls::check_out(*f, level_, desc_.procedure);
  stop_completing();
  if (desc_.after_write) desc_.after_write(*this);
  ctx::REQUEST = ctx::kNone;
  ended_ = true;
}

}  // namespace ui::detail
