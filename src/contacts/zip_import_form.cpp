// ZIPIMPF: the import of a postal code list, asked for from the zip code list.
#include "contacts/zip_import_form.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "contacts/zip_import.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/form/form.h"
#include "ui/shared/message.h"

namespace {

// The name typed last, offered again next time.
rt::String<60> list_name;

rt::ScreenDesc import_window() {
  rt::ScreenDesc s{.rows = 6, .cols = 70, .row = 10, .col = 6, .colour = 0x1F, .help = "Zipimpf"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  s.fields = {
    rt::box        (1,  1, 6, 70),
    rt::text       (1, 22, " Load a Zip Code List ", bright),
    rt::text       (2,  3, "A text file of zip code, city, state and country per line,"),
    rt::text       (3,  3, "comma or tab separated."),
    rt::text       (5,  3, "File:"),
    rt::stop_field (5,  8),
    rt::entry_field(5,  9, "@s60", list_name, "FILE", rt::Opt::kTrimLeft | rt::Opt::kRequired,
                    bright),
    rt::stop_field (5, 69),
  };
  // clang-format on
  return s;
}

// The path a typed file name stands for.
std::filesystem::path import_path(std::string_view typed) {
  std::string name = rt::clip(rt::left(typed));
  if (name.starts_with("~/")) {
    if (const char* home = std::getenv("HOME"); home && *home) name = home + name.substr(1);
  }
  return std::filesystem::path(name);
}

bool import_list(ui::Form&) {
  const contacts::ZipImport result = contacts::import_zip_codes(import_path(list_name.clip()));
  MESSAGE(result.message);
  return result.ok;
}

}  // namespace

void ZIPIMPF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "ZIPIMPF";
    f.screen = import_window();
    f.final_action = import_list;
    return f;
  }();
  ui::run_form(form);
}
