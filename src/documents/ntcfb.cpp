// NTCFB: the print options form and its screen table.
#include "documents/ntcfb.h"

#include <cstdint>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/context.h"
#include "data/ntc.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"
#include "ui/calendar/control_record.h"
#include "ui/form/form.h"

namespace {

// Edits the print options in NTC's buffer and shows the two dates that follow from the day counts.
// NTCFB reads the control record first, because show_dates needs its date, then makes the request
// a change and runs the form. At the start a document without options gets the defaults; after
// that, field actions check the page length and keep a hint line below the window up to date.
constexpr int kHintRow = 25, kHintCol = 50, kHintWidth = 30;
constexpr uint8_t kWindowColour = 0x17;  // light grey on blue
constexpr uint8_t kGroupColour = 0x1E;   // yellow on blue

// Kept at file level because the screen table is built once and refers to these variables on later
// runs too.
int32_t first_date = 0, second_date = 0;  // CNT:DATE + NTC:DEAD1, + NTC:DEAD2

}  // namespace

// The page length set here must not be 0, since 0 is the mark of a document without options: the
// defaults would then replace the user's choices each time the form opened. It must also lie
// within the 10 to 80 that check_page_length accepts.
void documents::set_print_defaults() {
  NTC::TLINES = 6;
  NTC::BLINES = 60;
  NTC::PRNRET = "N";
  NTC::ALINES = 1;
  NTC::PRNADR = "Y";
  NTC::PRNCC = "Y";
  NTC::COMPY_CLOSE = "N";
  NTC::MAILING = "";
  NTC::INITIALS = "";
  NTC::ENCLOSURE = "0";
  NTC::PLINES = 6;
  NTC::HEADER = "Y";
  // With 0 days the merge gives empty text for the two deadline dates.
  NTC::DEAD1 = 0;
  NTC::DEAD2 = 0;
  NTC::HISTORY = "Y";
  NTC::REMARKS = "";
}

