// EDITMEMO: the memo editor's screen: the text window, the status line, the key table and its
// help window, the question on leaving, and the outside editor.
#include "ui/memo/editmemo.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "ui/memo/external_editor.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/engine_calls.h"

namespace ui::memo {
namespace {

namespace key = rt::key;

// Runs the memo editor from one call of EDITMEMO until a key ends it. The loop scrolls the window
// to the cursor, draws, reads a key and looks it up in the table of editor_keys, whose actions
// work on a Session; a key not in the table is typed when it is a character. The caller learns
// from the block how the loop ended: exit_key 0 is a finished edit with the answer in keep,
// another value a hot key to serve before calling again. Text, cursor and window position are
// carried between such calls in the work area and the block.
constexpr int kStatusRow = 22;
constexpr char kKeepQuestion[] = "Keep changes";

// Packs two colours into one attribute byte: foreground 7 on background 1 gives 0x17.
uint8_t attr(int foreground, int background) {
  return static_cast<uint8_t>((background & 0x0F) << 4 | (foreground & 0x0F));
}

// One edit on the screen.
struct Session {
  // Both are references, so what an action changes is at once changed in the caller's work area
  // and block.
  ext::MemoText& text;
  MemoBlock& block;
  int top = 0;        // the text line at the window's top
  bool done = false;  // the editor returns
};

// What a key does; false beeps.
using Action = std::function<bool(Session&)>;

// Ends the editor with `code` when a hot-key slot holds it; other keys of a slot do nothing.
Action hot_key(int16_t code) {
  return [code](Session& s) {
    const auto& slots = s.block.hot_keys;
    if (std::find(slots.begin(), slots.end(), code) != slots.end()) {
      // A code other than 0 makes ED_MEMSC serve the key and call the editor again; keep is left
      // alone because the edit goes on.
      s.block.exit_key = code;
      s.done = true;
    }
    return true;
  };
}

// Leaves exit_key at the 0 EDITMEMO gave it, which ends the caller's loop as well.
bool keep(Session& s) {
  s.block.keep = 1;
  s.done = true;
  return true;
}

bool leave(Session& s) {
  // Unchanged text leaves without a question and with keep at 0, so the caller does not store the
  // memo again.
  if (!s.text.changed()) {
    s.block.keep = 0;
    s.done = true;
    return true;
  }
  const int yes = ASK_OK(kKeepQuestion);
  // ASK_OK returns the same for "no" and for Esc, so the key that ended the question is read to
  // tell them apart: "no" drops the changes, Esc returns to the text.
  const int answered = rt::last_key();
  if (!yes && (answered == key::kEsc || answered == key::kCtrlEsc)) return true;  // edit on
  s.block.keep = yes ? 1 : 0;
  s.done = true;
  return true;
}

bool outside_editor(Session& s) {
  // Without a result the text stays as it was, and returning true means no beep.
  std::optional<std::vector<std::string>> lines = edit_outside(s.text);
  if (!lines) return true;
  if (static_cast<int>(lines->size()) > s.text.lines()) {
    const std::string question =
        "Text too long: keep the first " + std::to_string(s.text.lines()) + " lines";
    // Declining the cut discards the whole outside edit, not just the surplus lines.
    if (!ASK_OK(question, AskStart::kNo)) return true;
    // A memo of 3816 bytes at width 72 has 53 lines, so of 60 lines coming back the last 7 are
    // lost.
    lines->resize(s.text.lines());
  }
  s.text.replace(*lines);
  return true;
}

// Declared ahead because the table holds this function and the function in turn reads the table.
bool show_key_help(Session&);

// One row of the key table. Where two keys share a help line, the first row carries the text for
// both and the other has nullptr as its names.
struct EditorKey {
  std::vector<int> keys;
  const char* names;  // as the help window shows them; nullptr: not listed
  const char* does;
  Action action;
};

// clang-format off
const std::vector<EditorKey>& editor_keys() {
  // Built at the first call and kept for the run, so the pointers into it that find_key and
  // show_key_help use stay valid.
  static const std::vector<EditorKey> table = {
    {{key::kLeft},      "Arrows",          "move the cursor",
        [](Session& s) { s.text.left(); return true; }},
    {{key::kRight},     nullptr, "", [](Session& s) { s.text.right(); return true; }},
    {{key::kUp},        nullptr, "", [](Session& s) { s.text.up(); return true; }},
    {{key::kDown},      nullptr, "", [](Session& s) { s.text.down(); return true; }},
    {{key::kCtrlLeft},  "Ctrl-Left/Right", "word left, word right",
        [](Session& s) { s.text.word_left(); return true; }},
    {{key::kCtrlRight}, nullptr, "", [](Session& s) { s.text.word_right(); return true; }},
    {{key::kHome},      "Home/End",        "start, end of the line",
        [](Session& s) { s.text.home(); return true; }},
    {{key::kEnd},       nullptr, "", [](Session& s) { s.text.end(); return true; }},
    {{key::kPgUp},      "PgUp/PgDn",       "a window up, down",
        [](Session& s) { s.text.page_up(s.block.window_rows); return true; }},
    {{key::kPgDn},      nullptr, "",
        [](Session& s) { s.text.page_down(s.block.window_rows); return true; }},
    {{key::kCtrlHome},  "Ctrl-Home/End",   "start, end of the text (F9, F10)",
        [](Session& s) { s.text.top(); return true; }},
    {{key::kCtrlEnd},   nullptr, "", [](Session& s) { s.text.bottom(); return true; }},
    {{key::kIns},       "Ins",             "insert or overtype",
        [](Session& s) { s.text.toggle_insert(); return true; }},
    {{key::kEnter},     "Enter",           "split the line",
        [](Session& s) { return s.text.split_line(); }},
    {{key::kBackspace}, "BkSp/Del",        "delete left, under; join lines",
        [](Session& s) { return s.text.backspace(); }},
    {{key::kDel},       nullptr, "", [](Session& s) { return s.text.delete_char(); }},
    {{key::kTab},       "Tab",             "blanks to the next multiple of 8",
        [](Session& s) {
          // Columns count from 0: column 5 goes to 8 with three blanks, and column 8 goes on to
          // 16, so at least one blank is inserted.
          const int to = (s.text.cursor().col / 8 + 1) * 8;
          return s.text.insert_text(std::string(to - s.text.cursor().col, ' '));
        }},
    {{key::ctrl('Y')},  "Ctrl-Y",          "delete the line",
        [](Session& s) { return s.text.delete_line(); }},
    {{key::ctrl('B')},  "Ctrl-B",          "re-flow the paragraph",
        [](Session& s) { return s.text.reflow_paragraph(); }},
    {{key::ctrl('Z')},  "Ctrl-Z",          "undo the last change",
        [](Session& s) { return s.text.undo(); }},
    {{key::alt('L')},   "Alt-L",           "mark a line; again: mark to here",
        [](Session& s) { s.text.mark_line(); return true; }},
    {{key::alt('C')},   "Alt-C",           "copy the block to the cursor",
        [](Session& s) { return s.text.copy_block(); }},
    // A terminal's Alt-M arrives as Ctrl-M (Enter comes as itself).
    {{key::alt('M'), key::ctrl('M')}, "Alt-M", "move the block to the cursor",
        [](Session& s) { return s.text.move_block(); }},
    {{key::alt('D')},   "Alt-D",           "delete the block",
        [](Session& s) { return s.text.delete_block(); }},
    {{key::alt('U')},   "Alt-U",           "unmark the block",
        [](Session& s) { s.text.unmark(); return true; }},
    {{key::ctrl('E'), key::f(5)}, "Ctrl-E, F5", "edit in your own editor ($EDITOR)",
        outside_editor},
    {{key::f(4)},       "F4",              "spelling check",      hot_key(kSpellKey)},
    {{key::f(3)},       "F3",              "merge variable (documents)", hot_key(kMergeKey)},
    {{key::ctrl('P')},  "Ctrl-P",          "print (documents)",   hot_key(kPrintKey)},
    {{key::kCtrlEnter, key::f(2)}, "F2",   "keep the text and leave", keep},
    {{key::kEsc, key::kCtrlEsc, key::f(7)}, "Esc", "leave; asks whether to keep changes", leave},
    {{key::kHelp, key::f(1)}, "F1",        "this list",           show_key_help},
    {{key::f(8)},       nullptr, "", [](Session&) { engine_calls::file_status(); return true; }},
    {{key::alt_f(1)},   nullptr, "", [](Session&) { engine_calls::help_editor(); return true; }},
  };
  return table;
}
// clang-format on

// The key help: every listed key of the table in a window over the text, until a key.
bool show_key_help(Session&) {
  std::vector<const EditorKey*> listed;
  for (const EditorKey& k : editor_keys()) {
    if (k.names) listed.push_back(&k);
  }
  const int rows = static_cast<int>(listed.size()) + 4;
  rt::ScreenDesc screen{.rows = rows, .cols = 58, .row = 2, .col = 12, .colour = 0x1F,
                        .help = "EDITMEMO"};
  screen.fields.push_back(rt::box(1, 1, rows, 58, {.line = rt::BoxLine::kDouble}));
  screen.fields.push_back(rt::text(1, 22, " Editing keys "));
  for (size_t n = 0; n < listed.size(); ++n) {
    const int row = static_cast<int>(n) + 3;
    screen.fields.push_back(rt::text(row, 3, listed[n]->names, 0x1E));
    screen.fields.push_back(rt::text(row, 20, listed[n]->does));
  }
  rt::open_screen(screen);
  rt::hide_cursor();
  rt::ask_key();
  rt::close_screen();
  return true;
}

// The first row holding the code wins; nullptr lets EDITMEMO treat the code as a character to
// type.
const EditorKey* find_key(int code) {
  for (const EditorKey& k : editor_keys()) {
    if (std::find(k.keys.begin(), k.keys.end(), code) != k.keys.end()) return &k;
  }
  return nullptr;
}

// Keeps the cursor's line inside the window.
void follow_cursor(Session& s) {
  const int rows = s.block.window_rows;
  const int line = s.text.cursor().line;
  if (line < s.top) s.top = line;
  if (line >= s.top + rows) s.top = line - rows + 1;
  // Stops at the last full window, top 39 for 53 lines in 14 rows, and at 0 for a text shorter
  // than the window.
  s.top = std::clamp(s.top, 0, std::max(0, s.text.lines() - rows));
}

void draw(const Session& s) {
  const MemoBlock& b = s.block;
  const uint8_t text_attr = attr(b.foreground, b.background);
  const uint8_t block_attr = attr(b.colours[2], b.colours[3]);
  const auto marked = s.text.block();
  for (int r = 0; r < b.window_rows; ++r) {
    const int line = s.top + r;
    std::string shown = line < s.text.lines() ? s.text.line(line) : "";
    // Padding to the full width overwrites what the row showed before.
    shown.resize(b.window_width, ' ');
    const bool in_block = marked && line >= marked->first && line <= marked->second;
    rt::show(b.window_row + 1 + r, b.window_col + 1, shown, in_block ? block_attr : text_attr);
  }
  const ext::MemoCursor c = s.text.cursor();
  std::string where = "Line " + std::to_string(c.line + 1) + "  Col " + std::to_string(c.col + 1) +
                      (s.text.insert_mode() ? "  Insert" : "  Overtype");
  if (marked) where = "Block  " + where;
  // The hints take 48 columns and the position 32, together the 80 of the status row.
  rt::show(kStatusRow, 1, rt::left(" " + b.status.clip(), 48) + rt::right(where + " ", 32),
           attr(b.colours[0], b.colours[1]));
  // Relies on follow_cursor having run for this cursor; otherwise the difference from top could
  // fall outside the window.
  rt::place_cursor(b.window_row + 1 + c.line - s.top, b.window_col + 1 + c.col);
}

}  // namespace

void EDITMEMO(std::string& buffer, MemoBlock& block, MemoWork& work) {
  // The full size is needed for the comparison with fixed() and for cutting out every line below
  // without passing the end.
  buffer.resize(static_cast<size_t>(block.lines) * block.line_width, ' ');
  // ED_MEMSC empties the work area before and after an edit, so a new text object is made only at
  // the first call; calls after a hot key go on with the same one.
  if (!work.text) {
    work.text.emplace(buffer, block.lines, block.line_width);
  } else if (work.text->fixed() != buffer) {
    // Changed meanwhile (a spelling check): one change, which undo can take back.
    std::vector<std::string> lines;
    for (int n = 0; n < block.lines; ++n) lines.push_back(buffer.substr(n * block.line_width,
                                                                        block.line_width));
    work.text->replace(lines);
  }
  ext::MemoText& text = *work.text;
  // The block counts line and column from 1, the text from 0. This precedes the insertion below,
  // which goes in at the cursor.
  text.set_cursor({block.cursor_line - 1, block.cursor_col - 1});
  Session s{text, block, static_cast<int>(block.position)};
  // Without this, leaving after a hot key would still report the earlier key, and the caller would
  // serve it again.
  block.exit_key = 0;
  if (!block.insert_text.blank()) {
    if (!text.insert_text(block.insert_text.clip())) rt::beep();
    // Cleared even when the insertion failed, or the next call would try it once more.
    block.insert_text = "";
  }

  rt::open_screen({.rows = 1, .cols = 80, .row = kStatusRow, .col = 1,
                   .colour = attr(block.colours[0], block.colours[1]), .keep_background = true,
                   .help = "EDITMEMO"});
  while (!s.done) {
    follow_cursor(s);
    draw(s);
    const int code = rt::ask_key();
    // The table is asked first, so a code listed there is never typed as text.
    const EditorKey* k = find_key(code);
    bool ok = true;
    if (k) {
      ok = k->action(s);
    } else if (code == key::kUnavailable) {
      ok = text.type('?');  // a character code page 437 lacks is kept as "?"
    } else if (code >= 32 && code <= 254) {
      ok = text.type(static_cast<char>(code));
    } else {
      ok = false;
    }
    if (!ok) rt::beep();
  }
  rt::close_screen();

  // Written back whatever keep says: the spelling check needs the current text, and the next call
  // compares it with fixed() to notice changes. Whether the memo takes it is for the caller to
  // decide.
  buffer = text.fixed();
  block.cursor_line = static_cast<int16_t>(text.cursor().line + 1);
  block.cursor_col = static_cast<int16_t>(text.cursor().col + 1);
  block.position = s.top;
}

}  // namespace ui::memo
