// ZIPIMPF: the import of a postal code list, asked for from the zip code list.
#include "contacts/zip_import_form.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "contacts/zip_import.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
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

// The window below the form where the import shows how far it is.
rt::ScreenDesc progress_window() {
  rt::ScreenDesc s{.rows = 3, .cols = 70, .row = 17, .col = 6, .colour = 0x1F};
  // clang-format off
  s.fields = {
    rt::box (1,  1, 3, 70),
    rt::text(3, 58, " Esc stops "),
  };
  // clang-format on
  return s;
}

std::string progress_text(const contacts::ZipProgress& p, const std::string& name) {
  if (p.phase == contacts::ZipProgress::kReading) {
    const uint64_t percent = p.total == 0 ? 100 : p.done * 100 / p.total;
    return "Reading " + name + ": " + std::to_string(percent) + "%";
  }
  return "Adding zip codes: " + std::to_string(p.done) + " of " + std::to_string(p.total);
}

// Shows the progress; Esc typed meanwhile stops the import, other keys are dropped (like the
// keys of any batch), so that the outcome is there to be read afterwards.
bool show_progress(const contacts::ZipProgress& p, const std::string& name) {
  const rt::Position at = rt::screen_origin();
  rt::show(at.row + 1, at.col + 2, rt::left(rt::utf8_to_cp437(progress_text(p, name)), 66));
  rt::refresh();
  while (rt::key_waiting()) {
    if (rt::ask_key() == rt::key::kEsc) return false;
  }
  return true;
}

bool import_list(ui::Form&) {
  const std::filesystem::path path = import_path(list_name.clip());
  rt::open_screen(progress_window());
  const contacts::ZipImport result = contacts::import_zip_codes(
      path, [name = path.filename().string()](const contacts::ZipProgress& p) {
        return show_progress(p, name);
      });
  rt::close_screen();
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
