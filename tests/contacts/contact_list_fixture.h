// A small world for the contact list tests: a temporary home with a contacts file made from
// literals, the headless screen, a fake contact form and fake menus watched through the call
// observer, and readers for the rows of the lists as the user saw them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "contacts/contact_filter.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/flt.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/browse/tag_set.h"
#include "ui/registry/registry.h"

namespace contacts_test {

// Where a list's table lies on the display: its first row, the tag, flag and text columns.
struct ListPlace {
  int top;       // display row of table row 1
  int tag;       // display column of the tag (0: none)
  int flag;      // display column of the flag (0: none)
  int text;      // display column of the row text
  int width;     // row text width
  int bar_left;  // the bar's first display column
  int bar_width;
  int rows;
};
// CONTU at row 2, column 29; CONCOMTU one column to the left; CONLU's window is 25 rows high, so
// it always stands at row 1, and it is centred across (column 14).
inline constexpr ListPlace kNameList{9, 31, 32, 33, 45, 31, 49, 11};
inline constexpr ListPlace kCompanyList{9, 30, 31, 32, 45, 30, 49, 11};

struct Contact {
  int32_t number;
  const char* last;
  const char* first;
  const char* company;
  bool flagged = false;
  const char* memo = "";
};

// What the fake contact form found in the buffer.
struct FormCall {
  uint8_t request;
  int32_t number;
  std::string last, first, company, memo;
};

class ContactListTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    contacts::SHOW_MODE = "A";
    CON::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void add(const Contact& c) {
    CON::FILE.clear();
    CON::NUMBER = c.number;
    CON::LASTNAME = c.last;
    CON::FIRSTNAME = c.first;
    CON::COMPANY = c.company;
    CON::NFLAG = c.flagged ? 1 : 0;
    CON::MEMO = c.memo;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void add(std::initializer_list<Contact> list) {
    for (const Contact& c : list) add(c);
  }
  // The stored contact of `number`.
  static bool read(int32_t number) {
    CON::FILE.clear();
    CON::NUMBER = number;
    CON::FILE.get(CON::BY_NUMBER);
    return rt::error_code() == 0;
  }

  // The current filter: a contact filter (kind 'C') that wants flagged contacts, or the same
  // criteria in a schedule filter.
  static void current_filter(const char* kind, const char* description = "Flagged ones") {
    FLT::REC.clear();
    FLT::FILECODE = kind;
    FLT::CODE = "FLG";
    FLT::DESCRIPTION = description;
    FLT::FLAGGED = "Y";
  }

  // Runs a list as the program does: the file manager opens the contacts file.
  static void run(void (*procedure)()) {
    CON::FILE.close();
    procedure();
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }
  const rt::CellGrid& seen(size_t n) {
    EXPECT_GE(keys().seen().size(), n);
    return keys().seen().at(std::min(n, keys().seen().size()) - 1);
  }
  const rt::CellGrid& last_seen() { return keys().seen().back(); }

  static std::string text(const rt::CellGrid& g, int row, int col, int width) {
    return rt::HeadlessDriver::text_of(g, row, col, width);
  }
  // The row texts shown, blank rows left out.
  static std::vector<std::string> rows(const rt::CellGrid& g, const ListPlace& at) {
    std::vector<std::string> out;
    for (int r = 0; r < at.rows; ++r) {
      std::string t = rt::clip(text(g, at.top + r, at.text, at.width));
      if (!t.empty()) out.push_back(t);
    }
    return out;
  }
  // The tag and flag cells of table row `r` (1-based) as the user sees them, e.g. "√►" or "  ".
  static std::string marks(const rt::CellGrid& g, const ListPlace& at, int r) {
    return text(g, at.top + r - 1, at.tag, 2);
  }
  // The table row under the bar (painted in the table's colours reversed), 0 when none.
  static int bar_row(const rt::CellGrid& g, const ListPlace& at, uint8_t bar = 0x74) {
    for (int r = 1; r <= at.rows; ++r) {
      bool all = true;
      for (int c = at.bar_left; c < at.bar_left + at.bar_width; ++c)
        all = all && g[at.top + r - 2][c - 1].attr == bar;
      if (all) return r;
    }
    return 0;
  }

  // Every call by name goes here: CONF is a fake form (adds what it finds, naming a blank last
  // name "Zed"; abandons when `abandon`); the others are only counted.
  int32_t observe(const std::string& name, ui::Arguments&) {
    called.push_back(name);
    if (name != "CONF") {
      menu_saw.push_back(CON::LASTNAME.clip());
      if (on_menu) on_menu();
      return 0;
    }
    forms.push_back({ctx::REQUEST, static_cast<int32_t>(CON::NUMBER.integer()),
                     CON::LASTNAME.clip(), CON::FIRSTNAME.clip(), CON::COMPANY.clip(), CON::MEMO});
    if (abandon || ctx::REQUEST != ctx::kAdd) return 0;
    if (CON::LASTNAME.blank()) CON::LASTNAME = "Zed";
    CON::FILE.add();
    if (rt::error_code() == 0) ctx::REQUEST = 0;
    return 0;
  }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  ui::ScopedCallObserver observer{
      [this](const std::string& name, ui::Arguments& args) { return observe(name, args); }};
  std::vector<std::string> called;
  std::vector<std::string> menu_saw;  // CON:LASTNAME in the buffer when a menu was called
  std::vector<FormCall> forms;
  std::function<void()> on_menu;  // what a called menu does
  bool abandon = false;
};

}  // namespace contacts_test
