// ZIPF: the zip code form.
#include "contacts/zipf.h"

#include <cstring>
#include <string>

#include "contacts/code_box.h"
#include "contacts/zip_import_form.h"
#include "contacts/ziplu.h"
#include "data/context.h"
#include "data/zip.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/form/form.h"

namespace {

// The box and its shadow, placed near the current field: opened from the zip code list it lies
// over the row being edited.
rt::ScreenDesc zip_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 7,
                   .cols = 41,
                   .near_field = true,
                   .colour = 0x17,
                   .keep_background = true,
                   .help = "Zipf"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box        (1,  1, 6, 40, contacts::kCodeBox),
    rt::text       (2,  4, "Zip"),
    rt::text       (3,  4, "City"),
    rt::text       (4,  4, "State"),
    rt::text       (5,  4, "Country"),
    rt::text       (2, 12, ":", bright),
    rt::text       (3, 12, ":", bright),
    rt::text       (4, 12, ":", bright),
    rt::text       (5, 12, ":", bright),
    rt::stop_field (2, 13),
    rt::entry_field(2, 13, "@s5",  ZIP::ZIP,     "ZIP",     Opt::kRequired | Opt::kUpper | text, bright),
    rt::entry_field(3, 13, "@s15", ZIP::CITY,    "CITY",    text,                                bright),
    rt::entry_field(4, 13, "@s2",  ZIP::STATE,   "STATE",   Opt::kUpper | text,                  bright),
    rt::entry_field(5, 13, "@s25", ZIP::COUNTRY, "COUNTRY", text,                                bright),
    rt::stop_field (6, 40),
    rt::pause_field(6, 40),
  };
  // clang-format on
  return s;
}

// True when a record other than the current one has the zip code in the buffer. The buffer and
// the current record are as they were afterwards.
bool zip_taken() {
  const uint32_t own = ZIP::FILE.pointer();
  const std::string bytes(ZIP::REC.data(), ZIP::REC.size());
  const std::string zip = rt::upper(ZIP::ZIP.clip());
  bool taken = false;
  ZIP::FILE.set_at(ZIP::KZIP);
  for (ZIP::FILE.next(); rt::error_code() == rt::kNoError; ZIP::FILE.next()) {
    if (rt::upper(ZIP::ZIP.clip()) != zip) break;
    if (ZIP::FILE.pointer() != own) {
      taken = true;
      break;
    }
  }
  if (own != 0)
    ZIP::FILE.get(own);
  else
    ZIP::FILE.clear_pointer();
  std::memcpy(ZIP::REC.data(), bytes.data(), bytes.size());
  rt::clear_error();
  return taken;
}

// The list's load key in the zip code of a new zip code: the form that an empty list opens at once
// reaches the load as well. The form's record and request are as they were afterwards, for the
// user to add a zip code by hand or leave.
void load_list(ui::Form& form) {
  if (form.request() != ctx::kAdd) return;
  const std::string bytes(ZIP::REC.data(), ZIP::REC.size());
  const uint8_t request = ctx::REQUEST;
  ZIPIMPF();
  ctx::REQUEST = request;
  std::memcpy(ZIP::REC.data(), bytes.data(), bytes.size());
  ZIP::FILE.clear_pointer();
}

// The zip code key admits duplicates, so the form keeps zip codes unique itself.
ui::WriteStep before_write(ui::Form& form) {
  if (form.request() != ctx::kAdd && form.request() != ctx::kChange) return ui::WriteStep::kWrite;
  if (!zip_taken()) return ui::WriteStep::kWrite;
  rt::beep();
  form.keep_status(ctx::ACTION_MESSAGES[ctx::kKeyExists]);
  form.select(ZIP::ZIP);
  return ui::WriteStep::kStay;
}

}  // namespace

void ZIPF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "ZIPF";
    f.screen = zip_window();
    f.file = &ZIP::FILE;
    f.before_write = before_write;
    f.field_keys = {{contacts::kZipLoadKey, &ZIP::ZIP, load_list}};
    return f;
  }();
  ui::run_form(form);
}
