// Contact form tests: a program home with the contacts, schedule, zip code, control and code
// files, a headless screen, fatal stops recorded, the action messages as start-up centres them,
// and small builders for contacts, schedule items and zip codes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contacts/conf.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/hlp.h"
#include "data/sch.h"
#include "data/zip.h"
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

namespace conf_test {

namespace key = rt::key;

// Display cells of the form (its window stands at row 2, column 1: window row r is display row
// r + 1).
inline constexpr int kCompanyRow = 4, kCompanyCol = 16;
inline constexpr int kZipRow = 12, kZipCol = 16, kPlaceCol = 27;
inline constexpr int kPhoneRow = 13, kPhone1LabelCol = 16, kPhone2LabelCol = 50;
inline constexpr int kMarkerRow = 7, kNotesCol = 54, kFlagCol = 64;

struct Contact {
  int32_t number = 0;
  const char* last = "";
  const char* company = "";
  const char* zip = "";
  int32_t flags = 0;
};

struct Item {
  int32_t contact = 0;
  int32_t date = 0;
  const char* comment = "";
};

class ConfTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    ctx::centre_action_messages();
    C_FILMGR(0, 0);
    for (rt::File* f : files()) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->label() << ": " << rt::error_text();
      f->clear();
    }
    // The contact list that calls the form has the contacts file in use.
    caller_level = CFM_INIT("CALLER");
    CFM_CHECK(CON::FILE, "CONTACTS", caller_level, "CALLER");
  }
  static std::vector<rt::File*> files() {
    return {&CON::FILE, &SCH::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE};
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }

  // Adds a contact and leaves it in the buffer as the current record; returns its pointer.
  static uint32_t add_contact(const Contact& c) {
    CON::FILE.clear();
    CON::NUMBER = rt::Value(c.number);
    CON::LASTNAME = c.last;
    CON::COMPANY = c.company;
    CON::ZIP = c.zip;
    CON::FLAGS = rt::Value(c.flags);
    CON::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return CON::FILE.pointer();
  }
  static void add_item(const Item& i) {
    SCH::FILE.clear();
    SCH::NUMBER = rt::Value(i.contact);
    SCH::DATE1 = rt::Value(i.date);
    SCH::SUBCOM = i.comment;
    SCH::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void add_zip(const char* zip, const char* city, const char* state, const char* country) {
    ZIP::FILE.clear();
    ZIP::ZIP = zip;
    ZIP::CITY = city;
    ZIP::STATE = state;
    ZIP::COUNTRY = country;
    ZIP::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void add_code(const char* type, const char* category, const char* code) {
    COD::FILE.clear();
    COD::TYPE = type;
    COD::SUBCODE = category;
    COD::CODE = code;
    COD::DESCRIPTION = std::string("about ") + code;
    COD::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // Every contact in record order as "number|last|company|zip|flags".
  static std::vector<std::string> contacts() {
    std::vector<std::string> rows;
    CON::FILE.set_start();
    for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next())
      rows.push_back(std::to_string(CON::NUMBER.integer()) + "|" + CON::LASTNAME.clip() + "|" +
                     CON::COMPANY.clip() + "|" + CON::ZIP.clip() + "|" +
                     std::to_string(CON::FLAGS.integer()));
    return rows;
  }
  // Every schedule item in record order as "contact|comment".
  static std::vector<std::string> items() {
    std::vector<std::string> rows;
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next())
      rows.push_back(std::to_string(SCH::NUMBER.integer()) + "|" + SCH::SUBCOM.clip());
    return rows;
  }

  // Runs CONF with `request` on the contact buffer as it is. The files the fixture wrote are
  // closed first: the form has the file manager open them.
  static void run_conf(int request) {
    for (rt::File* f : {&SCH::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE}) f->close();
    ctx::REQUEST = static_cast<uint8_t>(request);
    CONF();
  }
  // A new contact as the list hands it over: a cleared buffer with its number.
  void add_new(int32_t number) {
    CON::FILE.clear();
    CON::NUMBER = rt::Value(number);
    run_conf(ctx::kAdd);
  }

  // Starts a case of a table: seen() counts the key reads from here on.
  void begin_case() { first_seen_ = keys().seen().size(); }
  // The text of `width` cells at (row, col) as the user saw it at the `n`th key read of the case
  // (0-based; negative counts from the end).
  std::string seen(int n, int row, int col, int width) {
    const rt::CellGrid* g = grid_at(n);
    return g ? rt::HeadlessDriver::text_of(*g, row, col, width) : "<no such key read>";
  }
  uint8_t seen_attr(int n, int row, int col) {
    const rt::CellGrid* g = grid_at(n);
    return g ? (*g)[row - 1][col - 1].attr : 0;
  }
  // True when some row of the display held `needle` (UTF-8) at the `n`th key read of the case.
  bool showed(int n, const std::string& needle) {
    const rt::CellGrid* g = grid_at(n);
    return g && rt_test::shows(*g, needle);
  }
  // True when some row of the display, at some key read, held `needle` (UTF-8).
  bool ever_seen(const std::string& needle) { return rt_test::ever_seen(keys(), needle); }

  // Every display row at every key read of the case, for a failing test to print.
  std::string screens() { return rt_test::screens(keys(), first_seen_); }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  int caller_level = 0;
  std::vector<std::string> fatal_texts;

 private:
  const rt::CellGrid* grid_at(int n) {
    const auto& grids = keys().seen();
    const int size = static_cast<int>(grids.size()), first = static_cast<int>(first_seen_);
    const int i = n < 0 ? size + n : first + n;
    return i >= first && i < size ? &grids[i] : nullptr;
  }
  size_t first_seen_ = 0;
};

}  // namespace conf_test
