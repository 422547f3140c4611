// The update form engine: every form (file form or memory form) is a FormDesc run by run_form().
//
// A form is called like any procedure: it reads ctx::REQUEST (1 add, 2 change, 3 delete, 9 view)
// and the file's record buffer, lets the user work through its fields, writes the record and
// sets ctx::REQUEST to 0; when the user abandons it the request code is left as it was on entry.
// The buffer holds the record as written, or as edited when abandoned.
//
// Sharing between stations. A form that changes or deletes a record keeps a copy of it as it was
// when the form opened (the buffer on entry; when the start actions make another record current,
// the buffer after them). Before writing it holds the record and reads it again:
//   - changed meanwhile by another station: nothing is written; the status message says "Changed
//     by another station", and the buffer and the screen show the other station's record with
//     every field that only this user changed put back on top (a field both changed shows the
//     other station's value, and the message box names those fields); the user edits again from
//     the first data field and saves or leaves (a delete shows the other station's record and
//     waits at the pause field again);
//   - deleted meanwhile: a change says "Changed by another station" and, kept on the screen,
//     becomes an add that the next save writes as a new record; a delete has nothing left to do
//     and ends as carried out;
//   - held by another station past the wait interval (rt::set_wait_interval): the message box
//     says so, nothing is written and the user's typing stays, to save again later.
// The hold lasts while the record is written (and while the before-write actions run).
// A new record of a file that numbers its records (data::record_numbering), on a form that shows
// the number without letting the user type it, keeps the number shown while no record has it;
// when another station has added that number meanwhile, it takes the number one above the highest
// at that moment, and the form shows the saved record with the status message "Number taken:
// saved as N" until the next key.
// A write refused because the data may only be read (rt::kCannotSave) is said in the message box
// with the store's text ("Changes cannot be saved: ... is read-only"); nothing is written and the
// typing stays. Any other failed write is a fatal stop with the store's text.
//
// Keys. Enter, Tab and Down complete a field and run its check; Up and Esc take the field's value
// and go back a field (Esc first undoes typing in the field), and going back past the first data
// field abandons the form; Ctrl-Enter (F2) completes every field and saves; Ctrl-Esc (F7)
// abandons; Esc abandons a delete; F8 opens the file status viewer and Alt-F1 the help-editing
// switch, after which the field goes on with its typing; the help key (F1, code 7000) shows the
// help page of the form's window. Delete and view wait at the pause field, where Enter or
// Ctrl-Enter carries the request out and other keys beep. A form may give single fields keys of
// their own (FieldKey: the calendar of a date field on Ctrl-C).
//
// Changes are not lost without a word: while an add or change shows a record other than the one
// it last showed from the file (the typing in the current field counted), Up stays in the first
// data field (with a beep), and Esc there and Ctrl-Esc anywhere ask "Abandon changes" first, on
// "No", so that an Enter too many keeps the typing; No goes back to the field with its typing.
// A text its picture refuses (a date or time that does not exist) counts as a change, and every
// key that would take it (Enter, Up, Ctrl-Enter, a section key) leaves it in its field with a beep
// and the notice, writing nothing.
//
// The status message (ctx::STATUS_MESSAGE, drawn by the idle display) belongs to the form's
// window: it is not drawn while another window (a help page, a look-up list) lies over it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/value/value.h"
#include "platform/value/var.h"

