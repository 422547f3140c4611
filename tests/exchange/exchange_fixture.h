// The exchange tests: a program home with an empty contacts file (open, as the procedures find
// it after the file manager's check), a headless screen, fatal stops recorded, and the contacts
// and exchange files as text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/con.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/error.h"
#include "platform/value/value.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"

namespace exchange_test {

// One contact as a test writes it, in the order of the fields. Those left out take defaults, so
// {2, "Lee"} is a flagged contact with no company and amount 0.
struct Person {
  int32_t number;
  const char* last;
  const char* company = "";
  bool flagged = true;
  double amount1 = 0;
  const char* zip = "";
};

class ExchangeTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // Fatal stops are collected here, so that a test can check that none came.
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    C_FILMGR(0, 0);
    // The file has to exist before it can be opened for sharing. Each step is checked at once, as
    // a later call may replace the error code.
    CON::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CON::FILE.share();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  static void add(const Person& p) {
    // Clears the record first, so that fields not set below do not keep values from the contact
    // before.
    CON::FILE.clear();
    CON::NUMBER = rt::Value(p.number);
    CON::LASTNAME = p.last;
    CON::FIRSTNAME = "Pat";
    CON::COMPANY = p.company;
    CON::ZIP = p.zip;
    CON::AMOUNT1 = rt::Value(p.amount1);
    CON::NFLAG = p.flagged ? 1 : 0;
    CON::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Every contact in record order as "number|last|company|amount1|flag".
  static std::vector<std::string> contacts() {
    std::vector<std::string> rows;
    // Reads through the shared record, so afterwards the CON fields and the file position are no
    // longer what the test had set.
    CON::FILE.set_start();
    for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
      std::ostringstream amount;
      // The default of 6 digits would show 99999.99 as 100000.
      amount << std::setprecision(10) << CON::AMOUNT1.number();
      rows.push_back(std::to_string(CON::NUMBER.integer()) + "|" + CON::LASTNAME.clip() + "|" +
                     CON::COMPANY.clip() + "|" + amount.str() + "|" +
                     std::to_string(CON::NFLAG.integer()));
    }
    // Reading past the last record ends the loop by an error, which must not be left for the next
    // check to find.
    rt::clear_error();
    return rows;
  }

  std::filesystem::path file(const char* name = "people.txt") const { return dir() / name; }
  void write(const std::filesystem::path& path, const std::string& bytes) const {
    // Binary keeps CR LF, Ctrl-Z and zero bytes as given; any earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as "", just like an empty one.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The lines of an exchange file without their CR LF.
  static std::vector<std::string> lines(const std::filesystem::path& path) {
    std::vector<std::string> out;
    const std::string text = read(path);
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      // A last line without CR LF still counts, and a CR LF at the end adds no empty line:
      // "a\r\nb" and "a\r\nb\r\n" both give a and b.
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return out;
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }
  bool ever_seen(const std::string& needle) { return rt_test::ever_seen(keys(), needle); }
  std::string screens() { return rt_test::screens(keys()); }

  // Declared before the screen, so it is built first and destroyed after it.
  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
};

}  // namespace exchange_test
