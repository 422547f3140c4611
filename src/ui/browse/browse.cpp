// The browse engine's frame: start and end, the browse screen with its sentinels and table
// field, and the header loop.
#include "ui/browse/browse.h"

#include <array>
#include <span>
#include <string>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"
#include "ui/browse/browse_engine.h"
#include "ui/browse/tag_set.h"
#include "ui/shared/engine_calls.h"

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

}  // namespace

void browse(const BrowseDesc& desc) {
  detail::Browse b(desc);
  b.run();
}

namespace detail {

Browse::Browse(const BrowseDesc& desc)
    : d_(desc), file_(*desc.file), key_(*desc.key), n_(desc.rows < 1 ? 1 : desc.rows) {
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
  clear_page_flags();
  present_ = true;

  engine_calls::check_out(file_, level_, d_.name);
  file_.request_cache(key_, 0.25);
  if (header_fields_ == 0) {
    restart();
    table_loop();
  } else {
    header_loop();
  }

  file_.release_cache();
  rows_.clear();
  close_all();
  engine_calls::leave(d_.name, level_);
  rt::restore_aliases(std::span<const char, rt::kAliasBufferSize>(aliases));
  help_ = nullptr;
}

// Field order: the first-field sentinel, the header fields, the pre-table sentinel, then the
// table field inside a repeat group of N rows whose index is the current row.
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
  screen.fields.push_back(rt::stop_field(d_.table_row, d_.table_col, "table"));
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
  const int first = 1;
  const int pre_table = header_fields_ + 2;
  const int table = header_fields_ + 3;
  rt::clear_alerts();
  for (int key : {k::kCtrlEsc, k::kCtrlEnter, k::kHelp, k::kUp, k::f(8), k::alt_f(1)})
    rt::alert(key);
  for (const HotKey& hot : d_.hot_keys) rt::alert(hot.key);

  int field = 2;
  rt::select_field(field);
  while (!ended_) {
    if (field > first && field < pre_table) {
      engine_calls::field_help("Field" + std::to_string(field - 1));
    }
    const int f = rt::accept();
    const int key = rt::last_key();
    field = f + 1;  // where the field loop goes on by itself
    auto stay = [&](int at) {
      field = at;
      rt::select_field(at);
    };
    if (key == k::kCtrlEsc) break;
    if (run_hot_keys(key, false)) {
      stay(f);
      continue;
    }
    if (key == k::kHelp || key == k::alt_f(1) || key == k::f(8)) {
      if (key == k::kHelp) engine_calls::help_page(d_.window.help);
      if (key == k::alt_f(1)) engine_calls::help_editor();
      if (key == k::f(8)) engine_calls::file_status();
      after_call();
      stay(f);
      continue;
    }
    if (key == k::kCtrlEnter && f != table) {
      rt::update();
      stay(f);
      rt::select_all();
      continue;
    }
    if (key == k::kEsc || key == k::kUp) {
      if (f == first) break;
      if (key == k::kUp) rt::update();
      rt::display();
      stay(f - 1);
      continue;
    }
    if (f == first) {
      if (!present_) break;
      continue;
    }
    if (f == pre_table) {
      rt::update();
      restart();
      stay(table);
      continue;
    }
    if (f == table) {
      leave_table_ = false;
      table_loop();
      if (ended_) break;
      leave_table_ = false;
      stay(header_fields_ + 1);
      continue;
    }
    if (d_.header_done && d_.header_done(f - 1)) {
      rt::display();
      stay(f);
    }
  }
}

}  // namespace detail
}  // namespace ui
