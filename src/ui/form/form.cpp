// The update form engine: start, the field loop, the field actions and the end.
#include "ui/form/form.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "data/file_error.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/form/form_engine.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/engine_calls.h"
#include "ui/shared/help_label_probe.h"
#include "ui/shared/vpm_idle.h"

namespace ui {
namespace {

namespace key = rt::key;

constexpr const char* kAbandonChanges = "Abandon changes";
constexpr int kKeyHelpRow = 22;
constexpr uint8_t kKeyHelpColour = 0x3F;

bool is_stop_field(const rt::ScreenField& f) {
  return f.kind == rt::FieldKind::Entry && f.picture.empty();
}

// The key as the form reads it: F2 and F7 are the accept and leave keys, aliased or not.
int form_key(int code) {
  if (code == key::f(2)) return key::kCtrlEnter;
  if (code == key::f(7)) return key::kCtrlEsc;
  return code;
}

bool is_section_key(int code) { return code >= key::alt_digit(1) && code <= key::alt_digit(9); }

// The key-help line on display row 22, with the cells it covers given back when the form ends.
// Drawn on the display rather than opened as a screen, so that a form window placed near the
// current field is placed near the caller's field.
class KeyHelpLine {
 public:
  explicit KeyHelpLine(const char* utf8) {
    for (int c = 1; c <= rt::kCols; ++c) under_[c - 1] = rt::cell(kKeyHelpRow, c);
    std::string text = rt::utf8_to_cp437(utf8);
    text.resize(rt::kCols, ' ');
    rt::show(kKeyHelpRow, 1, text, kKeyHelpColour);
  }
  ~KeyHelpLine() {
    for (int c = 1; c <= rt::kCols; ++c) rt::put_cell(kKeyHelpRow, c, under_[c - 1]);
  }
  KeyHelpLine(const KeyHelpLine&) = delete;
  KeyHelpLine& operator=(const KeyHelpLine&) = delete;

 private:
  std::array<rt::Cell, rt::kCols> under_;
};

// Gives the status message to the screen now on top (the form's window) while it lives: the idle
// display draws it only while no other window lies over that one.
class StatusOwner {
 public:
  StatusOwner() : saved_(std::exchange(idle_display().status_screens, rt::open_screen_count())) {}
  ~StatusOwner() { idle_display().status_screens = saved_; }
  StatusOwner(const StatusOwner&) = delete;
  StatusOwner& operator=(const StatusOwner&) = delete;

