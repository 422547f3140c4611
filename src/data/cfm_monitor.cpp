// The file status viewer: the screen table, the rows of both boxes and the keys that scroll them.
#include "data/cfm_monitor.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/cfm.h"
#include "data/cfm_memory.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"

namespace {

// Draws a full-screen view of the file manager's tables, with files on the left and the procedure
// chain on the right, and lets the arrow keys scroll either box until Esc. CFM_MONITOR copies and
// sorts the tables into a Viewer, whose variables the screen description refers to. To draw a row,
// the code loads that box's row variables, sets the repeat index and calls rt::display. Borders,
// scroll marks and the active marker are written directly with rt::show. File positions and the
// open state are asked of C_FILMGR each time a file row is loaded.
constexpr int kScreen = 0x0F;     // white on black
constexpr int kCyanWhite = 0x3F;  // title
// In these colour values the high hex digit is the background and the low one the foreground, so
// this is yellow on cyan.
constexpr int kCyanYellow = 0x3E;
constexpr int kCyanCap = 0x30;  // the half blocks that round off the title
constexpr int kExplain = 0x0A;  // light green
constexpr int kWhite = 0x0F;
constexpr int kYellow = 0x0E;
constexpr int kLightCyan = 0x0B;
constexpr int kKeyLine = 0x2F;  // white on green
constexpr int kActive = 0x2F;
constexpr int kScrollMark = 0x1F;  // white on blue

// The box rows run from 6 to 6 + 11 - 1 = 16, so these three constants must change together, along
// with the row 6 written out in the screen table.
constexpr int kBoxRows = 11;
constexpr int kFirstRow = 6;  // screen rows of the box rows
constexpr int kLastRow = 16;

// Where one box lies: its interior (scrolled as a block), its right border (the scroll marks)
// and the place of its active marker on the title row.
struct BoxPlace {
  int first_col;
  int width;
  int border_col;
  int marker_col;
};
// Must agree with the rt::box calls in viewer_screen. The file box starts at column 2 and is 57
// wide, so its right border is column 58 and its interior is columns 3 to 57, which is 55 wide.
// The procedure box starts at 60 and is 20 wide, giving border 79 and interior 61 to 78.
constexpr BoxPlace kFileBox{3, 55, 58, 48};
constexpr BoxPlace kProcBox{61, 18, 79, 69};

// The variables one row of each box shows.
struct FileRow {
  rt::String<12> label;
  rt::String<3> create;
  rt::String<2> fileno;  // right-aligned
  rt::String<4> stat;
  rt::String<6> pntr;
  rt::String<12> proc;
  rt::String<2> level;
};
struct ProcRow {
  rt::String<12> proc;
  rt::String<2> level;
};

// The three memory figures in thousands of bytes.
struct MemoryLine {
  double conventional = 0;
  double virtual_memory = 0;
  double total = 0;
};

// The viewer works on copies of the tables in display order, so the manager's own tables keep
// their order and current entries.
struct Viewer {
  // These copies are a snapshot taken when the Viewer is constructed. CFM_MONITOR must sort them
  // before the first row is drawn.
  rt::MemTable<CfmFile> files = Q_CFM_File;
  rt::MemTable<CfmUse> uses = Q_CFM_Use;
  rt::MemTable<CfmProc> procs = Q_CFM_Proc;
  FileRow file_row;
  ProcRow proc_row;
  int16_t file_element = 1;  // index variables of the two repeat groups
  int16_t proc_element = 1;
  MemoryLine memory;
  // Entries count from 1, so neither top may fall below 1. With more than eleven entries the
  // highest top is count - 10, for example 3 for 13 entries.
  size_t file_top = 1;  // the entry shown on the first row of each box
  size_t proc_top = 1;
  bool file_box_active = true;
};

// clang-format off
rt::ScreenDesc viewer_screen(Viewer& v) {
  // Row 1 stays as the caller left it.
  rt::ScreenDesc s{.colour = kScreen, .keep_background = true, .save_display = true};
  // The display fields and repeat groups refer to members of `v`, so the Viewer must outlive the
  // open screen and stay where it is.
  s.fields = {
    rt::colour_area(  2,  1, 24, 80, rt::Colour(kScreen), true),
    rt::text(         2, 26, "▌",                                     rt::Colour(kCyanCap)),
    rt::text(         2, 27, "Velto",                                 rt::Colour(kCyanWhite)),
    rt::text(         2, 32, " CFM ",                                 rt::Colour(kCyanYellow)),
    rt::text(         2, 37, "File Status Viewer",                    rt::Colour(kCyanWhite)),
    rt::text(         2, 55, "▐",                                     rt::Colour(kCyanCap)),

    rt::text(         3,  2, "Conv. Memory:"),
    rt::display_field(3, 16, "@n12.1",  rt::ref(v.memory.conventional)),
    rt::text(         3, 28, "k"),
    rt::text(         3, 31, "Linux VM Memory:"),
    rt::display_field(3, 48, "@n10.1_", rt::ref(v.memory.virtual_memory)),
    rt::text(         3, 58, "k"),
    rt::text(         3, 61, "Total:"),
    rt::display_field(3, 68, "@n10.1_", rt::ref(v.memory.total)),
    rt::text(         3, 78, "k"),

    rt::box(          4,  2, kBoxRows + 3, 57, {.line = rt::BoxLine::kInnerBlock}),
    rt::box(          4, 60, kBoxRows + 3, 20, {.line = rt::BoxLine::kInnerBlock}),
    rt::text(         4,  4, " File Status "),
    rt::text(         4, 62, " Procs "),
    rt::text(         5,  4, "File Label"),
    rt::text(         5, 17, "Create"),
    rt::text(         5, 24, "F#"),
    rt::text(         5, 27, "Stat"),
    rt::text(         5, 32, "Pntr"),
    rt::text(         5, 39, "Opening Proc"),
    rt::text(         5, 52, "Lvl"),
    rt::text(         5, 62, "Procedure"),
    rt::text(         5, 75, "Lvl"),

    rt::repeat_group(kBoxRows, 1, 1, 0, rt::ref(v.file_element)),
      rt::display_field(6,  4, "@s12", v.file_row.label),
      rt::display_field(6, 18, "@s3",  v.file_row.create),
      rt::display_field(6, 24, "@s2",  v.file_row.fileno),
      rt::display_field(6, 27, "@s4",  v.file_row.stat),
      rt::display_field(6, 32, "@s6",  v.file_row.pntr),
      rt::display_field(6, 39, "@s12", v.file_row.proc),
      rt::display_field(6, 52, "@s2",  v.file_row.level),
    rt::end_repeat(),
    rt::repeat_group(kBoxRows, 1, 1, 0, rt::ref(v.proc_element)),
      rt::display_field(6, 62, "@s12", v.proc_row.proc),
      rt::display_field(6, 75, "@s2",  v.proc_row.level),
    rt::end_repeat(),

    rt::text(18,  3, "These two tables display the current status of all files setup for use with", rt::Colour(kExplain)),
    rt::text(19,  3, "the ",                                                             rt::Colour(kExplain)),
    rt::text(19,  7, "Velto",                                                            rt::Colour(kWhite)),
    rt::text(19, 12, "CFM ",                                                             rt::Colour(kYellow)),
    rt::text(19, 16, "(Conditional File Management) system.  The 'Create' column ",      rt::Colour(kExplain)),
    rt::text(20,  3, "displays the setting of the file's Create attribute.  'F#' is ",   rt::Colour(kExplain)),
    rt::text(20, 65, "CFM",                                                              rt::Colour(kYellow)),
    rt::text(20, 68, "'s internal",                                                      rt::Colour(kExplain)),
    rt::text(21,  3, "identifier for that file.  'Stat' tells the file's status; ",      rt::Colour(kExplain)),
    rt::text(21, 62, "OK",                                                               rt::Colour(kLightCyan)),
    rt::text(21, 64, " = opened",                                                        rt::Colour(kExplain)),
    rt::text(22,  3, "successfully, now closed; ",                                       rt::Colour(kExplain)),
    rt::text(22, 29, "Unk",                                                              rt::Colour(kLightCyan)),
    rt::text(22, 32, " = Unknown (never opened); ",                                      rt::Colour(kExplain)),
    rt::text(22, 59, "Open",                                                             rt::Colour(kLightCyan)),
    rt::text(22, 63, " = in use.  ",                                                     rt::Colour(kExplain)),
    rt::text(23,  3, "A file in use, will have a ",                                      rt::Colour(kExplain)),
    rt::text(23, 30, "Pntr",                                                             rt::Colour(kLightCyan)),
    rt::text(23, 34, " (pointer), opening procedure and proc level",                     rt::Colour(kExplain)),
    rt::text(24,  3, "value.  The Proc Table shows the current procedure chain.",        rt::Colour(kExplain)),

    rt::colour_area(25,  1, 1, 80, rt::Colour(kKeyLine), true),
    rt::text(       25,  5, "←→",                                 rt::Colour(kKeyLine)),
    rt::text(       25,  7, " = Switch Tables ",                  rt::Colour(kKeyLine)),
    rt::text(       25, 24, "↑↓",                                 rt::Colour(kKeyLine)),
    rt::text(       25, 26, " = Scroll Table ",                   rt::Colour(kKeyLine)),
    rt::text(       25, 42, " Esc = Return to calling procedure", rt::Colour(kKeyLine)),
  };
  return s;
}
// clang-format on

// Fills the file row from entry k: its status from the use table or, for a file not in use,
// from whether it is open all the same.
void load_file_row(Viewer& v, size_t k) {
  const CfmFile& f = v.files.at(k);
  FileRow& row = v.file_row;
  row.label = f.label;
  row.create = f.create == 1 ? "Yes" : "No";
  row.fileno = rt::right(std::to_string(f.fileno), 2);
  CfmUse probe;
  probe.label = f.label;
  // Action 2 only fills Q_CFM_Save's entry buffer and the open indication; it adds no table entry.
  // It has to run before both are read below.
  C_FILMGR(2, f.fileno);
  const std::string pointer = rt::right(std::to_string(Q_CFM_Save.entry.pointer), 6);
  // Searches by label, which relies on the sort by cfm_use_label in CFM_MONITOR. A result of 0
  // means that no activation has the file in use.
  if (size_t u = v.uses.position(cfm_use_label, probe)) {
    row.stat = "Open";
    row.proc = v.uses.at(u).proc;
    row.level = v.uses.at(u).level;
    row.pntr = pointer;
  } else if (CFM_OPEN_INDICATION) {
    // The file is open although the use table has no entry for it, so there is no procedure or
    // level to name.
    row.stat = "ERR";
    row.proc = "Non-CFM Open";
    row.level = "";
    row.pntr = pointer;
  } else {
    // CFM_CHECK turns status from 0 to 1 the first time it handles a registered file, so 0 marks a
    // file that has not been asked for since registration.
    row.stat = f.status == 0 ? "Unk" : " OK ";
    row.proc = "";
    row.level = "";
    row.pntr = "   N/A";
  }
}

void clear_file_row(Viewer& v) { v.file_row = FileRow{}; }

// Shows entry `top + element - 1` (or blanks past the end) on row `element` of the file box.
void draw_file_element(Viewer& v, int element) {
  // With top 3, row 1 shows entry 3 and row 11 shows entry 13.
  const size_t k = v.file_top + static_cast<size_t>(element) - 1;
  if (k <= v.files.count()) {
    load_file_row(v, k);
  } else {
    clear_file_row(v);
  }
  // The index must name the row before rt::display runs, or the loaded values would go to the row
  // drawn last.
  v.file_element = static_cast<int16_t>(element);
  rt::display();
}

void draw_proc_element(Viewer& v, int element) {
  const size_t k = v.proc_top + static_cast<size_t>(element) - 1;
  if (k <= v.procs.count()) {
    // Level and name are copied straight from the chain entry; unlike a file row, this needs no
    // call to the manager.
    v.proc_row = ProcRow{v.procs.at(k).proc, v.procs.at(k).level};
  } else {
    v.proc_row = ProcRow{};
  }
  v.proc_element = static_cast<int16_t>(element);
  rt::display();
}

void draw_scroll_marks(const BoxPlace& box, size_t top, size_t count) {
  const bool above = top > 1;
  // The last visible entry is top + 10. With 13 entries, top 2 ends at 12 and still shows the down
  // arrow, while top 3 ends at 13 and gets the plain border block back.
  const bool below = top + kBoxRows - 1 < count;
  rt::show(kFirstRow, box.border_col, rt::utf8_to_cp437(above ? "↑" : "█"),
           above ? kScrollMark : kScreen);
  rt::show(kLastRow, box.border_col, rt::utf8_to_cp437(below ? "↓" : "█"),
           below ? kScrollMark : kScreen);
}

void draw_markers(const Viewer& v) {
  const std::string active = rt::utf8_to_cp437("▌Active▐");
  // Eight half blocks cover exactly the eight characters of the active marker, so either text
  // fully replaces the other when the boxes switch.
  const std::string idle = rt::utf8_to_cp437(rt::run("▄", 8));
  rt::show(4, kFileBox.marker_col, v.file_box_active ? active : idle,
           v.file_box_active ? kActive : kScreen);
  rt::show(4, kProcBox.marker_col, v.file_box_active ? idle : active,
           v.file_box_active ? kScreen : kActive);
}

void draw_marks(const Viewer& v) {
  draw_scroll_marks(kFileBox, v.file_top, v.files.count());
  draw_scroll_marks(kProcBox, v.proc_top, v.procs.count());
  draw_markers(v);
}

void switch_tables(Viewer& v) {
  v.file_box_active = !v.file_box_active;
  draw_markers(v);
}

// Moves the active box one entry towards its start (`up`) or its end, when it holds more entries
// than rows and is not there yet: the rows move, and the entry that comes into view is drawn.
void scroll(Viewer& v, bool up) {
  const bool files = v.file_box_active;
  const BoxPlace& box = files ? kFileBox : kProcBox;
  size_t& top = files ? v.file_top : v.proc_top;
  const size_t count = files ? v.files.count() : v.procs.count();
  if (count <= kBoxRows) return;
  // Stops at either end. Without this, moving up from top 1 would give entry 0, and moving down
  // would bring a blank row into view.
  if (up ? top == 1 : top + kBoxRows - 1 >= count) return;
  // Only the interior moves; the border column with its scroll marks stays put and is redrawn by
  // draw_marks. Moving down from top 1 shifts the rows up by one, top becomes 2, and only row 11
  // is loaded, with entry 12.
  rt::scroll(kFirstRow, box.first_col, kBoxRows, box.width, up ? -1 : 1);
  top = up ? top - 1 : top + 1;
  const int element = up ? 1 : kBoxRows;
  if (files) {
    draw_file_element(v, element);
  } else {
    draw_proc_element(v, element);
  }
  draw_marks(v);
}

void scroll_up(Viewer& v) { scroll(v, true); }
void scroll_down(Viewer& v) { scroll(v, false); }

struct KeyAction {
  int key;
  void (*action)(Viewer&);
};
// With just two boxes, left and right do the same thing: each switches to the other box.
constexpr std::array<KeyAction, 4> kKeys{{
    {rt::key::kLeft, switch_tables},
    {rt::key::kRight, switch_tables},
    {rt::key::kUp, scroll_up},
    {rt::key::kDown, scroll_down},
}};

MemoryLine memory_line() {
  const CfmMemory m = cfm_memory();
  MemoryLine line;
  // The figures arrive in bytes and are divided by 1000, not 1024: 2,048,000 bytes shows as
  // 2048.0.
  line.conventional = static_cast<double>(m.available) / 1000.0;
  line.virtual_memory = static_cast<double>(m.resident) / 1000.0;
  line.total = line.conventional + line.virtual_memory;
  return line;
}

}  // namespace

void CFM_MONITOR() {
  Viewer v;
  v.memory = memory_line();
  v.files.sort(cfm_file_label);
  v.uses.sort(cfm_use_label);
  // Puts the procedures in the order of their activation, so the box reads as the call chain.
  v.procs.sort(cfm_proc_seq);

  rt::open_screen(viewer_screen(v));
  rt::hide_cursor();
  // Every row of both boxes is drawn once here, blank ones included. After this, scrolling draws
  // only the entry that comes into view.
  for (int element = 1; element <= kBoxRows; ++element) draw_proc_element(v, element);
  for (int element = 1; element <= kBoxRows; ++element) draw_file_element(v, element);
  draw_marks(v);

  for (int key = rt::ask_key(); key != rt::key::kEsc; key = rt::ask_key()) {
    // Keys that are not in the table are ignored and the loop asks again.
    for (const KeyAction& k : kKeys)
      if (k.key == key) k.action(v);
  }
  rt::close_screen();
  Q_CFM_Save.free();
}
