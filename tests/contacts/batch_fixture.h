// The contact batch tests: the contact form fixture's home (contacts, schedule items, codes, the
// control record) with the filter file as well, contacts with flags and codes, and the flags and
// items as stored.
#pragma once

#include <string>
#include <vector>

#include "contacts/conf_fixture.h"
#include "data/flt.h"
#include "ui/browse/tag_set.h"

namespace batch_test {

namespace key = rt::key;

struct Person {
  int32_t number;
  const char* last;
  const char* code1 = "";  // CON:C1
  bool flagged = false;
};

class BatchTest : public conf_test::ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    FLT::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    FLT::REC.clear();
    FLT::FILECODE = "C";
    ctx::TAG_SET.free();
  }
  void TearDown() override {
    ctx::TAG_SET.free();
    FLT::REC.clear();
    ConfTest::TearDown();
  }

  // Adds the contact; returns its record number.
  static uint32_t add(const Person& p) {
    CON::FILE.clear();
    CON::NUMBER = rt::Value(p.number);
    CON::LASTNAME = p.last;
    CON::FIRSTNAME = "Pat";
    CON::C1 = p.code1;
    CON::NFLAG = p.flagged ? 1 : 0;
    CON::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return CON::FILE.pointer();
  }
  // Every contact in record order as "last:flag".
  static std::vector<std::string> flags() {
    std::vector<std::string> out;
    CON::FILE.set_start();
    for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next())
      out.push_back(CON::LASTNAME.clip() + ":" + std::to_string(CON::NFLAG.integer()));
    return out;
  }
  // Runs a batch as a menu would: the files the fixture wrote are given up first.
  static void run(void (*batch)()) {
    for (rt::File* f : {&CON::FILE, &SCH::FILE, &FLT::FILE, &CNT::FILE, &COD::FILE}) f->close();
    batch();
  }
  // The text of `width` cells at (row, col) at the last key read.
  std::string last_seen(int row, int col, int width) {
    if (keys().seen().empty()) return "<no key read>";
    return rt::HeadlessDriver::text_of(keys().seen().back(), row, col, width);
  }
};

}  // namespace batch_test
