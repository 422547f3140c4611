// The field loop: one handler per kind of input field, and the alerts.
#include "platform/screen/field_loop.h"

#include <algorithm>

#include "platform/screen/display.h"
#include "platform/screen/entry_editor.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/open_screen.h"
#include "platform/screen/screen_state.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "platform/value/value.h"

namespace rt {

using detail::OpenScreen;

namespace {

// Runs the input fields of the top screen, one stop at a time. accept() picks the stop from the
// screen's `next`, run_field() hands it to the handler for its kind, and the End value that comes
// back decides which stop follows and whether accept() returns. Handlers read their keys through
// field_key(), which deals with help, and ends_field() lets Esc and alerted keys break off a
// field. What must outlast a call (position, alerts, interrupted editing, menu highlight, the
// select_all() pass) is kept in the OpenScreen, while the two handlers below are shared by the
// whole program.
constexpr size_t kMaxAlerts = 16;

// A static inside the function is built on first use, so a handler can be set even while other
// statics are still being initialised.
std::function<void(const std::string&)>& help_handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<void(std::string_view)>& notice_handler() {
  static std::function<void(std::string_view)> handler;
  return handler;
}

// How a field ended.
enum class End {
  Forward,  // done: the next accept() goes to the following field
  Stay,     // ended by an alerted key or Esc: the next accept() stays here
  Back,     // go back a field and carry on without returning
};

// The screen the running accept() works on, found again after every key: a help handler may open
// and close screens of its own meanwhile.
class Level {
 public:
  explicit Level(size_t index) : index_(index) {}
  OpenScreen& operator*() const { return detail::screen_stack()[index_]; }
  OpenScreen* operator->() const { return &detail::screen_stack()[index_]; }

 private:
  size_t index_;
};

bool alerted_on(const OpenScreen& s, int code) {
  // Both ends of a range count; alert() has put them in ascending order.
  for (const auto& [lo, hi] : s.alerts)
    if (code >= lo && code <= hi) return true;
  return false;
}

// The next key for a field; the help key, when not alerted, calls the help handler and waits on.
int field_key(const Level& s) {
  for (;;) {
    const int code = ask_key();
    // An alerted help key goes to the caller as an ordinary field end, and without a handler the
    // key is returned like any other.
    if (code == key::kHelp && !alerted_on(*s, code) && help_handler()) {
      help_handler()(s->desc.help);
      continue;
    }
    return code;
  }
}

bool ends_field(const Level& s, int code) { return code == key::kEsc || alerted_on(*s, code); }

bool is_forward(int code) { return code == key::kEnter || code == key::kTab; }
bool is_back(int code) { return code == key::kShiftTab; }

// Puts the cursor back as it was when the object was made, whichever return leaves the handler. It
// must therefore be constructed before hide_cursor() is called.
class CursorKeeper {
 public:
  CursorKeeper() : row_(cursor_row()), col_(cursor_col()), visible_(cursor_visible()) {}
  ~CursorKeeper() {
    if (visible_)
      place_cursor(row_, col_);
    else
      hide_cursor();
  }

