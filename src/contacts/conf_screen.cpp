// The contact form's window, as a table: one line per field, in the form's field order, at the
// rows and columns of the window.
#include "contacts/conf_screen.h"

#include "data/cnt.h"
#include "data/con.h"

namespace contacts {
namespace {

// Text attributes hold the background in the high four bits and the foreground in the low four:
// 0x17 is colour 7 on background 1. The window is given this value, and its plain labels pass no
// colour of their own.
constexpr int kBody = 0x17;    // light grey on blue
constexpr int kEntry = 0x07;   // entry fields, reversed while selected
// Keeps background 1 of kBody and changes only the foreground, from 7 to 14, so these fields sit
// on the same blue as the labels.
constexpr int kYellow = 0x1E;  // section digits and the derived displays

// The digits 1 to 8 stand beside the fields that conf_form() lists in f.sections, in the same
// order: 4 is left of Phone 1, and the fourth entry there is CON::PMT_PH1. Moving a section means
// changing both tables.
rt::ScreenField digit(int row, int col, const char* d) { return rt::text(row, col, d, kYellow); }

// Builds an input field, so each call in the table takes the next field number. The picture sets
// the width as well: "@s35" at column 16 covers columns 16 to 50, and the zip code's "@s5" covers
// 16 to 20, which puts CON::FOUR directly after it at 21.
rt::ScreenField entry(int row, int col, const char* picture, const rt::Var& var, const char* name,
                      rt::Opt options = rt::Opt::kNone) {
  return rt::entry_field(row, col, picture, var, name, options, rt::Colour(kEntry));
}

}  // namespace

ConfDisplays& conf_displays() {
  // Constructed on the first call and kept until the program ends. show_derived() writes these
  // strings and the table's display fields show them, so both must reach the same object; filling
  // a copy would change nothing on the screen. Each string is as long as its picture: "SEE NOTES"
  // is 9 characters for "@s9", the marker and FLAG are 5 for "@s5".
  static ConfDisplays displays;
  return displays;
}

// Input fields are numbered by their position in the table, not by their place in the window.
// Texts, boxes and display fields take no number, and the Attention menu counts once, as 8,
// without its two items. A field inserted in the middle shifts every later number. The labels of
// the ten code fields are the CNT::C1 to CNT::C10 buffers, not fixed text.
rt::ScreenDesc conf_screen() {
  using rt::Opt;
  // Carries no kUpper. Person and Action use this set, while C1 to C10 ask for upper case through
  // upper_trim before code_check() hands their codes to CODLUP().
  const Opt trim = Opt::kTrimLeft | Opt::kOvertype;
  const Opt upper_trim = Opt::kUpper | trim;
  const Opt number = Opt::kNumLock | Opt::kInsert;
  // Phone 2 does not use this set: it spells out its options and leaves out kTrimLeft, so a change
  // here reaches only the zip code and Phone 1.
  const Opt digits = upper_trim | Opt::kNumLock;  // zip code and phone 1: digits mostly
  ConfDisplays& d = conf_displays();

  // Field positions count from the window's own corner, not the screen's: with .row = 2, Company
  // on window row 3 appears on screen row 4. The cross line at row 15 is 1 + 78 + 1 = 80 columns,
  // the full width of the box.
  rt::ScreenDesc s{.rows = 20, .cols = 80, .row = 2, .col = 1, .colour = kBody, .help = "Conf"};
  // clang-format off
  s.fields = {
    rt::box           ( 1,  1, 20, 80),
    rt::text          (15,  1, "├" + rt::run("─", 78) + "┤"),

    rt::text          ( 2,  5, "Contact Form"),
    rt::text          ( 2, 55, "Contact Number:"),
    rt::display_field ( 2, 71, "@n8", CON::NUMBER),

    rt::stop_field    (19, 46),                                                        //  1
    digit             ( 3,  3, "1"),
    rt::text          ( 3,  5, "Company   :"),
    entry             ( 3, 16, "@s35", CON::COMPANY,    "COMPANY"),                    //  2
    rt::text          ( 4,  5, "Name First:"),
    entry             ( 4, 16, "@s15", CON::FIRSTNAME,  "FIRSTNAM"),                   //  3
    rt::text          ( 4, 33, "Mi:"),
    entry             ( 4, 36, "@s1",  CON::MI,         "MI",       Opt::kUpper),      //  4
    rt::text          ( 4, 39, "Last:"),
    entry             ( 4, 44, "@s20", CON::LASTNAME,   ""),                           //  5
    rt::text          ( 4, 66, "Suffix:"),
    entry             ( 4, 73, "@s6",  CON::SUFFIX,     "SUFFIX"),                     //  6
    rt::text          ( 5,  5, "Mr./Ms.   :"),
    entry             ( 5, 16, "@s8",  CON::MR,         "MR",       trim),             //  7
    rt::text          ( 5, 25, "Attention :"),
    rt::menu_field    ( 5, 36, CON::ATTENTION, rt::Colour(kEntry)),                    //  8
    rt::menu_item     ( 5, 39, "No",  rt::Colour(kEntry)),
    rt::menu_item     ( 5, 42, "Yes", rt::Colour(kEntry)),
    digit             ( 6,  3, "2"),
    rt::text          ( 6,  5, "Sal.      :"),
    entry             ( 6, 16, "@s35", CON::SAL,        "SAL"),                        //  9
    rt::display_field ( 6, 54, "@s9",  d.notes,  kYellow),
    rt::display_field ( 6, 64, "@s5",  d.flag,   kYellow),
    rt::text          ( 7,  5, "Title     :"),
    entry             ( 7, 16, "@s35", CON::TITLE,      "TITLE",    trim),             // 10
    rt::text          ( 8,  5, "Dept      :"),
    entry             ( 8, 16, "@s35", CON::DEPARTMENT, "DEPARTME", trim),             // 11
    digit             ( 9,  3, "3"),
    rt::text          ( 9,  5, "Address   :"),
    entry             ( 9, 16, "@s35", CON::ADDRESS1,   "ADDRESS1"),                   // 12
    rt::text          (10,  5, "Address   :"),
    entry             (10, 16, "@s35", CON::ADDRESS2,   "ADDRESS2"),                   // 13
    rt::text          (11,  5, "Zip       :"),
    entry             (11, 16, "@s5",  CON::ZIP,        "ZIP",      digits),           // 14
    entry             (11, 21, "@s5",  CON::FOUR,       "FOUR",     trim),             // 15
    rt::display_field (11, 27, "@s45", d.place,  kYellow),
    digit             (12,  3, "4"),
    rt::text          (12,  5, "Phone 1   :"),
    entry             (12, 16, "@s6",  CON::PMT_PH1,    "",         trim),             // 16
    rt::text          (12, 23, ":"),
    entry             (12, 24, "@s15", CON::PHONE1,     "PHONE1",   digits),           // 17
    rt::text          (12, 41, "Phone 2 :"),
    entry             (12, 50, "@s6",  CON::PMT_PH2,    "",         trim),             // 18
    rt::text          (12, 57, ":"),
    entry             (12, 58, "@s15", CON::PHONE2,     "PHONE2",
                       Opt::kUpper | Opt::kNumLock | Opt::kOvertype),                   // 19
    rt::text          (13,  5, "Amount 1  :$"),
    entry             (13, 17, "@n9.2", CON::AMOUNT1,   "AMOUNT1",  number),           // 20
    rt::text          (13, 28, "Amount 2:$"),
    entry             (13, 38, "@n9.2", CON::AMOUNT2,   "AMOUNT2",  number),           // 21
    rt::text          (13, 50, "Person:"),
    entry             (13, 57, "@s6",  CON::PERSON,     "",         trim),             // 22
    rt::text          (13, 65, "Action :"),
    entry             (13, 73, "@s6",  CON::ACTION,     "",         trim),             // 23
    digit             (14,  3, "5"),
    rt::text          (14,  5, "Comment   :"),
    entry             (14, 16, "@s60", CON::COMMENT,    "COMMENT"),                    // 24

    digit             (16,  3, "6"),
    digit             (16, 29, "7"),
    digit             (16, 55, "8"),
    rt::display_field (16,  5, "@s15", CNT::C1),   rt::text(16, 20, ":"),
    rt::display_field (17,  5, "@s15", CNT::C2),   rt::text(17, 20, ":"),
    rt::display_field (18,  5, "@s15", CNT::C3),   rt::text(18, 20, ":"),
    rt::display_field (19,  5, "@s15", CNT::C4),   rt::text(19, 20, ":"),
    rt::display_field (16, 31, "@s15", CNT::C5),   rt::text(16, 46, ":"),
    rt::display_field (17, 31, "@s15", CNT::C6),   rt::text(17, 46, ":"),
    rt::display_field (18, 31, "@s15", CNT::C7),   rt::text(18, 46, ":"),
    rt::display_field (19, 31, "@s15", CNT::C8),   rt::text(19, 46, ":"),
    rt::display_field (16, 57, "@s15", CNT::C9),   rt::text(16, 72, ":"),
    rt::display_field (17, 57, "@s15", CNT::C10),  rt::text(17, 72, ":"),
    entry             (16, 22, "@s6",  CON::C1,         "C",        upper_trim),       // 25
    entry             (17, 22, "@s6",  CON::C2,         "C",        upper_trim),       // 26
    entry             (18, 22, "@s6",  CON::C3,         "C",        upper_trim),       // 27
    entry             (19, 22, "@s6",  CON::C4,         "C",        upper_trim),       // 28
    entry             (16, 48, "@s6",  CON::C5,         "C",        upper_trim),       // 29
    entry             (17, 48, "@s6",  CON::C6,         "C",        upper_trim),       // 30
    entry             (18, 48, "@s6",  CON::C7,         "C",        upper_trim),       // 31
    entry             (19, 48, "@s6",  CON::C8,         "C",        upper_trim),       // 32
    entry             (16, 74, "@s6",  CON::C9,         "C",        upper_trim),       // 33
    entry             (17, 74, "@s6",  CON::C10,        "C",        upper_trim),       // 34

    rt::stop_field    (17, 80),                                                        // 35
    rt::pause_field   (17, 80),                                                        // 36
  };
  // clang-format on
  return s;
}

}  // namespace contacts
