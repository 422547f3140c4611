// A small world for browse tests: a temporary program home, the headless screen, a zip code
// browse laid out like the real look-up, a fake form that does what the request asks, and
// readers for the screens the user saw.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/context.h"
#include "data/zip.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/browse/browse.h"
#include "ui/browse/tag_set.h"

namespace browse_test {

// The zip browse's window: 16 x 30 at row 3, column 10; the table's first row is display row 6,
// its first column display column 11, 26 columns wide: tag at 11, zip at 12, city at 18.
inline constexpr int kTop = 6;
inline constexpr int kLeft = 11;
inline constexpr int kWidth = 26;
inline constexpr int kRows = 12;
inline constexpr uint8_t kTableColour = 0x47;
inline constexpr uint8_t kBarColour = 0x74;            // the table's colours reversed
inline constexpr int kLocateRow = 4, kLocateCol = 20;  // display cell of the locate field

// What a fake form was asked, and the record it found in the buffer.
struct FormCall {
  uint8_t request = 0;
  std::string zip, city;
};

// Adds a zip code record (city "City " + zip unless given).
inline void add_zip(const std::string& zip, const std::string& city = "") {
  ZIP::FILE.clear();
  ZIP::ZIP = zip;
  ZIP::CITY = city.empty() ? "City " + zip : city;
  ZIP::FILE.add();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
}

class BrowseTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // The fixture fills the files before the browse opens them through the file manager.
    set_cfm_message([this](const std::string& text) { cfm_messages.push_back(text); });
    ZIP::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  void TearDown() override {
    other.close();
    TempHome::TearDown();
  }

  // A browse over the zip file by ZIP:KZIP, locating on ZIP:ZIP, with the fake form.
  ui::BrowseDesc zip_browse() {
    ui::BrowseDesc d;
    d.name = "ZIPTEST";
    d.file = &ZIP::FILE;
    d.key = &ZIP::KZIP;
    d.locate = &ZIP::ZIP;
    d.locate_length = 5;
    d.locate_row = 2;
    d.locate_col = 11;
    d.rows = kRows;
    d.width = kWidth;
    d.table_row = 4;
    d.table_col = 2;
    d.window = {.rows = 16, .cols = 30, .row = 3, .col = 10, .colour = 0x17, .help = "ZIPTEST"};
    // clang-format off
    d.window.fields = {
        rt::text(1, 9, "Zip Codes"),
        rt::text(2, 3, "LOCATE:"),
        rt::text(3, 3, " Zip  City"),
        rt::colour_area(4, 2, kRows, kWidth, kTableColour),
    };
    // clang-format on
    d.columns = {{3, 5}, {9, 19}};
    d.build_row = [] { return std::vector<std::string>{ZIP::ZIP.str(), ZIP::CITY.str()}; };
    d.tag_col = 2;
    d.form = [this] { form(); };
    return d;
  }

  // The fake form: adds `next_add` (or abandons when it is empty), changes the city to
  // `next_city` (and the zip code to `next_zip` unless it is empty), deletes; abandons
  // everything when `abandon` is set.
  void form() {
    calls.push_back({ctx::REQUEST, ZIP::ZIP.clip(), ZIP::CITY.clip()});
    if (abandon) return;
    switch (ctx::REQUEST) {
      case ctx::kAdd:
        if (next_add.empty()) return;
        ZIP::ZIP = next_add;
        ZIP::CITY = "Added";
        ZIP::FILE.add();
        break;
      case ctx::kChange:
        ZIP::CITY = next_city;
        if (!next_zip.empty()) ZIP::ZIP = next_zip;
        ZIP::FILE.put();
        break;
      case ctx::kDelete:
        ZIP::FILE.erase();
        break;
      default:
        break;
    }
    if (rt::error_code() == 0) ctx::REQUEST = 0;
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }

  // Another station deletes zip code `zip` through its own handle on the zip file (its own
  // buffer and connection).
  void other_deletes(const std::string& zip) {
    std::memset(other_rec.data(), ' ', other_rec.size());
    std::memcpy(other_rec.data(), zip.data(), zip.size());  // ZIP:ZIP leads the record
    other.get(ZIP::KZIP);
    ASSERT_EQ(rt::error_code(), 0) << zip;
    other.erase();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // Another station adds zip code `zip` (no city) through its own handle.
  void other_adds(const std::string& zip) {
    other.clear();
    std::memcpy(other_rec.data(), zip.data(), zip.size());
    other.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // The table rows of a screen the user saw, as text without the tag column ("05000 City 05000").
  static std::string row(const rt::CellGrid& g, int r) {
    return rt::clip(rt::HeadlessDriver::text_of(g, kTop + r - 1, kLeft + 1, kWidth - 1));
  }
  static std::vector<std::string> rows(const rt::CellGrid& g) {
    std::vector<std::string> out;
    for (int r = 1; r <= kRows; ++r) out.push_back(row(g, r));
    return out;
  }
  // The zips shown, first column only, blank rows left out.
  static std::vector<std::string> zips(const rt::CellGrid& g) {
    std::vector<std::string> out;
    for (int r = 1; r <= kRows; ++r) {
      std::string z = rt::clip(rt::HeadlessDriver::text_of(g, kTop + r - 1, kLeft + 1, 5));
      if (!z.empty()) out.push_back(z);
    }
    return out;
  }
  // The row painted in the bar's colour across the width, 0 when none.
  static int bar_row(const rt::CellGrid& g) {
    for (int r = 1; r <= kRows; ++r) {
      bool all = true;
      for (int c = kLeft; c < kLeft + kWidth; ++c)
        all = all && g[kTop + r - 2][c - 1].attr == kBarColour;
      if (all) return r;
    }
    return 0;
  }
  static bool tag_shown(const rt::CellGrid& g, int r) {
    return g[kTop + r - 2][kLeft - 1].ch == 0xFB;
  }
  // The screen the user saw when the n-th key (1-based) was read.
  const rt::CellGrid& seen(size_t n) {
    EXPECT_GE(keys().seen().size(), n);
    return keys().seen().at(n - 1);
  }
  const rt::CellGrid& last_seen() { return keys().seen().back(); }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  rt::Record other_rec{"ZIP", ZIP::REC.size()};
  rt::File other{ZIP::FILE.def(), other_rec, ZIP::FILE.keys()};
  std::vector<FormCall> calls;
  std::string next_add;
  std::string next_city = "Changed";
  std::string next_zip;
  bool abandon = false;
  std::vector<std::string> cfm_messages;
};

}  // namespace browse_test
