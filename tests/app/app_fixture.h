// A new program home with the supplied files, a headless screen with a fixed date and every
// procedure table registered.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menus/app_procedures.h"
#include "data/cfm.h"
#include "data/supplied_files.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/date.h"
#include "platform/value/text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/registry/registry.h"

class AppTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    unsetenv("SHRINKFORCE");
    new_screen();
    ASSERT_TRUE(data::install_supplied_files());
    // What start-up does before the main menu: the file manager knows every file.
    C_FILMGR(0, 0);
    app::register_all_procedures();
  }
  void TearDown() override {
    screen_.reset();
    TempHome::TearDown();
  }
  // A fresh screen (empty key script), as a new start of the program would have.
  void new_screen() {
    screen_.reset();
    screen_ = std::make_unique<rt::HeadlessScreen>();
    screen_->clock().set_date(today());
  }
  rt::HeadlessScreen& screen() { return *screen_; }
  rt::HeadlessDriver& keys() { return screen_->driver(); }
  static int32_t today() { return rt::date(5, 1, 1994); }

 private:
  rt_test::ScopedUiState state_;
  std::unique_ptr<rt::HeadlessScreen> screen_;
};

// Every call made through the registry, instead of the procedures.
struct CallLog {
  std::vector<std::string> names;
  std::vector<ui::Arguments> args;
  int32_t result = 0;
  // The calls after MAIN's own set-up of the current file set (FIL_STP), which runs before its
  // menu shows; other menus make no such call.
  std::vector<std::string> menu_calls() const {
    if (!names.empty() && names.front() == "FIL_STP") return {names.begin() + 1, names.end()};
    return names;
  }
  ui::ScopedCallObserver observer{[this](const std::string& name, ui::Arguments& a) {
    names.push_back(name);
    args.push_back(a);
    return result;
  }};
};