namespace ui {

class Form;

// A field's own behaviour (a check, a look-up, a derived value), run when the user completes the
// field. Returns true to go on; false when it refused the value, after saying why with
// form.refuse() (a false without refuse() refuses the field silently).
using FieldCheck = std::function<bool(Form& form)>;

struct FieldAction {
  const rt::Var* field = nullptr;  // the input field, by the variable it edits
  FieldCheck check;
  // Also run when the completing pass (after Ctrl-Enter) goes through the field without a key; a
  // check that must hold for every record saved (the contact form's zip code and codes).
  bool while_completing = false;
};

// A key of one field: alerted while `field` is current, besides the form's own keys, and acted on
// before them. Pressing it runs `action`, after which the loop is back in the field (unless the
// action selected another, which drops the field's typing). The field's typing is not taken into
// its variable: the action reads it with Form::typed() and shows what it changes with
// Form::show(); a field the action does not show keeps its typed text, which Esc then still
// undoes.
struct FieldKey {
  int key = 0;
  const rt::Var* field = nullptr;  // the input field, by the variable it edits
  std::function<void(Form&)> action;
};

// A hint shown outside the form's window while one field is current, on cells the window beneath
// keeps free for it ("Calendar" for a date field's Ctrl-C): `text` (code page 437) from display
// row `row`, column `col`, in the colours of the cells it covers, its first character (the key's
// letter) bright. The cells come back as they were when the field is left.
struct FieldHint {
  const rt::Var* field = nullptr;  // the input field, by the variable it edits
  int row = 0;
  int col = 0;
  std::string text;
};

// The status message of one field, in place of the request's while the field is current (the
// key the field has: "CTRL-L Look Up Ltrs & Docs"); centred like the request's.
struct FieldStatus {
  const rt::Var* field = nullptr;  // the input field, by the variable it edits
  std::string text;
};

// What the before-write actions decide.
enum class WriteStep {
  kWrite,  // perform the write operation
  kDone,   // the actions did what was needed themselves: the form ends as carried out
  kStay,   // nothing is written; editing goes on where the actions selected (first data field)
};

// The description of one form. File forms name their file; memory forms have none.
//
// Field order of `screen` (checked when the form opens; a wrong one is a fatal stop): a
// first-field sentinel (stop_field), the data fields, a last-field sentinel (stop_field) and, in
// file forms, a pause field.
struct FormDesc {
  std::string procedure;     // "ZIPF": the help context's procedure name and the file manager's
  rt::ScreenDesc screen;     // the form window; its help identifier is the F1 topic
  rt::File* file = nullptr;  // the file written; nullptr: a memory form
  std::vector<rt::File*> other_files;            // checked out with the file manager as well
  std::vector<FieldAction> actions;              // per field
  std::vector<FieldKey> field_keys;              // keys of single fields
  std::vector<FieldHint> hints;                  // shown while their field is current
  std::vector<FieldStatus> field_status;         // likewise
  std::function<void(Form&)> display;            // recomputes the derived display fields
  std::function<void(Form&)> start;              // defaults for a new record, related records ...
  std::function<WriteStep(Form&)> before_write;  // file forms
  std::function<void(Form&)> after_write;        // file forms, after a successful write
  // Memory forms: run at the last-field sentinel; false keeps the form open (it refused).
  std::function<bool(Form&)> final_action;
  // Alt-1 .. Alt-8 go to the first field of each section (at most 8); Alt-9 is ignored.
  std::vector<const rt::Var*> sections;
  // Reaching the end by moving forward first runs a completing pass over every field.
  bool revalidate = false;
};

// Runs the form on the record buffer and ctx::REQUEST. F2 and F7 act as Ctrl-Enter and Ctrl-Esc
// whether or not the start-up aliases are installed.
void run_form(const FormDesc& form);

// The key-help lines shown on display row 22 (white on cyan) while a form is open.
inline constexpr const char* kFileFormKeys = " F1=Help │?=select│F2=save│F7=cancel│";
inline constexpr const char* kMemoryFormKeys = " F1=Help│?=select│F2=done│F7=cancel│";

// One form instance, as the description's actions see it.
class Form {
 public:
  // The write operation: the request code the form carries out (1 add, 2 change, 3 delete,
  // 9 view; another code writes nothing).
  virtual int request() const = 0;

  // Refuses the current field's value: shows `message` in the message box (none when empty),
  // selects `field` (the current field when nullptr) and ends completing.
  virtual void refuse(std::string_view message = {}, const rt::Var* field = nullptr) = 0;
  // The field the loop goes to next.
  virtual void select(const rt::Var& field) = 0;
  // Shows the value of one field; what was typed into it is gone.
  virtual void show(const rt::Var& field) = 0;
  // The value of the text on the screen in `field`, read through its picture without storing it:
  // the variable's own value when the picture refuses the text or the field is not on the form.
  // Reads the form's window, so a field key calls it before opening a window of its own.
  virtual rt::Value typed(const rt::Var& field) const = 0;
  // Puts `text` into the status message for the next pass of the field loop.
  virtual void keep_status(const rt::Value& text) = 0;

 protected:
  Form() = default;
  ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
};

}  // namespace ui
