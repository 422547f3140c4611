// NTCF: the document form with the text box, and NTCPS.
#include "documents/ntcf.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/context.h"
#include "data/ntc.h"
#include "documents/ntcfb.h"
#include "documents/ntcpb.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"
#include "reports/labels.h"
#include "ui/form/form.h"
#include "ui/memo/ed_memsc.h"

namespace {

// Edits one document and shows the start of its text in a box of 14 lines. NTC's record buffer is
// the shared state: the entry fields, the memo editor and the batch dialogue work on it, while
// box_lines is only a copy for the screen that show_text must refresh after the text changes.
// After a saved add or change, control passes to the print options.
constexpr int kLineWidth = 72;
constexpr int kBoxLines = 14;
constexpr int kBoxRow = 3, kBoxCol = 4;  // the box's frame, in the window
constexpr int kWindowRow = 2;            // the window's first screen row
constexpr uint8_t kRuleColour = 0x37;

std::array<rt::String<kLineWidth>, kBoxLines> box_lines;
rt::String<1> text_stop;  // the stop on the box that leads into the text

// Line n starts at character n * 72. The start is held to the text's length, so a text of 100
// characters fills the first line, puts 28 characters on the second and leaves the rest blank.
void show_text(ui::Form&) {
  for (int n = 0; n < kBoxLines; ++n)
    box_lines[n] = NTC::MEMO.substr(std::min<size_t>(NTC::MEMO.size(), n * kLineWidth), kLineWidth);
}

void start(ui::Form&) {
  NTC::FILE_CODE = "c";
  reports::LBL_SINGLE = 0;
}

// The editor on the box: its first text cell is the first cell inside the frame.
bool edit_text(ui::Form& form) {
  ui::memo::EditorSettings& settings = ui::memo::editor_settings();
  // The frame stands on row 3 of a window that begins on screen row 2, which makes screen row 2 -
  // 1 + 3 = 4. The window begins in column 1, so the column needs no such shift.
  settings.window_row = kWindowRow - 1 + kBoxRow;
  settings.window_col = kBoxCol;
  settings.window_rows = kBoxLines;
  settings.window_width = kLineWidth;
  settings.context = "NTC";
  ED_MEMSC(NTC::MEMO, NTC::MEMO_SIZE, NTC::FILE);
  // The box still holds the text from before the edit, so it is copied again and each line is
  // drawn anew.
  show_text(form);
  for (const auto& line : box_lines) form.show(line);
  return true;
}

void print_batch(ui::Form& form) {
  // Ctrl-P can come while a field is still being typed in, so both entries are moved into the
  // record first.
  NTC::NOTICE_CODE = form.typed(NTC::NOTICE_CODE);
  NTC::SUBJECT = form.typed(NTC::SUBJECT);
  // ctx::REQUEST is shared between forms; it is kept here so that this form finds its own request
  // again after the dialogue.
  const uint8_t request = ctx::REQUEST;
  NTCPS(form.request());
  ctx::REQUEST = request;
  // NTCPS may have read the stored document back, so the box and both fields are shown afresh from
  // the buffer.
  show_text(form);
  form.show(NTC::NOTICE_CODE);
  form.show(NTC::SUBJECT);
  for (const auto& line : box_lines) form.show(line);
}

// The print options follow a saved document at once.
void after_write(ui::Form& form) {
  // A delete has no document left to set options for.
  if (form.request() != ctx::kAdd && form.request() != ctx::kChange) return;
  NTCFB();
}

rt::ScreenDesc document_window() {
  using rt::Opt;
  rt::ScreenDesc s{
      .rows = 24, .cols = 80, .row = kWindowRow, .col = 1, .keep_background = true, .help = "Ntcf"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  rt::ScreenField box_stop = rt::stop_field(kBoxRow + 1, kBoxCol + 1, "NOTICE");
  // The address of text_stop is what ties this stop to edit_text in NTCF's list of actions.
  box_stop.var = text_stop.ref();
  // clang-format off
  s.fields = {
    rt::text         ( 1,  1, rt::run("─", 80), rt::Colour(kRuleColour)),
    rt::text         ( 2,  5, "Document"),
    rt::text         ( 2, 25, "Subject"),
    rt::box          (kBoxRow, kBoxCol, 16, 74),
    rt::text         (19,  5, "P", bright),
    rt::text         (19,  6, "rint batch"),
    rt::text         (20,  1, rt::run("─", 80), rt::Colour(kRuleColour)),
  };
  // The lines fall on window rows 4 to 17, inside the frame that begins on row 3.
  for (int n = 0; n < kBoxLines; ++n)
    s.fields.push_back(rt::display_field(kBoxRow + 1 + n, kBoxCol + 1, "@s72", box_lines[n]));
  const std::vector<rt::ScreenField> inputs = {
    rt::stop_field   ( 2, 14),
    rt::entry_field  ( 2, 14, "@s8",  NTC::NOTICE_CODE, "NOTICE_CODE",
                      Opt::kRequired | Opt::kOvertype, bright),
    rt::entry_field  ( 2, 33, "@s23", NTC::SUBJECT,     "SUBJECT",     Opt::kRequired),
    box_stop,
    rt::stop_field   (19, 79),
    rt::pause_field  (19, 79),
  };
  // clang-format on
  s.fields.insert(s.fields.end(), inputs.begin(), inputs.end());
  return s;
}

}  // namespace

void NTCF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "NTCF";
    f.screen = document_window();
    f.file = &NTC::FILE;
    f.start = start;
    f.display = show_text;
    f.actions = {{&text_stop, edit_text}};
    f.field_keys = {{rt::key::ctrl('P'), &NTC::NOTICE_CODE, print_batch},
                    {rt::key::ctrl('P'), &NTC::SUBJECT, print_batch}};
    f.after_write = after_write;
    return f;
  }();
  ui::run_form(form);
}

void NTCPS(int request) {
  if (request != ctx::kChange) return;
  const ctx::HelpContext help("Ntcps", "VeltoProcess");
  // The pointer is taken before the dialogue runs, so that the same record can be read again even
  // if the dialogue moves the file to another one.
  const uint32_t pointer = NTC::FILE.pointer();
  reports::LBL_SINGLE = 2;
  NTCPB();
  reports::LBL_SINGLE = 0;
  NTC::FILE.get(pointer);
}
