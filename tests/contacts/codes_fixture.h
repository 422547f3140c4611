// Tests of the code and zip code procedures: a program home with the code, control, schedule and
// zip code files, a headless screen, fatal stops recorded, the action messages as start-up
// centres them, builders for codes, plan steps and zip codes, and readers for what the user saw.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contacts/code_context.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/context.h"
#include "data/hlp.h"
#include "data/sch.h"
#include "data/zip.h"
#include "platform/screen/display.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/registry/registry.h"

namespace codes_test {

namespace key = rt::key;

class CodesTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    ctx::centre_action_messages();
    C_FILMGR(0, 0);
    for (rt::File* f : {&COD::FILE, &CNT::FILE, &SCH::FILE, &ZIP::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->label() << ": " << rt::error_text();
      f->clear();
    }
    // The files are in use by a caller, as a menu or a form that calls these procedures has
    // them.
    caller_level = CFM_INIT("CALLER");
    for (rt::File* f : {&COD::FILE, &CNT::FILE, &SCH::FILE, &ZIP::FILE})
      CFM_CHECK(*f, f->label(), caller_level, "CALLER");
    contacts::set_code_context("", "");
    rt::place_cursor(1, 1);  // windows placed near the field open at the top left
  }
  rt::HeadlessDriver& keys() { return screen.driver(); }

  static void erase_all(rt::File& file) {
    file.set_start();
    for (file.next(); rt::error_code() == 0; file.next()) file.erase();
    rt::clear_error();
  }

  // Adds a code and returns its record pointer.
  static uint32_t add_code(const char* type, const char* category, const char* code,
                           const char* description = "") {
    COD::FILE.clear();
    COD::TYPE = type;
    COD::SUBCODE = category;
    COD::CODE = code;
    COD::DESCRIPTION = *description ? std::string(description) : std::string("about ") + code;
    COD::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return COD::FILE.pointer();
  }
  // Every code in record order as "type|category|code|description".
  static std::vector<std::string> codes() {
    std::vector<std::string> rows;
    COD::FILE.set_start();
    for (COD::FILE.next(); rt::error_code() == 0; COD::FILE.next())
      rows.push_back(COD::TYPE.clip() + "|" + COD::SUBCODE.clip() + "|" + COD::CODE.clip() + "|" +
                     COD::DESCRIPTION.clip());
    return rows;
  }

  // Adds a schedule item, a step of `plan` when it is not blank.
  static void add_step(const char* plan, int32_t date, const char* comment) {
    SCH::FILE.clear();
    SCH::PLAN = plan;
    SCH::DATE1 = rt::Value(date);
    SCH::SUBCOM = comment;
    SCH::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Every schedule item in record order as "plan|comment".
  static std::vector<std::string> steps() {
    std::vector<std::string> rows;
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next())
      rows.push_back(SCH::PLAN.clip() + "|" + SCH::SUBCOM.clip());
    return rows;
  }

  static void add_zip(const char* zip, const char* city, const char* state = "",
                      const char* country = "") {
    ZIP::FILE.clear();
    ZIP::ZIP = zip;
    ZIP::CITY = city;
    ZIP::STATE = state;
    ZIP::COUNTRY = country;
    ZIP::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Every zip code in record order as "zip|city|state|country".
  static std::vector<std::string> zips() {
    std::vector<std::string> rows;
    ZIP::FILE.set_start();
    for (ZIP::FILE.next(); rt::error_code() == 0; ZIP::FILE.next())
      rows.push_back(ZIP::ZIP.clip() + "|" + ZIP::CITY.clip() + "|" + ZIP::STATE.clip() + "|" +
                     ZIP::COUNTRY.clip());
    return rows;
  }

  // Collects the status message whenever the keyboard idles (a script's no_key_for(60)), as the
  // idle display would show it: trimmed.
  void watch_status() {
    rt::set_idle_procedure(
        [this] { statuses.push_back(rt::clip(rt::left(ctx::STATUS_MESSAGE.str()))); });
  }
  bool saw_status(const std::string& text) const {
    for (const std::string& s : statuses)
      if (s == text) return true;
    return false;
  }

  // Starts a case of a table: seen() counts the key reads from here on.
  void begin_case() { first_seen_ = keys().seen().size(); }
  // Keys read since the case began.
  size_t reads() { return keys().seen().size() - first_seen_; }
  // The text (UTF-8, trailing blanks cut) of `width` cells at (row, col) as the user saw it at
  // the `n`th key read of the case (0-based; negative counts from the end).
  std::string seen(int n, int row, int col, int width) {
    const rt::CellGrid* g = grid_at(n);
    return g ? rt::clip(rt::HeadlessDriver::text_of(*g, row, col, width)) : "<no such key read>";
  }
  uint8_t seen_attr(int n, int row, int col) {
    const rt::CellGrid* g = grid_at(n);
    return g ? (*g)[row - 1][col - 1].attr : 0;
  }
  // The rows `first`..`first + count - 1` of the `n`th screen of the case, `width` cells from
  // `col` each, blank rows left out.
  std::vector<std::string> seen_rows(int n, int first, int count, int col, int width) {
    std::vector<std::string> out;
    for (int r = first; r < first + count; ++r) {
      std::string text = seen(n, r, col, width);
      if (!text.empty()) out.push_back(text);
    }
    return out;
  }
  // True when some row of the display, at some key read of the case, held `needle` (UTF-8).
  bool ever_seen(const std::string& needle) {
    return rt_test::ever_seen(keys(), needle, first_seen_);
  }
  // Every display row at every key read of the case, for a failing test to print.
  std::string screens() { return rt_test::screens(keys(), first_seen_); }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  int caller_level = 0;
  std::vector<std::string> fatal_texts;
  std::vector<std::string> statuses;

 private:
  const rt::CellGrid* grid_at(int n) {
    const auto& all = keys().seen();
    const int count = static_cast<int>(all.size() - first_seen_);
    const int i = n < 0 ? count + n : n;
    if (i < 0 || i >= count) return nullptr;
    return &all[first_seen_ + i];
  }
  size_t first_seen_ = 0;
};

}  // namespace codes_test