 private:
  int row_, col_;
  bool visible_;
};

// Entry fields -------------------------------------------------------------------------------

TypingMode typing_mode(Opt options) {
  // Insert wins when a field has both options.
  if (has(options, Opt::kInsert)) return TypingMode::Insert;
  if (has(options, Opt::kOvertype)) return TypingMode::Overtype;
  return TypingMode::User;
}

// Takes `typed` (the field's whole text) into the field's variable. False (nothing stored) when it
// is refused.
bool take_entry(const Level& s, int fi, std::string typed, bool forward) {
  const ScreenField& f = s->desc.fields[fi];
  const detail::FieldInfo& info = s->info[fi];
  // Moves the text to the left end and pads it back to its old length: "  AB " becomes "AB   ".
  if (has(f.options, Opt::kTrimLeft)) {
    const size_t first = typed.find_first_not_of(' ');
    const size_t width = typed.size();
    typed = first == std::string::npos ? std::string() : typed.substr(first);
    typed.resize(width, ' ');
  }
  // Only going forward demands a value, so the user can back out of a required field that is still
  // blank.
  if (forward && has(f.options, Opt::kRequired) &&
      typed.find_first_not_of(' ') == std::string::npos)
    return false;
  if (f.var.data) {
    if (!parse_into(detail::entry_picture(*s, fi), typed, f.var)) return false;
    detail::draw_field(*s, fi, false);
  } else {
    // Without a variable the text is parsed only to check it and the value is dropped; the display
    // keeps what was typed. The stored editor goes too, since entry_text() would otherwise return
    // its text.
    Value checked;
    if (!parse_input(info.picture, typed, checked)) return false;
    const Position p = detail::field_position(*s, fi);
    show(p.row, p.col, typed, info.attr);
    s->info[fi].editing.reset();
  }
  return true;
}

// What the notice says of a typed value its picture refuses: a day or a time of day that does
// not exist. Other refusals (a required field left blank, a number too big) only beep.
const char* refusal_text(const Picture& picture, const std::string& typed) {
  if (typed.find_first_not_of(' ') == std::string::npos) return nullptr;
  if (picture.kind() == Picture::Kind::Date) return "Invalid date";
  if (picture.kind() == Picture::Kind::Time) return "Invalid time";
  return nullptr;
}

void tell(const std::string& utf8) {
  if (notice_handler()) notice_handler()(utf8);
}

End run_entry(const Level& s, int fi) {
  const ScreenField& f = s->desc.fields[fi];
  const detail::FieldInfo& info = s->info[fi];
  // Returns without reading a key, so accept() still reports this stop to its caller.
  if (!info.picture.valid() || info.width <= 0) {
    if (s->select_all) post_last_key(key::kNone);
    return End::Forward;  // a stop only
  }
  // A notice holds while the user stays in the field.
  struct NoticeEnd {
    bool told = false;
    ~NoticeEnd() {
      if (told) tell("");
    }
  } notice;
  auto refuse = [&](const std::string& typed) {
    beep();
    if (const char* why = refusal_text(info.picture, typed)) {
      tell(why);
      notice.told = true;
    }
  };
  // In a select_all() pass the field's present text is taken as if the user had pressed Enter on
  // it, with the same checks, and kNone is posted because no key was read.
  if (s->select_all) {
    const std::string typed = detail::entry_text(*s, fi);
    if (take_entry(s, fi, typed, true)) {
      post_last_key(key::kNone);
      return End::Forward;
    }
    s->select_all = false;  // the field refuses its value: the user must correct it
    refuse(typed);
  }

  EntryRules rules;
  rules.upper = has(f.options, Opt::kUpper);
  rules.numeric = info.picture.numeric();
  rules.mode = typing_mode(f.options);
  // Take up the editing an alerted key interrupted, or start on the field's text.
  EntryEditor editor = s->info[fi].editing
                           ? *s->info[fi].editing
                           : EntryEditor(detail::entry_text(*s, fi), rules, s->info[fi].width);
  // entry_text() prefers a stored editor to the field's own value, so the stored copy is dropped
  // while the local one is in use.
  s->info[fi].editing.reset();
  auto draw = [&](bool active) {
    const Position p = detail::field_position(*s, fi);
    show(p.row, p.col, editor.shown(), active ? s->info[fi].selected : s->info[fi].attr);
    // For a field at column 10 showing 4 characters, cursor 10 with the window at 6 gives column
    // 14, just after the field.
    if (active) place_cursor(p.row, p.col + editor.cursor() - editor.first_shown());
  };
  for (;;) {
    draw(true);
    const int code = field_key(s);
    // Nothing is checked or stored in the variable here: the caller sees the alerted key with the
    // old value, and the editor is kept for the next accept().
    if (ends_field(s, code)) {
      draw(false);
      s->changed = editor.changed();
      s->info[fi].editing = editor;
      return End::Stay;
    }
    const bool forward = is_forward(code) || code == key::kDown;
    const bool back = is_back(code) || code == key::kUp;
    if (forward || back) {
      // Going back also has to pass the picture, so a malformed value holds the user here in both
      // directions.
      if (take_entry(s, fi, editor.text(), forward)) {
        s->changed = editor.changed();
        return forward ? End::Forward : End::Back;
      }
      refuse(editor.text());
      continue;
    }
    if (code == key::kUnavailable) {
      beep();
      tell("Character not available: " + unicode_to_utf8(unavailable_character()));
      notice.told = true;
      continue;
    }
    // NotMine is ignored without a beep.
    if (editor.key(code) == EntryEditor::Result::Refused) beep();
  }
}

// Menus --------------------------------------------------------------------------------------

unsigned char first_letter(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  return static_cast<unsigned char>(upper(text[first]));
}

End run_menu(const Level& s, int fi) {
  // The highlight stays where the user left it (after an alerted key, say); display() or a first
  // visit takes it from the variable.
  if (s->info[fi].current_item == 0) detail::load_menu(*s, fi);
  const int count = static_cast<int>(s->info[fi].items.size());
  if (count == 0) return End::Forward;
  // Stores the highlighted item and records its number for chosen_item(). Leaving backwards stores
  // the item as well but does not set `chosen`.
  auto choose = [&] {
    detail::store_menu(*s, fi);
    s->chosen = s->info[fi].current_item;
    detail::draw_field(*s, fi, false);
    return End::Forward;
  };
  if (s->select_all) {
    post_last_key(key::kNone);
    return choose();
  }
  // Horizontal means at least two items, all on one row. Left and Right then move the highlight,
  // which frees Up and Down to leave the field; otherwise Up and Down move it.
  bool horizontal = count > 1;
  const int row = s->desc.fields[s->info[fi].items[0]].row;
  for (int item : s->info[fi].items) horizontal = horizontal && s->desc.fields[item].row == row;
  const int prev_key = horizontal ? key::kLeft : key::kUp;
  const int next_key = horizontal ? key::kRight : key::kDown;

  CursorKeeper cursor;
  hide_cursor();
  for (;;) {
    int& current = s->info[fi].current_item;
    detail::draw_field(*s, fi, false);  // the highlight is on the current item
    const int code = field_key(s);
    // The variable is left as it was; the highlight stays in current_item for the next visit.
    if (ends_field(s, code)) return End::Stay;
    if (is_forward(code) || (horizontal && code == key::kDown)) return choose();
    if (is_back(code) || (horizontal && code == key::kUp)) {
      detail::store_menu(*s, fi);
      return End::Back;
    }
    if (code == prev_key) {
      // Both directions wrap: with 3 items, going back from 1 leads to 3.
      current = current == 1 ? count : current - 1;
    } else if (code == next_key) {
      current = current == count ? 1 : current + 1;
    } else if (code == key::kHome) {
      current = 1;
    } else if (code == key::kEnd) {
      current = count;
    } else if (code > 32 && code <= 254) {
      const unsigned char want = first_letter(std::string(1, static_cast<char>(code)));
      int matches = 0, next_match = 0;
      for (int step = 1; step <= count; ++step) {
        // The search starts after the current item and reaches it last. With 4 items and the
        // highlight on 3 the order is 4, 1, 2, 3, so repeating a letter steps through the items
        // that share it.
        const int j = (current - 1 + step) % count + 1;
        if (first_letter(s->desc.fields[s->info[fi].items[j - 1]].text) != want) continue;
        if (++matches == 1) next_match = j;
      }
      if (matches == 0) continue;
      current = next_match;
      // A letter that belongs to one item chooses it at once; a shared letter only moves the
      // highlight.
      if (matches == 1) return choose();
    }
  }
}

// Pause fields and selection bars -------------------------------------------------------------

End run_pause(const Level& s) {
  if (s->select_all) {
    post_last_key(key::kNone);
    return End::Forward;
  }
  CursorKeeper cursor;
  hide_cursor();
  const int code = field_key(s);
  // Any key that does not end the field goes forward, Shift-Tab included.
  return ends_field(s, code) ? End::Stay : End::Forward;
}

// A bar stands on one element of a repeated group and moves by storing a new element number in the
// group's index variable. The number is read again after each key, and the next paint follows it.
End run_bar(const Level& s, int fi) {
  if (s->select_all) {
    post_last_key(key::kNone);
    return End::Forward;
  }
  const int g = s->info[fi].group;
  const ScreenField* group = g >= 0 ? &s->desc.fields[g] : nullptr;
  const RepeatShape shape =
      group ? RepeatShape{group->down, group->across, group->row_step, group->col_step}
            : RepeatShape{};
  auto paint = [&](bool on) {
    if (on && s->desc.fields[fi].var.data) {
      detail::draw_field(*s, fi, true);
      return;
    }
    const Position p = detail::field_position(*s, fi);
    colour_area(p.row, p.col, 1, s->info[fi].width, on ? s->info[fi].selected : s->info[fi].attr);
  };
  CursorKeeper cursor;
  hide_cursor();
  for (;;) {
    paint(true);
    const int code = field_key(s);
    int k = detail::element_of(*s, fi);
    int to = k;
    if (code == key::kUp)
      to = k - 1;
    else if (code == key::kDown)
      to = k + 1;
    else if (code == key::kLeft)
      to = k - shape.down;
    else if (code == key::kRight)
      to = k + shape.down;
    else if (code == key::kHome)
      to = 1;
    else if (code == key::kEnd)
      to = shape.count();
    else {
      // The bar is unpainted before the key is looked at, since most outcomes leave the field; for
      // a key with no meaning the loop paints it again.
      paint(false);
      if (ends_field(s, code)) return End::Stay;
      if (is_forward(code)) return End::Forward;
      if (is_back(code)) return End::Back;
      continue;
    }
    // A move outside the group is dropped, not wrapped, and a bar without a group or an index
    // variable cannot move.
    if (to < 1 || to > shape.count() || to == k || !group || !group->index.data) continue;
    // Must come before the store: paint() works out the position from the current element, and
    // would otherwise clear the new one and leave the old one highlighted.
    paint(false);
    store(group->index, Value(to));
  }
}

End run_field(const Level& s, int fi) {
  switch (s->desc.fields[fi].kind) {
    case FieldKind::Entry:
      return run_entry(s, fi);
    case FieldKind::Menu:
      return run_menu(s, fi);
    case FieldKind::Pause:
      return run_pause(s);
    case FieldKind::Bar:
      return run_bar(s, fi);
    // Other kinds take no input and count as done at once.
    default:
      return End::Forward;
  }
}

}  // namespace

Picture detail::entry_picture(const OpenScreen& s, int fi) {
  const Ref& var = s.desc.fields[fi].var;
  // A text variable longer than its picture is edited at its full size, so the part that does not
  // fit the field can be reached and is not cut off when the text is taken.
  const Picture& picture = s.info[fi].picture;
  if (picture.kind() == Picture::Kind::Text && var.data && var.is_text() &&
      var.size > picture.width())
    return Picture::text(var.size);
  return picture;
}

std::string detail::entry_text(const OpenScreen& s, int fi) {
  const FieldInfo& info = s.info[fi];
  if (info.editing) return info.editing->text();
  std::string text = screen_text(s, fi);
  const int width = entry_picture(s, fi).width();
  if (width > info.width) {
    std::string whole = load(s.desc.fields[fi].var).text();
    whole.resize(width, ' ');
    // The variable's full text is used only if it begins with the field's text. With "ABCD" in the
    // field, "ABCDEFGH" is edited whole; if the field holds "ABXX" instead, that wins and is
    // padded with blanks.
    if (whole.compare(0, text.size(), text) == 0) return whole;
    text.resize(width, ' ');
  }
  return text;
}

void detail::reset_field_loop() {
  help_handler() = nullptr;
  notice_handler() = nullptr;
  set_user_insert_mode(false);
}

int accept() {
  if (!detail::top_screen()) {
    // fatal() comes back when the user chooses to continue, so a return is needed after it.
    fatal("Field loop run with no screen open");
    return 0;
  }
  // The index is fixed here, so screens that a help handler opens on top do not change which one
  // this call works on.
  const Level s(detail::screen_stack().size() - 1);
  const int count = static_cast<int>(s->stops.size());
  // A screen with no stops still waits for one key, then returns 0, which is no field's number.
  if (count == 0) {
    ask_key();
    return 0;
  }
  for (;;) {
    const int n = std::clamp(s->next, 1, count);
    s->field = n;
    s->changed = false;
    switch (run_field(s, s->stops[n - 1])) {
      case End::Forward:
        // A select_all() pass ends once the last stop has been taken; until then each accept()
        // returns after one field, as it does for typed input.
        if (n == count) s->select_all = false;
        s->next = n == count ? 1 : n + 1;
        return n;
      case End::Stay:
        s->next = n;
        return n;
      case End::Back:
        // The loop goes on without telling the caller. Going back from the first stop runs that
        // stop again.
        s->next = std::max(1, n - 1);
        break;
    }
  }
}

int current_field() {
  const OpenScreen* s = detail::top_screen();
  return s ? s->field : 0;
}

int chosen_item() {
  const OpenScreen* s = detail::top_screen();
  return s ? s->chosen : 0;
}

int highlighted_item() {
  const OpenScreen* s = detail::top_screen();
  // `field` must name an existing stop before it is used as an index.
  if (!s || s->field < 1 || s->field > static_cast<int>(s->stops.size())) return 0;
  const int fi = s->stops[s->field - 1];
  return s->desc.fields[fi].kind == FieldKind::Menu ? s->info[fi].current_item : 0;
}

bool field_changed() {
  const OpenScreen* s = detail::top_screen();
  return s && s->changed;
}

void select_field(int field) {
  OpenScreen* s = detail::top_screen();
  if (!s) return;
  // Field 0 stands for the current one. The choice takes effect at the next accept().
  if (field == 0) field = s->field;
  s->select_all = false;  // choosing a field ends a pass of select_all()
  // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in order
  // even when the screen has no stops.
  s->next = std::clamp(field, 1, std::max(1, static_cast<int>(s->stops.size())));
}

void select_all() {
  // Only sets a mark; the accept() calls that follow take the fields without waiting for keys.
  if (OpenScreen* s = detail::top_screen()) s->select_all = true;
}

void alert(int key) { alert(key, key); }

void alert(int first, int last) {
  OpenScreen* s = detail::top_screen();
  if (!s) return;
  // A single key uses up one range as well. If the user continues after the stop, the extra range
  // is not added.
  if (s->alerts.size() >= kMaxAlerts) {
    fatal("More than 16 alerted key ranges");
    return;
  }
  s->alerts.emplace_back(std::min(first, last), std::max(first, last));
}

void clear_alerts() {
  if (OpenScreen* s = detail::top_screen()) s->alerts.clear();
}

bool alerted(int key) {
  const OpenScreen* s = detail::top_screen();
  return s && alerted_on(*s, key);
}

void set_help_handler(std::function<void(const std::string& help)> handler) {
  // An empty function turns help off, as field_key() tests for one before calling.
  help_handler() = std::move(handler);
}

void set_notice_handler(std::function<void(std::string_view utf8)> handler) {
  notice_handler() = std::move(handler);
}

}  // namespace rt
