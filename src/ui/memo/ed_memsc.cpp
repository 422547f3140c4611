// ED_MEMSC and MEM_HOT: one edit of a memo with the hot keys between the editor's calls, and
// the error window.
#include "ui/memo/ed_memsc.h"

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/memo/editmemo.h"
#include "ui/memo/merge_globals.h"
#include "ui/memo/spelling.h"
#include "ui/registry/registry.h"

namespace ui::memo {

rt::String<1> VAR_GROUP;
rt::String<50> INSERT_TEXT;

EditorSettings& editor_settings() {
  static EditorSettings settings;
  return settings;
}

MemoBlock& memo_block() {
  static MemoBlock block;
  return block;
}

MemoWork& memo_work() {
  static MemoWork work;
  return work;
}

namespace {

bool document_context() { return rt::upper(rt::clip(editor_settings().context)) == "NTC"; }

// Step 3 of an edit: the block for `size` bytes from the settings, the keep flag left as the
// previous edit left it.
void fill_block(int32_t size) {
  const EditorSettings& set = editor_settings();
  MemoBlock& b = memo_block();
  const int16_t keep = b.keep;
  b = MemoBlock{};
  b.keep = keep;
  b.text_size = size;
  b.line_width = static_cast<int16_t>(set.window_width);
  b.lines = static_cast<int16_t>(size / set.window_width);
  b.window_row = static_cast<int16_t>(set.window_row);
  b.window_col = static_cast<int16_t>(set.window_col);
  b.window_rows = static_cast<int16_t>(set.window_rows);
  b.window_width = static_cast<int16_t>(set.window_width);
  b.foreground = static_cast<int16_t>(set.foreground);
  b.background = static_cast<int16_t>(set.background);
  b.status = document_context() ? kDocumentKeys : kNotesKeys;
}

// F4: the check works on the edit buffer; the memo's record is read again for a change, since
// its file was given up while the checker ran.
void spelling_check(std::string& buffer, rt::File& file) {
  const uint32_t pointer = file.pointer();
  if (!check_spelling(buffer, memo_block())) return;
  if (ctx::REQUEST != ctx::kChange || pointer == 0) return;
  file.get(pointer);
  if (rt::error_code() != rt::kNoError) {
    rt::fatal(std::to_string(rt::error_code()) + " " + rt::error_text());
  }
}

}  // namespace

void memo_error_window(const std::string& text) {
  rt::ScreenDesc w{.rows = 9, .cols = 45, .row = 7, .col = 18, .colour = 0x1F, .help = "EDITMEMO"};
  const rt::Colour blinking = rt::Colour::inherit().with_blink();
  // clang-format off
  w.fields = {
    rt::box(  1,  1, 9, 45, {.line = rt::BoxLine::kBlock, .frame = 0x1C}),
    rt::text( 3, 17, "** Error **"),
    rt::text( 5,  3, rt::center(text.substr(0, 40), 40)),
    rt::text( 7,  9, "Press", 0x17),
    rt::text( 7, 15, "<"),
    rt::text( 7, 16, "any key", blinking),
    rt::text( 7, 23, ">"),
    rt::text( 7, 25, "to continue"),
  };
  // clang-format on
  rt::open_screen(w);
  rt::hide_cursor();
  rt::ask_key();
  rt::close_screen();
}

void edit_notes(const rt::ScreenDesc& screen, const char* context, std::string& memo, int32_t size,
                rt::File& file) {
  rt::open_screen(screen);
  rt::display();
  ctx::REQUEST = ctx::kNone;
  EditorSettings& set = editor_settings();
  set.window_row = 4;
  set.window_col = 3;
  set.context = context;
  ED_MEMSC(memo, size, file);
  rt::close_screen();
}

}  // namespace ui::memo

void MEM_HOT() {
  using namespace ui::memo;
  if (!document_context()) return;
  const rt::String<1> group = VAR_GROUP;
  const uint8_t request = ctx::REQUEST;
  VAR_GROUP = "";
  MemoBlock& b = memo_block();
  if (b.exit_key == kPrintKey) {
    ui::call_procedure("NTCRM");
  } else if (b.exit_key == kMergeKey) {
    INSERT_TEXT = "";
    ui::call_procedure("VARM");
    b.insert_text = INSERT_TEXT;
  }
  VAR_GROUP = group;
  ctx::REQUEST = request;
}


void ED_MEMSC(std::string& memo, int32_t size, rt::File& file) {
  using namespace ui::memo;
  if (rt::last_key() == rt::key::kCtrlEnter) return;
  fill_block(size);
  MemoBlock& block = memo_block();
  std::string buffer = memo;
  buffer.resize(static_cast<size_t>(block.lines) * block.line_width, ' ');
  memo_work() = MemoWork{};
  rt::clear_error();

  EDITMEMO(buffer, block, memo_work());
  while (block.exit_key != 0) {
    if (block.exit_key == kSpellKey) {
      spelling_check(buffer, file);
    } else {
      const uint8_t request = ctx::REQUEST;
      MEM_HOT();
      ctx::REQUEST = request;
    }
    EDITMEMO(buffer, block, memo_work());
  }
  memo_work() = MemoWork{};

  if (rt::error_code() != rt::kNoError) {
    memo_error_window(rt::error_text());
    return;
  }
  if (!block.keep) return;
  // A memo left all blank is stored empty, as a record without notes.
  memo = rt::clip(buffer).empty() ? std::string() : buffer;
}
