// NTCIMPP: the import form and the loading of its file.
#include "documents/ntcimpp.h"

#include "data/context.h"
#include "data/ntc.h"
#include "documents/dos_mrg.h"
#include "ext/file_names.h"
#include "platform/screen/screen_desc.h"
#include "ui/form/form.h"
#include "ui/shared/ask_ok.h"

namespace {

// Adds a document whose text comes from a file named in the form. Leaving the file field runs
// load_file, which fills the text, sends the user back to the field or clears `adding`;
// before_write reads that flag later to decide whether a record is written. The flag outlives a
// run, so NTCIMPP sets it again each time.
constexpr uint8_t kBox = 0x1A;
constexpr uint8_t kBody = 0x1F;

bool adding = true;  // false: the form ends without writing the document

// Returning true lets the form go on, even where nothing will be added; false, together with
// refuse, holds the user on the field.
bool load_file(ui::Form& form) {
  const std::string name = NTC::FILENAME.str();
  if (!FILEXISTS(name)) {
    const char* question =
        NAMEVALID(name) ? "File not found.  Reenter" : "Invalid file spec.  Reenter";
    if (ASK_OK(question) == 1) {
      form.refuse();
      return false;
    }
    adding = false;
    return true;
  }
  NTC::MEMO.clear();
  switch (documents::load_document_text()) {
    case documents::TextLoad::kLoaded:
      NTC::FILE_CODE = "c";
      return true;
    case documents::TextLoad::kGivenUp:
      NTC::FILENAME = "";
      adding = false;
      return true;
    // Shares the refusal below the switch, so another name can be entered.
    case documents::TextLoad::kUnreadable:
      break;
  }
  form.refuse();
  return false;
}

// kDone ends the form without a record when load_file has given up.
ui::WriteStep before_write(ui::Form&) {
  return adding ? ui::WriteStep::kWrite : ui::WriteStep::kDone;
}

rt::ScreenDesc import_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 8, .cols = 48, .row = 9, .col = 17, .colour = kBody, .help = "Ntcimpp"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box        (1,  1, 8, 48, {.frame = kBox, .fill = kBody}),
    rt::text       (2, 16, "Import ASCII File", bright),
    rt::text       (4,  3, "Letter/Doc Name :"),
    rt::text       (5,  3, "Subject         :"),
    rt::text       (6,  3, "ASCII File      :"),
    rt::stop_field (4, 21),
    rt::entry_field(4, 21, "@s8",  NTC::NOTICE_CODE, "NOTICE_CODE", Opt::kRequired),
    rt::entry_field(5, 21, "@s23", NTC::SUBJECT,     "SUBJECT",     Opt::kRequired),
    rt::entry_field(6, 21, "@s25", NTC::FILENAME,    "FILENAME"),
    rt::stop_field (7, 47),
    rt::pause_field(7, 47),
  };
  // clang-format on
  return s;
}

}  // namespace

void NTCIMPP() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "NTCIMPP";
    f.screen = import_window();
    f.file = &NTC::FILE;
    f.actions = {{&NTC::FILENAME, load_file}};
    f.before_write = before_write;
    return f;
  }();
  adding = true;
  // Clearing the record and its pointer starts the add from an empty document, not from the one
  // last read.
  NTC::FILE.clear();
  NTC::FILE.clear_pointer();
  ctx::REQUEST = ctx::kAdd;
  ui::run_form(form);
}