 private:
  int saved_;
};

// The labels of the help lines: one per data field (the sentinels and a file form's pause field
// have none), and the pause field's when the form is asked to delete.
std::vector<std::string> form_help_labels(const FormDesc& form) {
  std::vector<const rt::ScreenField*> inputs;
  for (const rt::ScreenField& f : form.screen.fields)
    if (rt::is_input(f.kind)) inputs.push_back(&f);
  if (form.file != nullptr && !inputs.empty()) inputs.pop_back();  // the pause field
  std::vector<std::string> labels;
  for (size_t i = 0; i < inputs.size(); ++i)
    if (!is_stop_field(*inputs[i])) labels.push_back("Field" + std::to_string(i));
  if (form.file != nullptr && ctx::REQUEST == ctx::kDelete) labels.push_back("Delete");
  return labels;
}

}  // namespace

void run_form(const FormDesc& form) {
  if (probe_help_labels(form.procedure, [&] { return form_help_labels(form); })) return;
  detail::FormEngine instance(form);
  instance.run();
}

namespace detail {

FormEngine::FormEngine(const FormDesc& desc) : desc_(desc) {
  for (const rt::ScreenField& f : desc_.screen.fields)
    numbers_.push_back(rt::is_input(f.kind) ? ++count_ : 0);
  last_ = file_form() ? count_ - 1 : count_;
}

int FormEngine::field_number(const rt::Var& field) const {
  for (size_t i = 0; i < numbers_.size(); ++i)
    if (numbers_[i] && desc_.screen.fields[i].var.data == field.ref().data) return numbers_[i];
  return 0;
}

const FieldKey* FormEngine::field_key_of(int field, int code) const {
  for (const FieldKey& k : desc_.field_keys)
    if (k.key == code && k.field && field_number(*k.field) == field) return &k;
  return nullptr;
}

bool FormEngine::is_stop(int field) const {
  for (size_t i = 0; i < numbers_.size(); ++i)
    if (numbers_[i] == field) return is_stop_field(desc_.screen.fields[i]);
  return false;
}

const FieldAction* FormEngine::action_of(int field) const {
  for (const FieldAction& a : desc_.actions)
    if (a.field && field_number(*a.field) == field) return &a;
  return nullptr;
}

// The first input field and the last-field sentinel are stops; a file form ends with a pause.
bool FormEngine::valid_layout() const {
  std::vector<const rt::ScreenField*> inputs;
  for (size_t i = 0; i < numbers_.size(); ++i)
    if (numbers_[i]) inputs.push_back(&desc_.screen.fields[i]);
  const size_t sentinels = file_form() ? 3 : 2;
  if (inputs.size() < sentinels) return false;
  if (!is_stop_field(*inputs.front()) || !is_stop_field(*inputs[last_ - 1])) return false;
  return !file_form() || inputs.back()->kind == rt::FieldKind::Pause;
}

void FormEngine::run() {
  if (!valid_layout()) {
    rt::fatal("Form " + desc_.procedure + ": its fields must begin with a first-field sentinel " +
              "and end with a last-field sentinel" + (file_form() ? " and a pause field" : ""));
    return;
  }
  help_.emplace(desc_.procedure.c_str(), file_form() ? "VeltoForm" : "MemForm");
  level_ = engine_calls::enter(desc_.procedure);
  if (desc_.file) engine_calls::check_out(*desc_.file, level_, desc_.procedure);
  // A file that could not be opened could never take what the user typed: the form does not
  // open, and the request stays as the caller left it.
  if (desc_.file && !data::file_ready(*desc_.file)) {
    engine_calls::leave(desc_.procedure, level_);
    help_.reset();
    return;
  }
  for (rt::File* f : desc_.other_files) engine_calls::check_out(*f, level_, desc_.procedure);
  rt::save_aliases(aliases_);
  message_kept_ = false;
  caller_request_ = ctx::REQUEST;
  saved_status_ = ctx::STATUS_MESSAGE;
  {
    KeyHelpLine keys(file_form() ? kFileFormKeys : kMemoryFormKeys);
    rt::open_screen(desc_.screen);
    const StatusOwner status;
    rt::hide_cursor();
    start();
    while (pass()) {
    }
    rt::close_screen();
  }
  end();
}

void FormEngine::start() {
  if (!file_form()) ctx::STATUS_MESSAGE = "";
  if (file_form()) {
    if (ctx::REQUEST == ctx::kAdd) desc_.file->clear_pointer();
    original_ = take_snapshot();
  }
  // A form starts with no key: the key that opened it is not one of its own.
  rt::post_last_key(key::kNone);
  op_ = ctx::REQUEST;
  if (desc_.start) desc_.start(*this);
  if (file_form() && desc_.file->pointer() != original_.pointer) original_ = take_snapshot();
  run_display();
  rt::display();
  if (file_form()) unchanged_ = shown_record();
  completing_ = false;
}

// One pass of the field loop: the status, the display and the alerts, then the user's work in
// the field and what its ending key or completion calls for.
bool FormEngine::pass() {
  help_->reset();
  if (!completing_) set_status();
  if (!keep_typing_) {
    run_display();
    rt::display();
    typing_kept_ = false;
  }
  keep_typing_ = false;
  field_help();
  set_alerts();
  rt::select_field(next_);
  if (completing_) rt::select_all();
  key_before_ = rt::last_key();
  const auto covered = show_hints(next_);
  field_ = rt::accept();
  hide_hints(covered);
  if (wait_after_save_) return false;
  const int raw = rt::last_key();
  key_ = form_key(raw);
  const bool stays = !is_stop(field_) && (raw == key::kEsc || rt::alerted(raw));
  next_ = stays ? field_ : (field_ == count_ ? 1 : field_ + 1);
  if (on_key()) return !ended_;
  if (!ended_) on_field();
  return !ended_;
}

void FormEngine::set_status() {
  if (!file_form()) return;
  if (message_kept_) {
    message_kept_ = false;
    return;
  }
  switch (op_) {
    case ctx::kAdd:
      ctx::STATUS_MESSAGE = ctx::ACTION_MESSAGES[ctx::kAdding];
      break;
    case ctx::kChange:
      ctx::STATUS_MESSAGE = ctx::ACTION_MESSAGES[ctx::kEditing];
      break;
    case ctx::kDelete:
      ctx::STATUS_MESSAGE = ctx::ACTION_MESSAGES[ctx::kPressEnterToDelete];
      break;
    case ctx::kSelect:
      ctx::STATUS_MESSAGE = rt::center("Press ENTER to select", 30);
      break;
    case ctx::kView:
      ctx::STATUS_MESSAGE = ctx::ACTION_MESSAGES[ctx::kViewOnly];
      break;
    default:
      break;
  }
  for (const FieldStatus& status : desc_.field_status) {
    if (status.field && field_number(*status.field) == next_)
      ctx::STATUS_MESSAGE = rt::center(status.text, 30);
  }
}

void FormEngine::run_display() {
  if (desc_.display) desc_.display(*this);
}

void FormEngine::field_help() {
  if (is_stop(next_)) return;  // a sentinel is passed at once: no help to read there
  if (op_ == ctx::kDelete)
    engine_calls::field_help("Delete");
  else
    engine_calls::field_help("Field" + std::to_string(next_ - 1));
}

FormEngine::CoveredCells FormEngine::show_hints(int field) const {
  CoveredCells covered;
  for (const FieldHint& hint : desc_.hints) {
    if (!hint.field || field_number(*hint.field) != field) continue;
    for (int i = 0; i < static_cast<int>(hint.text.size()); ++i) {
      const rt::Position at{hint.row, hint.col + i};
      rt::Cell c = rt::cell(at.row, at.col);
      covered.push_back({at, c});
      c.ch = static_cast<uint8_t>(hint.text[i]);
      c.foreign = 0;
      if (i == 0) c.attr = rt::Colour::inherit().with_bright().resolve(c.attr);
      rt::put_cell(at.row, at.col, c);
    }
  }
  return covered;
}

void FormEngine::hide_hints(const CoveredCells& covered) {
  for (auto it = covered.rbegin(); it != covered.rend(); ++it) {
    rt::put_cell(it->first.row, it->first.col, it->second);
  }
}

// The help key is left to the screen layer (not alerted): it shows the help of the form's window
// and the field stays, which is what the form would do with it.
void FormEngine::set_alerts() {
  rt::clear_alerts();
  if (next_ < last_) {
    rt::alert(key::kUp);
    rt::alert(key::kEsc);
    rt::alert(key::kCtrlEsc, key::kCtrlEnter);
    rt::alert(key::f(2));
    rt::alert(key::f(7));
    if (!desc_.sections.empty()) rt::alert(key::alt_digit(1), key::alt_digit(9));
    for (const FieldKey& k : desc_.field_keys)
      if (k.field && field_number(*k.field) == next_) rt::alert(k.key);
  }
  rt::alert(key::f(8));
  rt::alert(key::alt_f(1));
}

// The keys that end the field. True when the key has been dealt with and the field's own action
// is not to run.
bool FormEngine::on_key() {
  if (completing_ && field_ != last_) {
    if (key_ == key::kNone) {  // passed by the completing pass: the field keeps its value
      check_while_completing();
      return true;
    }
    completing_ = false;  // the user pressed a key: the pass is over
  }
  const bool in_field = !is_stop(field_);
  // Typing in the field: this visit's, or kept from a visit an alerted key ended.
  const bool had_typing = in_field && (rt::field_changed() || typing_kept_);
  typing_kept_ = false;
  if (const FieldKey* hot = in_field ? field_key_of(field_, key_) : nullptr) {
    run_field_key(*hot, had_typing);
    return true;
  }
  if (on_form_key(had_typing)) return true;
  if (in_field && is_section_key(key_)) {
    section(had_typing);
    return true;
  }
  if (key_ == key::kCtrlEnter && !complete()) return true;
  return completing_refused();
}

// The form's own keys (a field's own keys come first). True when the key was one of them.
bool FormEngine::on_form_key(bool had_typing) {
  using Action = void (*)(FormEngine&, bool had_typing);
  struct KeyAction {
    int key;
    bool in_field_only;  // not acted on in a sentinel, which the key only led to
    Action action;
  };
  // clang-format off
  static const KeyAction kKeys[] = {
      {key::alt_f(1), true,  [](FormEngine& f, bool typing) { f.help_editor(typing); }},
      {key::f(8),     true,  [](FormEngine& f, bool typing) { f.file_status(typing); }},
      {key::kEsc,     false, [](FormEngine& f, bool typing) { f.escape(typing); }},
      {key::kUp,      false, [](FormEngine& f, bool typing) { f.up(typing); }},
      {key::kCtrlEsc, false, [](FormEngine& f, bool typing) { f.leave(typing); }},
  };
  // clang-format on
  for (const KeyAction& k : kKeys) {
    if (k.key != key_ || (k.in_field_only && is_stop(field_))) continue;
    k.action(*this, had_typing);
    return true;
  }
  return false;
}

void FormEngine::check_while_completing() {
  const FieldAction* a = action_of(field_);
  refused_ = false;
  if (a && a->while_completing && a->check && !a->check(*this) && !refused_) refuse();
}

void FormEngine::help_editor(bool had_typing) {
  engine_calls::help_editor();
  stay_with_typing(had_typing);
}

void FormEngine::file_status(bool had_typing) {
  engine_calls::file_status();
  stay_with_typing(had_typing);
}

// Esc abandons a delete, undoes typing in a data field, and otherwise goes back as Up does, but
// asks first when going back from the first data field would lose changes.
void FormEngine::escape(bool had_typing) {
  if (op_ == ctx::kDelete) {
    abandon();
  } else if (had_typing && field_ > 1 && field_ < last_) {
    rt::display(field_);  // undo the typing
    next_ = field_;
  } else if (field_ == first_data_field() && has_changes()) {
    leave(had_typing);
  } else {
    go_back();
  }
}

// Up: back a field; from the first data field of a form with changes it stays (Esc or Ctrl-Esc
// leave it, after asking).
void FormEngine::up(bool had_typing) {
  if (field_ == first_data_field() && has_changes()) {
    rt::beep();
    stay_with_typing(had_typing);
  } else {
    go_back();
  }
}

// Back a field, taking the field's screen value; back from the first field abandons.
void FormEngine::go_back() {
  if (field_ == 1) {
    abandon();
    return;
  }
  if (op_ != ctx::kDelete && !rt::update(field_)) {
    stay_refused(field_);
    return;
  }
  next_ = field_ - 1;
}

// Abandons the form; with changes only when the user confirms, else it stays in the field.
void FormEngine::leave(bool had_typing) {
  if (has_changes() && !ASK_OK(kAbandonChanges, AskStart::kNo)) {
    stay_with_typing(had_typing);
    return;
  }
  abandon();
}

// True when an add or a change shows a record other than the one it last showed from the file
// (what the user typed in the current field included, a text its picture refuses too): leaving
// would lose it.
bool FormEngine::has_changes() const {
  if (!file_form() || (op_ != ctx::kAdd && op_ != ctx::kChange)) return false;
  bool refused = false;
  const Snapshot shown = shown_record(&refused);
  return refused || shown.bytes != unchanged_.bytes || shown.memo != unchanged_.memo;
}

// The record as the form's fields show it, each field's text read through its picture as a save
// takes it; the buffer keeps its own values. `refused`: whether a picture refused a field's text.
FormEngine::Snapshot FormEngine::shown_record(bool* refused) const {
  const Snapshot kept = take_snapshot();
  const int refused_field = rt::update();
  const Snapshot shown = take_snapshot();
  put_back(kept);
  if (refused) *refused = refused_field != 0;
  return shown;
}

void FormEngine::section(bool had_typing) {
  const size_t section = static_cast<size_t>(key_ - key::alt_digit(1));
  if (key_ != key_before_ && section < desc_.sections.size() && section < 8) {
    if (op_ != ctx::kDelete && !rt::update(field_)) {  // what was typed here is kept
      stay_refused(field_);
      return;
    }
    next_ = field_number(*desc_.sections[section]);
  } else {
    stay_with_typing(had_typing);  // Alt-9, or a section the form does not have
  }
}

// Ctrl-Enter: every screen value taken, and a completing pass from the first data field. False
// when a field's text is refused: the form stays in that field.
bool FormEngine::complete() {
  if (const int refused = rt::update()) {
    stay_refused(refused);
    return false;
  }
  begin_completing();
  next_ = first_data_field();
  return true;
}

// While completing: true when the field's check selected it again, refusing its value.
bool FormEngine::completing_refused() {
  if (!completing_) return false;
  if (field_ - 1 == expected_) {
    stop_completing();
    next_ = field_;
    return true;
  }
  ++expected_;
  return false;
}

void FormEngine::stay_with_typing(bool had_typing) {
  next_ = field_;
  keep_typing_ = true;
  typing_kept_ = had_typing;
}

// A field whose text its picture refuses keeps it: a completing pass from that field takes the
// text again, which the field loop refuses there (a beep, the notice of a date or time) and the
// user corrects it; nothing is written meanwhile.
void FormEngine::stay_refused(int field) {
  next_ = field;
  keep_typing_ = true;
  typing_kept_ = true;
  begin_completing();
}

// The action may show the field (its typing is then gone) or select another field, which the
// loop then enters with every field shown again.
void FormEngine::run_field_key(const FieldKey& field_key, bool had_typing) {
  stay_with_typing(had_typing);
  if (field_key.action) field_key.action(*this);
  if (next_ != field_) {
    keep_typing_ = false;
    typing_kept_ = false;
  }
}

void FormEngine::begin_completing() {
  completing_ = true;
  expected_ = 0;
}

void FormEngine::stop_completing() { completing_ = false; }

// The action of the field just completed.
bool FormEngine::on_field() {
  if (field_ == 1) return on_first_field();
  if (field_ == last_) return on_last_field();
  if (file_form() && field_ == last_ + 1) return on_pause_field();
  return on_data_field();
}

bool FormEngine::on_first_field() {
  if (file_form() && (op_ == ctx::kDelete || op_ == ctx::kView)) {
    next_ = last_ + 1;  // show the record and wait at the pause field
    rt::display();
  } else {
    next_ = first_data_field();
  }
  return true;
}

bool FormEngine::on_data_field() {
  const FieldAction* a = action_of(field_);
  if (!a || !a->check) return true;
  refused_ = false;
  if (a->check(*this)) return true;
  if (!refused_) refuse();
  return false;
}

bool FormEngine::on_last_field() {
  if (!file_form()) {
    if (desc_.final_action && !desc_.final_action(*this)) {
      if (next_ == 1 || next_ == last_ + 1) next_ = first_data_field();
      stop_completing();
      return false;
    }
    ctx::REQUEST = ctx::kNone;
    ended_ = true;
    return true;
  }
  const bool view_or_delete = op_ == ctx::kDelete || op_ == ctx::kView;
  if (!view_or_delete && key_ == key::kNone) run_display();
  if (desc_.revalidate && !completing_ && !view_or_delete) {
    rt::update();
    begin_completing();
    next_ = first_data_field();
    return true;
  }
  return write();
}

bool FormEngine::on_pause_field() {
  if (key_ == key::kEnter || key_ == key::kCtrlEnter || completing_) {
    begin_completing();
    next_ = last_;
  } else {
    rt::beep();
    next_ = field_;
  }
  return true;
}

void FormEngine::refuse(std::string_view message, const rt::Var* field) {
  if (!message.empty()) engine_calls::message(message);
  next_ = field ? field_number(*field) : field_;
  if (next_ == 0) next_ = field_;
  stop_completing();
  refused_ = true;
}

void FormEngine::select(const rt::Var& field) {
  if (const int n = field_number(field)) next_ = n;
}

void FormEngine::show(const rt::Var& field) {
  const int n = field_number(field);
  if (n == 0) return;
  rt::display(n);
  if (n == field_) {  // its typing is gone: the next pass shows every field
    keep_typing_ = false;
    typing_kept_ = false;
  }
}

void FormEngine::show_all() {
  run_display();
  rt::display();
  keep_typing_ = false;
  typing_kept_ = false;
}

rt::Value FormEngine::typed(const rt::Var& field) const {
  const int n = field_number(field);
  if (n == 0) return field.value();
  const rt::Ref& place = field.ref();
  const std::string stored(place.data, place.size);
  rt::update(n);  // a text the picture refuses leaves the variable as it was
  rt::Value value = field.value();
  std::memcpy(place.data, stored.data(), place.size);
  return value;
}

void FormEngine::keep_status(const rt::Value& text) {
  ctx::STATUS_MESSAGE = text;
  message_kept_ = true;
}

void FormEngine::abandon() {
  ctx::REQUEST = static_cast<uint8_t>(caller_request_);
  ended_ = true;
}

void FormEngine::end() {
  ctx::STATUS_MESSAGE = saved_status_;
  engine_calls::leave(desc_.procedure, level_);
  help_.reset();
  rt::restore_aliases(aliases_);
}

}  // namespace detail
}  // namespace ui
