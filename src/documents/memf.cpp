// MEMF: the letter settings form and its screen table.
#include "documents/memf.h"

#include "contacts/ziplu.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/context.h"
#include "data/zip.h"
#include "documents/merge_values.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"
#include "ui/calendar/control_record.h"
#include "ui/form/form.h"

namespace {

// Edits the sender's details and the letter format in the control record CNT. MEMF checks the
// files, reads the control record to choose between change and add, and then runs the form, which
// calls back into show_place for the city line and check_zip for the zip code. These callbacks and
// the screen share the variable place, and the zip lookup depends on the postal code file being
// available.
constexpr uint8_t kBody = 0x1F;  // white on blue
constexpr uint8_t kBox = 0x1B;   // light cyan on blue

// Kept at file scope because the screen table is bound to it and outlives the call that builds it.
rt::String<30> place;  // city and state of the sender's zip code

void show_place(ui::Form&) {
  const documents::Place p = documents::place_of(CNT::ZIP);
  // An unknown zip code gives an empty city; the line is then blanked rather than showing a lone
  // comma.
  place = p.city.empty() ? "" : p.city + ", " + p.state;
}

bool check_zip(ui::Form& form) {
  const contacts::ZipLookup found = contacts::look_up_zip(CNT::ZIP.str());
  switch (found.outcome) {
    case contacts::ZipLookup::kBlank:
      return true;
    case contacts::ZipLookup::kFound:
    case contacts::ZipLookup::kChosen:
      // The zip code is stored first because show_place looks the city up from CNT::ZIP, not from
      // the lookup result. Both fields are then redrawn, since the code picked can differ from the
      // one typed.
      CNT::ZIP = found.zip;
      form.show(CNT::ZIP);
      show_place(form);
      form.show(place);
      return true;
    case contacts::ZipLookup::kAbandoned:
      // Leaves the switch for the refusal below; the other outcomes have returned already.
      break;
  }
  form.refuse();
  return false;
}

rt::ScreenDesc settings_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 19, .cols = 42, .row = 3, .col = 20, .colour = kBody, .help = "Memf"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  const Opt code = Opt::kUpper | Opt::kNumLock | Opt::kOvertype;
  // The menu over CNT::CENTER offers Block, Modified and AMS; letter_style tells them apart by
  // their first letter, so a renamed item must keep its initial.
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box          ( 1,  1, 19, 42, {.frame = kBox, .fill = kBody}),
    rt::text         ( 2,  9, "Letter Format and Company", bright),
    rt::text         ( 3, 16, "Information", bright),
    rt::text         ( 6,  3, "Format :"),
    rt::text         ( 8,  3, "Company:"),
    rt::text         ( 9,  3, "Addr 1 :"),
    rt::text         (10,  3, "Addr 2 :"),
    rt::text         (11,  3, "City-ST:"),
    rt::text         (12,  3, "Zip    :"),
    rt::text         (13,  3, "Phone  :"),
    rt::text         (14,  3, "Fax    :"),
    rt::text         (16,  3, "Close  :"),
    rt::text         (17,  3, "Name   :"),
    rt::text         (18,  3, "Title  :"),
    rt::display_field(11, 12, "@s30", place),
    rt::stop_field   ( 6, 12),
    rt::menu_field   ( 6, 12, CNT::CENTER),
    rt::menu_item    ( 6, 12, "Block"),
    rt::menu_item    ( 6, 19, "Modified"),
    rt::menu_item    ( 6, 29, "AMS"),
    rt::entry_field  ( 8, 12, "@s30", CNT::COMPANY,   "COMPANY",   text),
    rt::entry_field  ( 9, 12, "@s30", CNT::ADDRESS1,  "ADDRESS1",  text),
    rt::entry_field  (10, 12, "@s30", CNT::ADDRESS2,  "ADDRESS2",  text),
    rt::entry_field  (12, 12, "@s5",  CNT::ZIP,       "ZIP",       code),
    rt::entry_field  (12, 18, "@s5",  CNT::FOUR,      "FOUR",      code),
    rt::entry_field  (13, 12, "@s15", CNT::TELEPHONE, "TELEPHONE", Opt::kUpper | Opt::kTrimLeft),
    rt::entry_field  (14, 12, "@s15", CNT::FAX,       "FAX",       Opt::kUpper | Opt::kTrimLeft),
    rt::entry_field  (16, 12, "@s20", CNT::SIN,       "SIN"),
    rt::entry_field  (17, 12, "@s30", CNT::NAME,      "NAME"),
    rt::entry_field  (18, 12, "@s25", CNT::TITLE,     "TITLE"),
    rt::stop_field   (18, 38),
    rt::pause_field  (18, 38),
  };
  // clang-format on
  return s;
}

}  // namespace

void MEMF() {
  // Built once, on the first call, and reused. It holds addresses of global records and fields, so
  // it shows their current contents each time.
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "MEMF";
    f.screen = settings_window();
    f.file = &CNT::FILE;
    f.other_files = {&ZIP::FILE};
    f.display = show_place;
    f.actions = {{&CNT::ZIP, check_zip, true}};
    return f;
  }();
  // This object lives until MEMF returns, so it spans the whole run of the form.
  CfmActivation files("MEMF");
  files.check(CNT::FILE);
  files.check(ZIP::FILE);
  // The request code must be set before run_form: an existing control record is changed, and
  // otherwise the first one is added.
  if (calendar::read_control_record() == calendar::ControlRecord::kFound) {
    ctx::REQUEST = ctx::kChange;
  } else {
    CNT::FILE.clear_pointer();
    ctx::REQUEST = ctx::kAdd;
  }
  ui::run_form(form);
}
