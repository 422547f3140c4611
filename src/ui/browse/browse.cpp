// The browse engine's frame: start and end, the browse screen with its sentinels and table
// field, and the header loop.
#include "ui/browse/browse.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "data/file_error.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"
#include "ui/browse/browse_engine.h"
#include "ui/browse/tag_set.h"
#include "ui/shared/engine_calls.h"
#include "ui/shared/help_label_probe.h"

namespace ui {

namespace k = rt::key;

namespace {

constexpr char kKeyHelp[] =
    " F1=Help │ Grey +/-/* =Tag/Untag/Flip │ Alt T/Alt U/Alt F =G Tag/G Untag/G Flip";

// The bar takes the table's background as its foreground and the table's foreground (without
// bright) as its background.
uint8_t bar_colour(uint8_t table) {
  return static_cast<uint8_t>(((table >> 4) & 0x07) | ((table & 0x07) << 4));
}

// The labels of the help lines: one per header field, the table's for the caller's request, and
// the empty list's when there is no form to add with.
std::vector<std::string> browse_help_labels(const BrowseDesc& desc) {
  std::vector<std::string> labels;
  for (const rt::ScreenField& f : desc.window.fields)
    if (rt::is_input(f.kind)) labels.push_back("Field" + std::to_string(labels.size() + 1));
  const uint8_t request = ctx::REQUEST;
  const char* table = request == ctx::kSelect ? "Lookup" : "Update";
  labels.push_back(request == ctx::kView ? "Inquiry" : table);
  if (!desc.form) labels.push_back("Empty");
  return labels;
}

}  // namespace

void browse(const BrowseDesc& desc) {
  if (probe_help_labels(desc.name, [&] { return browse_help_labels(desc); })) {
    // The form's labels too, for a delete as the Del key asks for one.
    if (desc.form) {
      const uint8_t request = ctx::REQUEST;
      ctx::REQUEST = ctx::kDelete;
      desc.form();
      ctx::REQUEST = request;
    }
    return;
  }
  detail::Browse b(desc);
  b.run();
}

namespace detail {

Browse::Browse(const BrowseDesc& desc)
    : d_(desc),
      file_(*desc.file),
      key_(*desc.key),
      n_(desc.rows < 1 ? 1 : desc.rows),
      page_(desc),
      ends_(page_.ends()) {
  for (const rt::ScreenField& f : d_.window.fields) {
    if (rt::is_input(f.kind)) ++header_fields_;
  }
}

void Browse::run() {
  ctx::HelpContext help(d_.name, "VeltoTable");
  help_ = &help;
  level_ = engine_calls::enter(d_.name);
  std::array<char, rt::kAliasBufferSize> aliases{};
  rt::save_aliases(std::span<char, rt::kAliasBufferSize>(aliases));
  ctx::TAG_SET.free();
  caller_ = ctx::REQUEST;

  open_windows();
  const rt::Position first = table_cell(1, d_.table_col);
  bar_attr_ = bar_colour(rt::cell(first.row, first.col).attr);
  current_ = 1;
  page_.clear_ends();
  present_ = true;

  engine_calls::check_out(file_, level_, d_.name);
  // A file that could not be opened has nothing to show and could keep nothing added: the list
  // ends at once.
  if (data::file_ready(file_)) {
    file_.request_cache(key_, 0.25);
    if (header_fields_ == 0) {
      restart();
      table_loop();
    } else {
      header_loop();
    }
    file_.release_cache();
  }
  page_.clear();
  close_all();
  engine_calls::leave(d_.name, level_);
  rt::restore_aliases(std::span<const char, rt::kAliasBufferSize>(aliases));
  help_ = nullptr;
}

// Field order: the first-field sentinel, the header fields, the pre-table sentinel, then the
// table field inside a repeat group of N rows whose index is the current row. The table field
// stands on the row above each row, so that a window opened near it (the form, over the row
// being edited) starts on the current row itself.
void Browse::open_windows() {
  rt::open_screen({.rows = 1,
                   .cols = 80,
                   .row = 22,
                   .col = 1,
                   .colour = 0x3F,
                   .fields = {rt::text(1, 1, kKeyHelp)}});
  ++windows_open_;

  rt::ScreenDesc screen = d_.window;
  screen.fields.clear();
  screen.fields.push_back(rt::stop_field(1, 1, "first"));
  for (const rt::ScreenField& f : d_.window.fields) screen.fields.push_back(f);
  screen.fields.push_back(rt::stop_field(1, 1, "pretable"));
  screen.fields.push_back(rt::repeat_group(n_, 1, 1, 0, rt::ref(current_)));
  screen.fields.push_back(rt::stop_field(d_.table_row - 1, d_.table_col, "table"));
  screen.fields.push_back(rt::end_repeat());
  rt::open_screen(screen);
  ++windows_open_;
  origin_ = rt::screen_origin();
  rt::hide_cursor();
}

void Browse::close_all() {
  for (; windows_open_ > 0; --windows_open_) rt::close_screen();
}

// The screen layer's field loop over the header fields; passing the pre-table sentinel builds
// the page and hands over to the table loop.
void Browse::header_loop() {
  rt::clear_alerts();
  for (int key : {k::kCtrlEsc, k::kCtrlEnter, k::kHelp, k::kUp, k::f(8), k::alt_f(1)})
    rt::alert(key);
  for (const HotKey& hot : d_.hot_keys) rt::alert(hot.key);

  // The header fields open showing their values, not blanks that the first key would take; the
  // panel of the current row stays blank until there is a row (a select keeps the buffer it
  // locates by).
  if (d_.show_current && caller_ != ctx::kSelect) file_.clear();
  if (d_.before_key) d_.before_key();
  if (d_.show_current) d_.show_current();
  rt::display();
  stay_in(2);
  while (!ended_) {
    if (header_field_ > 1 && header_field_ < header_fields_ + 2) {
      engine_calls::field_help("Field" + std::to_string(header_field_ - 1));
    }
    const int field = rt::accept();
    header_field_ = field + 1;  // where the field loop goes on by itself
    header_key(rt::last_key(), field);
  }
}

// The keys that end a header field; any other completes it.
void Browse::header_key(int key, int field) {
  using Action = void (*)(Browse&, int field);
  // clang-format off
  static const std::pair<int, Action> kKeys[] = {
      {k::kCtrlEsc,   [](Browse& b, int) { b.ended_ = true; }},
      {k::kHelp,      [](Browse& b, int f) { engine_calls::help_page(b.d_.window.help);
                                             b.back_in(f); }},
      {k::alt_f(1),   [](Browse& b, int f) { engine_calls::help_editor(); b.back_in(f); }},
      {k::f(8),       [](Browse& b, int f) { engine_calls::file_status(); b.back_in(f); }},
      {k::kCtrlEnter, [](Browse& b, int f) { b.header_complete(f); }},
      {k::kEsc,       [](Browse& b, int f) { b.header_back(f, false); }},
      {k::kUp,        [](Browse& b, int f) { b.header_back(f, true); }},
  };
  // clang-format on
  if (key != k::kCtrlEsc && run_hot_keys(key, false)) return stay_in(field);
  for (const auto& [code, action] : kKeys) {
    if (code == key) return action(*this, field);
  }
  header_field_done(field);
}

// A field completed: the sentinels guard the ends, the pre-table sentinel builds the page.
void Browse::header_field_done(int field) {
  const int first = 1;
  const int pre_table = header_fields_ + 2;
  const int table = header_fields_ + 3;
  if (field == first) {
    if (!present_) ended_ = true;
  } else if (field == pre_table) {
    rt::update();
    restart();
    stay_in(table);
  } else if (field == table) {
    leave_table_ = false;
    table_loop();
    leave_table_ = false;
    if (!ended_) stay_in(header_fields_ + 1);
  } else if (d_.header_done && d_.header_done(field - 1)) {
    rt::display();
    stay_in(field);
  }
}

// Ctrl-Enter in a header field takes the screen's values and completes the screen from there; in
// the table it is the table's key.
void Browse::header_complete(int field) {
  if (field == header_fields_ + 3) return header_field_done(field);
  rt::update();
  stay_in(field);
  rt::select_all();
}

// Esc and Up go back a field (Up taking the screen's values); back from the first field leaves.
void Browse::header_back(int field, bool take_values) {
  if (field == 1) {
    ended_ = true;
    return;
  }
  if (take_values) rt::update();
  rt::display();
  stay_in(field - 1);
}

// Control is back from another procedure called from header field `field`.
void Browse::back_in(int field) {
  after_call();
  stay_in(field);
}

void Browse::stay_in(int field) {
  header_field_ = field;
  rt::select_field(field);
}

}  // namespace detail
}  // namespace ui
