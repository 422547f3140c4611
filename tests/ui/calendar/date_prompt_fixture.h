// Test fixture for the date prompts: a program home with the control file under the file
// manager, a headless screen with a fake clock, and fatal stops recorded instead of ending.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/cnt.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "support/screen_text.h"
#include "support/temp_home.h"

class DatePromptTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    CFM_SETFILE(CNT::FILE, "CONTROL", -3);
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }
  void set_today(int day, int month, int year) {
    screen.clock().set_date(rt::date(day, month, year));
  }

  // A control record in the file, with a working date and a company name to see it kept.
  void add_control_record(int32_t working_date) {
    CNT::REC.clear();
    CNT::DATE = rt::Value(working_date);
    CNT::COMPANY = rt::Value("Harbour Supplies");
    CNT::FILE.create();
    CNT::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CNT::FILE.close();
    CNT::REC.clear();
  }
  // Reads record 1 back from the file into the buffer; false when there is none.
  bool read_back() {
    CNT::REC.clear();
    CNT::FILE.get(1);
    return rt::error_code() == 0;
  }

  // True when some screen the user saw showed `text` on one of its rows.
  bool was_shown(const std::string& text) { return rt_test::ever_seen(keys(), text); }

  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
};
