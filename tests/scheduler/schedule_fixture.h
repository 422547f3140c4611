// A small world for the scheduler tests: a temporary home with the schedule, contacts, filter,
// documents and control files, the headless screen (its fake clock on 1 January 2000), items
// made from literals and readers of the stored items.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "contacts/contact_filter.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/con.h"
#include "data/context.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/clock.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/browse/tag_set.h"
#include "ui/calendar/view_range.h"

namespace scheduler_test {

struct Item {
  int32_t contact;
  int32_t date1;
  const char* comment;
  const char* flag = "";
  int64_t flags = 0;
  int32_t date2 = 0;
  bool flagged = false;
  const char* person = "";
  const char* plan = "";
  const char* action = "";
};

class ScheduleTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    contacts::SHOW_MODE = "A";
    VIEW_FROM = VIEW_TO = 0;
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &NTC::FILE, &CNT::FILE, &FLT::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    }
    add_contact(1, "Smith", "Acme");
    add_contact(2, "Adams", "Zenith");
  }
  int32_t today() { return rt::today(); }

  static void add_contact(int32_t number, const char* last, const char* company) {
    CON::FILE.clear();
    CON::NUMBER = number;
    CON::LASTNAME = last;
    CON::COMPANY = company;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Adds the item and returns its record pointer.
  static uint32_t add(const Item& i) {
    SCH::FILE.clear();
    SCH::NUMBER = i.contact;
    SCH::DATE1 = i.date1;
    SCH::DATE2 = i.date2;
    SCH::SUBCOM = i.comment;
    SCH::FLAG = i.flag;
    SCH::FLAGS = rt::Value(i.flags);
    SCH::NFLAG = i.flagged ? 1 : 0;
    SCH::PERSON = i.person;
    SCH::PLAN = i.plan;
    SCH::ACTION = i.action;
    SCH::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return SCH::FILE.pointer();
  }
  // Reads item `pointer` into the buffer, making it the current record.
  static bool read(uint32_t pointer) {
    SCH::FILE.get(pointer);
    return rt::error_code() == 0;
  }
  static void tag(uint32_t pointer) { ctx::add_tag(pointer, {}); }

  rt::HeadlessDriver& keys() { return screen.driver(); }
  // No key for a while: a batch or run goes on to its end instead of taking the script's
  // fallback Esc as the user stopping it.
  void quiet() { keys().no_key_for(1000); }
  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
};

}  // namespace scheduler_test
