// Form tests: a program home with the zip code and file-set files, a headless screen, fatal stops
// recorded, the action messages as start-up centres them, and two small forms described on the
// engine: a zip code form and a file-set form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/context.h"
#include "data/fil.h"
#include "data/hlp.h"
#include "data/zip.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "ui/form/form.h"

namespace ui_test {

namespace key = rt::key;

// The zip code form's window: at display row 5, column 20; the fields' display cells are at
// row 4 + r, column 19 + c.
inline rt::ScreenDesc zip_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 8, .cols = 41, .row = 5, .col = 20, .colour = 0x17, .help = "Zipf"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  // clang-format off
  s.fields = {
      rt::stop_field (2, 2),
      rt::text       (3, 4, "Zip"),
      rt::entry_field(3, 13, "@s5",  ZIP::ZIP,     "ZIP",     Opt::kRequired | Opt::kUpper | text),
      rt::text       (4, 4, "City"),
      rt::entry_field(4, 13, "@s15", ZIP::CITY,    "CITY",    text),
      rt::text       (5, 4, "State"),
      rt::entry_field(5, 13, "@s2",  ZIP::STATE,   "STATE",   Opt::kUpper | text),
      rt::text       (6, 4, "Country"),
      rt::entry_field(6, 13, "@s25", ZIP::COUNTRY, "COUNTRY", text),
      rt::stop_field (7, 40),
      rt::pause_field(7, 40),
  };
  // clang-format on
  return s;
}
// Display cells of the zip form's fields.
inline constexpr int kZipRow = 7, kCityRow = 8, kStateRow = 9, kCountryRow = 10, kFieldCol = 32;

inline ui::FormDesc zip_form() {
  ui::FormDesc f;
  f.procedure = "ZIPF";
  f.screen = zip_window();
  f.file = &ZIP::FILE;
  return f;
}

// A file-set form: number (unique key FIL:KFILID) and name.
inline ui::FormDesc fil_form() {
  ui::FormDesc f;
  f.procedure = "FILF";
  f.screen = {.rows = 4, .cols = 40, .row = 10, .col = 20, .colour = 0x4F, .help = "Filf"};
  // clang-format off
  f.screen.fields = {
      rt::stop_field (1, 1),
      rt::entry_field(2, 2,  "@n4",  FIL::FILID, "FILID"),
      rt::entry_field(3, 2,  "@s20", FIL::NAME,  "NAME", rt::Opt::kTrimLeft | rt::Opt::kOvertype),
      rt::stop_field (4, 40),
      rt::pause_field(4, 40),
  };
  // clang-format on
  f.file = &FIL::FILE;
  return f;
}

class FormTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    ctx::centre_action_messages();
    ctx::STATUS_MESSAGE = "before";
    C_FILMGR(0, 0);  // every file registered, as at start-up
    for (rt::File* f : {&ZIP::FILE, &FIL::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
      f->clear();
    }
    // The files are in use by the caller, as a browse that calls a form has them.
    caller_level = CFM_INIT("CALLER");
    CFM_CHECK(ZIP::FILE, "zip", caller_level, "CALLER");
    CFM_CHECK(FIL::FILE, "FIL", caller_level, "CALLER");
  }
  rt::HeadlessDriver& keys() { return screen.driver(); }

  // Adds a zip code record and leaves it in the buffer as the current record.
  static uint32_t add_zip(const char* zip, const char* city, const char* state = "",
                          const char* country = "") {
    ZIP::FILE.clear();
    ZIP::ZIP = zip;
    ZIP::CITY = city;
    ZIP::STATE = state;
    ZIP::COUNTRY = country;
    ZIP::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return ZIP::FILE.pointer();
  }
  // Every zip code record in record order as "zip|city|state|country", texts clipped.
  static std::vector<std::string> zip_records() {
    std::vector<std::string> rows;
    ZIP::FILE.set_start();
    for (ZIP::FILE.next(); rt::error_code() == 0; ZIP::FILE.next())
      rows.push_back(ZIP::ZIP.clip() + "|" + ZIP::CITY.clip() + "|" + ZIP::STATE.clip() + "|" +
                     ZIP::COUNTRY.clip());
    return rows;
  }
  static std::vector<std::string> fil_records() {
    std::vector<std::string> rows;
    FIL::FILE.set_start();
    for (FIL::FILE.next(); rt::error_code() == 0; FIL::FILE.next())
      rows.push_back(std::to_string(FIL::FILID.integer()) + "|" + FIL::NAME.clip());
    return rows;
  }

  // Runs `form` with `request`; the status message as every pass of the field loop set it is
  // collected through the display routine.
  void run(ui::FormDesc form, int request) {
    statuses.clear();
    form.display = [this, inner = form.display](ui::Form& f) {
      statuses.push_back(rt::clip(rt::left(ctx::STATUS_MESSAGE.str())));
      if (inner) inner(f);
    };
    ctx::REQUEST = static_cast<uint8_t>(request);
    ui::run_form(form);
  }
  bool saw_status(const std::string& text) const {
    for (const std::string& s : statuses)
      if (s == text) return true;
    return false;
  }
  // The text of `width` cells at (row, col) as the user saw it at the `n`th key read (0-based;
  // negative counts from the end).
  std::string seen(int n, int row, int col, int width) {
    const auto& grids = keys().seen();
    const int i = n < 0 ? static_cast<int>(grids.size()) + n : n;
    if (i < 0 || i >= static_cast<int>(grids.size())) return "<no such key read>";
    return rt::HeadlessDriver::text_of(grids[i], row, col, width);
  }

  // True when some row of the display, at some key read, held `needle` (UTF-8).
  bool ever_seen(const std::string& needle) { return rt_test::ever_seen(keys(), needle); }

  rt::HeadlessScreen screen;
  int caller_level = 0;
  std::vector<std::string> fatal_texts;
  std::vector<std::string> statuses;
};

}  // namespace ui_test
