// A small world for store tests: a program home in a temporary folder and a little contacts-like
// file with keys of every kind.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/store/engine.h"
#include "support/engine_under_test.h"
#include "platform/store/file.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "support/temp_dir.h"

namespace rt_test {

// 47-byte records: NAMNUM groups LASTNAME and NUMBER like the contacts file does.
struct People {
  rt::Record REC{"PPL", 47, 100};
  rt::GroupField NAMNUM{REC, "NAMNUM", 0, 24};
  rt::StrField LASTNAME{REC, "LASTNAME", 0, 20};
  rt::LongField NUMBER{REC, "NUMBER", 20};
  rt::StrField COMPANY{REC, "COMPANY", 24, 10};
  rt::StrField ZIP{REC, "ZIP", 34, 5};
  rt::LongField DATE{REC, "DATE", 39};
  rt::DecimalField AMOUNT{REC, "AMOUNT", 43, 7, 2};

  rt::KeyDef BY_NUMBER{"PPL:BY_NUMBER", {NUMBER}, rt::kUnique | rt::kBlanksLeftOut};
  rt::KeyDef BY_COMPANY{"PPL:BY_COMPANY", {COMPANY}, rt::kDuplicates | rt::kBlanksIncluded};
  rt::KeyDef BY_LASTNAME{"PPL:BY_LASTNAME", {LASTNAME}, rt::kDuplicates};
  rt::KeyDef KNAMNUM{"PPL:KNAMNUM", {NAMNUM}, rt::kDuplicates};
  rt::KeyDef KZIP{"PPL:KZIP", {ZIP}, rt::kBlanksLeftOut};
  rt::KeyDef KDATE{"PPL:KDATE", {DATE}, rt::kBlanksLeftOut};
  rt::KeyDef KAMOUNT{"PPL:KAMOUNT", {AMOUNT}, rt::kDuplicates};

  rt::File FILE;

  explicit People(const char* dos_name = "DATA\\PPL_0001",
                  unsigned flags = rt::kCreateWhenMissing | rt::kReuse)
      : FILE({"PEOPLE", dos_name, flags}, REC,
             {&BY_NUMBER, &BY_COMPANY, &BY_LASTNAME, &KNAMNUM, &KZIP, &KDATE, &KAMOUNT}) {}

  // Clears the buffer and fills the fields most tests care about.
  void set(const std::string& last, int32_t number, const std::string& company = "",
           const std::string& zip = "", int32_t date = 0) {
    FILE.clear();
    LASTNAME = last;
    NUMBER = number;
    COMPANY = company;
    ZIP = zip;
    DATE = date;
  }
  // Adds a record as set(); fails the test when the add fails.
  uint32_t add(const std::string& last, int32_t number, const std::string& company = "",
               const std::string& zip = "", int32_t date = 0) {
    set(last, number, company, zip, date);
    FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return FILE.pointer();
  }
  std::string last() const { return LASTNAME.clip(); }
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::set_home(home_.path());
    rt::set_wait_interval(0);
    if (on_postgresql()) {
      const std::string why = postgresql_unavailable();
      if (!why.empty()) GTEST_SKIP() << why;
      engine_ = postgresql_engine_for(home_.path());
      scoped_engine_ = std::make_unique<rt::ScopedEngine>(*engine_);
    }
  }
  void TearDown() override {
    people_.reset();
    if (engine_) {
      scoped_engine_.reset();
      drop_postgresql_schemas(home_.path());
    }
    rt::set_wait_interval(-1);
    rt::set_home(".");
  }
  // The created, shared-open people file.
  People& people() {
    if (!people_) {
      people_ = std::make_unique<People>();
      people_->FILE.create();
      EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    }
    return *people_;
  }

  TempDir home_;
  std::unique_ptr<rt::Engine> engine_;  // PostgreSQL's, in that run of the suite
  std::unique_ptr<rt::ScopedEngine> scoped_engine_;
  std::unique_ptr<People> people_;
};

}  // namespace rt_test