namespace {

void start(ui::Form&) {
  // Only the page length is tested, so a document that has one keeps its other options, blank or
  // not.
  if (NTC::BLINES.integer() == 0) documents::set_print_defaults();
}

// Without a control date both results are 0, as a bare day count would otherwise be shown as a
// date. With date 70000, DEAD1 10 and DEAD2 -3 they are 70010 and 69997; the entry pictures allow
// the minus sign.
void show_dates(ui::Form&) {
  const int64_t date = CNT::DATE.integer();
  first_date = date == 0 ? 0 : static_cast<int32_t>(date + NTC::DEAD1.integer());
  second_date = date == 0 ? 0 : static_cast<int32_t>(date + NTC::DEAD2.integer());
}

bool check_page_length(ui::Form& form) {
  const int64_t lines = NTC::BLINES.integer();
  // Both limits are included: 10 and 80 pass, 9 and 81 are refused.
  if (lines >= 10 && lines <= 80) return true;
  rt::beep();
  // Refusing the entry and returning false go together to keep the user on the field.
  form.refuse();
  return false;
}

// Row 25 lies outside the form's window, which covers rows 1 to 21, so the hint is written
// straight to the screen and has to be wiped by hand. The 30 blanks cover columns 50 to 79, enough
// for the hint's 29 characters.
bool clear_hint(ui::Form&) {
  rt::show(kHintRow, kHintCol, std::string(kHintWidth, ' '));
  return true;
}

// The hint concerns the remark, which goes with the history item, so it appears only when the
// history choice is Yes. Both answers let the form go on.
bool show_history_hint(ui::Form&) {
  if (NTC::HISTORY.clip() == "Y") rt::show(kHintRow, kHintCol, "Add Comment for History File.");
  return true;
}

// The two boxes share the 80 columns as 37 and 43. The dates are display fields bound by
// reference, so show_dates only has to change the variables.
rt::ScreenDesc options_window() {
  using rt::Opt;
  rt::ScreenDesc s{
      .rows = 21, .cols = 80, .row = 1, .col = 1, .colour = kWindowColour, .help = "Ntcfb"};
  const rt::Colour group = rt::Colour(kGroupColour);
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box          ( 2,  1, 20, 37, {.frame = 0x1B, .fill = kWindowColour}),
    rt::box          ( 2, 38, 20, 43, {.frame = 0x1B, .fill = kWindowColour}),
    rt::text         ( 2,  7, " Heading and Page Length ", bright),
    rt::text         (13, 16, " Close "),
    rt::text         ( 2, 52, " Second Page "),
    rt::text         ( 7, 48, " Special Merge Fields "),
    rt::text         (14, 50, " Schedule History "),
    rt::text         ( 4,  2, "1", group),
    rt::text         ( 4,  3, "Top Margin        :"),
    rt::text         ( 4, 25, "Lines"),
    rt::text         ( 6,  2, "2", group),
    rt::text         ( 6,  3, "Top to Foot       :"),
    rt::text         ( 6, 26, "10-80 Lines"),
    rt::text         ( 7,  3, "Return Address?   :"),
    rt::text         ( 9,  2, "3", group),
    rt::text         ( 9,  3, "After Address     :"),
    rt::text         ( 9, 25, "Lines"),
    rt::text         (11,  3, "Addr./Salutation  :"),
    rt::text         (14,  2, "4", group),
    rt::text         (14,  3, "Comp. Close       :"),
    rt::text         (15,  3, "Sign for Company? :"),
    rt::text         (17,  2, "5", group),
    rt::text         (17,  3, "Mailing     :"),
    rt::text         (18,  3, "Initials    :"),
    rt::text         (19,  3, "Enclosures? :"),
    rt::text         ( 4, 39, "6", group),
    rt::text         ( 4, 40, "Top of following pages   :"),
    rt::text         ( 4, 68, "Lines"),
    rt::text         ( 5, 40, "Print Second Page Header :"),
    rt::text         ( 8, 39, "7", group),
    rt::text         ( 8, 40, "Date       (Days)        :"),
    rt::text         ( 9, 40, "Deadline   (Days)        :"),
    rt::text         (11, 40, "Subject       :"),
    rt::text         (15, 40, "Add to History File?     :"),
    rt::text         (17, 40, "Remark :"),
    rt::display_field( 8, 72, "@d1", rt::ref(first_date)),
    rt::display_field( 9, 72, "@d1", rt::ref(second_date)),
    rt::stop_field   ( 4, 23),
    rt::entry_field  ( 4, 23, "@n1",  NTC::TLINES,      "TLINES",    Opt::kNumLock),
    rt::entry_field  ( 6, 23, "@n2",  NTC::BLINES,      "BLINES",    Opt::kRequired | Opt::kNumLock),
    rt::menu_field   ( 7, 23, NTC::PRNRET),
    rt::menu_item    ( 7, 23, "No"),
    rt::menu_item    ( 7, 27, "Yes"),
    rt::entry_field  ( 9, 23, "@n1",  NTC::ALINES,      "ALINES"),
    rt::menu_field   (11, 23, NTC::PRNADR),
    rt::menu_item    (11, 23, "No"),
    rt::menu_item    (11, 27, "Yes"),
    rt::menu_field   (14, 23, NTC::PRNCC),
    rt::menu_item    (14, 23, "No"),
    rt::menu_item    (14, 27, "Yes"),
    rt::menu_field   (15, 23, NTC::COMPY_CLOSE),
    rt::menu_item    (15, 23, "No"),
    rt::menu_item    (15, 27, "Yes"),
    rt::entry_field  (17, 17, "@s20", NTC::MAILING,     "MAILING",   Opt::kUpper),
    rt::entry_field  (18, 17, "@s6",  NTC::INITIALS,    "INITIALS"),
    rt::menu_field   (19, 17, NTC::ENCLOSURE),
    rt::menu_item    (19, 17, "0"),
    rt::menu_item    (19, 19, "1"),
    rt::menu_item    (19, 21, "Multi"),
    rt::entry_field  ( 4, 66, "@n1",  NTC::PLINES,      "PLINES"),
    rt::menu_field   ( 5, 66, NTC::HEADER),
    rt::menu_item    ( 5, 66, "Yes"),
    rt::menu_item    ( 5, 70, "No"),
    rt::entry_field  ( 8, 66, "@n4-", NTC::DEAD1,       "DEAD1"),
    rt::entry_field  ( 9, 66, "@n4-", NTC::DEAD2,       "DEAD2"),
    rt::entry_field  (11, 55, "@s23", NTC::SUBJECT,     "SUBJECT",   Opt::kRequired),
    rt::menu_field   (15, 66, NTC::HISTORY),
    rt::menu_item    (15, 66, "Yes"),
    rt::menu_item    (15, 70, "No"),
    rt::entry_field  (17, 48, "@s31", NTC::REMARKS,     "REMARKS"),
    rt::stop_field   (19, 79),
    rt::pause_field  (19, 79),
  };
  // clang-format on
  return s;
}

}  // namespace

void NTCFB() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "NTCFB";
    f.screen = options_window();
    f.file = &NTC::FILE;
    f.other_files = {&CNT::FILE};
    f.start = start;
    f.display = show_dates;
    // The hint is cleared at the second day count, ahead of the history choice that may show it,
    // so going back through the fields does not leave an old one standing.
    f.actions = {{&NTC::BLINES, check_page_length, true},
                 {&NTC::DEAD2, clear_hint},
                 {&NTC::HISTORY, show_history_hint}};
    return f;
  }();
  CfmActivation files("NTCFB");
  files.check(CNT::FILE);
  calendar::read_control_record();  // the working date the two dates are shown from
  // The options belong to a document that is already stored, even when the caller has just added
  // it. The caller's request is not put back, so one that still needs it must keep a copy.
  ctx::REQUEST = ctx::kChange;
  ui::run_form(form);
}
