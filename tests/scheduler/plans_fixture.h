// The scheduler's small world with the codes file: action plans (codes of type L) and their
// steps, task and person codes, and readers of the stored schedule records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "data/cod.h"
#include "platform/value/date.h"
#include "schedule_fixture.h"
#include "scheduler/schedule_item.h"

namespace scheduler_test {

// Builds the schedule and code records that a plan test starts from and reads the outcome back as
// plain values. A test writes a Step literal through add_step, calls close_files(), runs the
// procedure, then compares stored() with a list of Stored literals. All helpers work through the
// static record buffers of SCH, COD and CNT, so each add or read replaces what the buffer held
// before.
struct Step {
  const char* plan;
  int32_t days;
  int32_t deadline;
  const char* comment;
  const char* status = "";
  int64_t flags = scheduler::kPlanStepBit;
  const char* action = "";
  const char* person = "";
  const char* document = "";
  const char* notes = "";
  const char* time = "";
};

// A stored schedule record as the tests compare it.
struct Stored {
  // The order of the fields matters: stored() and the expected literals in the tests fill them by
  // position.
  int64_t contact;
  int32_t date1, date2;
  std::string comment, status;
  int64_t flags;
  std::string plan, action, person, document, notes, time;
  bool operator==(const Stored&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Stored& s) {
  // A zero date prints as "-". A plan step keeps a day offset such as -3 in date1, which makes no
  // sensible calendar date, so the raw number is printed beside it.
  const auto day = [](int32_t d) {
    return d == 0 ? std::string("-")
                  : std::to_string(rt::month_of(d)) + "/" + std::to_string(rt::day_of(d)) + "/" +
                        std::to_string(rt::year_of(d));
  };
  return os << "{" << s.contact << ", " << day(s.date1) << " (" << s.date1 << "), " << day(s.date2)
            << " (" << s.date2 << "), " << s.comment << ", '" << s.status << "', " << s.flags
            << ", plan '" << s.plan << "', " << s.action << ", " << s.person << ", " << s.document
            << ", notes '" << s.notes << "', time '" << s.time << "'}";
}

class PlansTest : public ScheduleTest {
 protected:
  void SetUp() override {
    ScheduleTest::SetUp();
    COD::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  static uint32_t add_code(const char* type, const char* code, const char* description) {
    // Clearing first keeps fields of the last record used out of the new one.
    COD::FILE.clear();
    COD::TYPE = type;
    COD::CODE = code;
    COD::DESCRIPTION = description;
    COD::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    // The record pointer, by which a test can get the code record back into the buffer.
    return COD::FILE.pointer();
  }
  static uint32_t add_step(const Step& s) {
    // SCH::NUMBER is not set after the clear, so a step is stored with contact 0.
    SCH::FILE.clear();
    SCH::PLAN = s.plan;
    SCH::DATE1 = rt::Value(s.days);
    SCH::DATE2 = rt::Value(s.deadline);
    SCH::SUBCOM = s.comment;
    SCH::FLAG = s.status;
    SCH::FLAGS = rt::Value(s.flags);
    SCH::ACTION = s.action;
    SCH::PERSON = s.person;
    SCH::KNOTICE = s.document;
    SCH::MEMO = s.notes;
    SCH::TIME1 = s.time;
    SCH::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return SCH::FILE.pointer();
  }
  static void set_start_date(int32_t date) {
    CNT::FILE.clear();
    CNT::DATE = rt::Value(date);
    CNT::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static int32_t start_date() {
    // Reads record 1 only, so a second set_start_date in the same test, which adds another record,
    // would not show here. A failed read gives 0.
    CNT::FILE.get(1);
    return rt::error_code() == 0 ? static_cast<int32_t>(CNT::DATE.integer()) : 0;
  }
  // Every schedule record in record order; with `items_only` the plan steps left out.
  static std::vector<Stored> stored(bool items_only = false) {
    std::vector<Stored> all;
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
      // A plan step is told by its plan code, not by kPlanStepBit in the flags.
      if (items_only && !SCH::PLAN.blank()) continue;
      all.push_back({SCH::NUMBER.integer(), static_cast<int32_t>(SCH::DATE1.integer()),
                     static_cast<int32_t>(SCH::DATE2.integer()), rt::clip(SCH::SUBCOM.str()),
                     rt::clip(SCH::FLAG.str()), SCH::FLAGS.integer(), rt::clip(SCH::PLAN.str()),
                     rt::clip(SCH::ACTION.str()), rt::clip(SCH::PERSON.str()),
                     rt::clip(SCH::KNOTICE.str()), rt::clip(SCH::MEMO),
                     rt::clip(SCH::TIME1.str())});
    }
    // The loop ends on the error that next() sets past the last record; cleared here, it does not
    // fail the caller's next check.
    rt::clear_error();
    return all;
  }
  // The files the fixture's reads and writes left open are closed, as the procedures find them
  // in the program.
  static void close_files() {
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &NTC::FILE, &CNT::FILE, &COD::FILE}) f->close();
  }
};

}  // namespace scheduler_test
