// Tests of the letters: a program home with contacts, zip codes, the sender on the control
// record, one stored document, the supplied token and variable files, a headless screen on a
// fixed date, and every work file ROUTE_FILE received.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/supplied_files.h"
#include "data/tok.h"
#include "data/zip.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/labels.h"
#include "reports/print_setup.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/registry/registry.h"

namespace letters_test {

namespace key = rt::key;
using Lines = std::vector<std::string>;

// A document text of 72-character lines.
inline std::string text_of(const Lines& lines) {
  std::string fixed;
  for (const std::string& line : lines) fixed += rt::left(line, 72);
  return fixed;
}

// The printed lines without CR LF; a CR alone (a section that advances no line) and a form feed
// stay in the text, so that the header and footer show where they were printed.
inline Lines lines_of(const std::string& bytes) {
  Lines out;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (bytes[i] == '\n') {
      out.push_back(rt::clip(line));
      line.clear();
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

// The body lines of a work file: the text from column 13, header and footer bytes left out.
inline Lines body_of(const std::string& bytes) {
  Lines out;
  for (const std::string& line : lines_of(bytes)) {
    const size_t cr = line.rfind('\r');
    const std::string text = cr == std::string::npos ? line : line.substr(cr + 1);
    out.push_back(text.size() > 12 ? text.substr(12) : "");
  }
  return out;
}

struct Person {
  const char* last = "";
  const char* first = "";
  const char* company = "";
  bool flagged = false;
  const char* mr = "Mr.";
  const char* sal = "";
  const char* attention = "";
};

class LettersTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    screen.clock().set_date(rt::date(22, 12, 2026));
    C_FILMGR(0, 0);
    ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->label() << ": " << rt::error_text();
      f->clear();
    }
    add_zip("62701", "Springfield", "IL", "USA");
    add_zip("10001", "New York", "NY", "");
    CNT::REC.clear();
    CNT::DATE = rt::date(5, 1, 2027);
    CNT::CENTER = "B";
    CNT::COMPANY = "Widgets;The";
    CNT::ADDRESS1 = "9 High St";
    CNT::ZIP = "10001";
    CNT::TELEPHONE = "212 555 0100";
    CNT::FAX = "212 555 0101";
    CNT::SIN = "Sincerely,";
    CNT::NAME = "Jo Brown";
    CNT::TITLE = "Manager";
    CNT::FILE.add();
    NTC::REC.clear();
    NTC::NOTICE_CODE = "THANKS";
    NTC::SUBJECT = "Thank you";
    NTC::FILE_CODE = "c";
    set_print_options();
    NTC::MEMO = text_of({"Thank you for your order, {First Name}.", "", "{Company} is welcome."});
    NTC::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    document_ = NTC::FILE.pointer();
    reports::RPT_FILE = "RP31234.TMP";
    reports::LBL_SINGLE = 0;
    close_files();  // the procedures have the file manager open what they need
  }
  void TearDown() override {
    reports::LBL_SINGLE = 0;
    rt::set_fatal_handler(nullptr);
    TempHome::TearDown();
  }

  // The print options NTCFB gives a new document.
  static void set_print_options() {
    NTC::TLINES = 6;
    NTC::BLINES = 60;
    NTC::PRNRET = "N";
    NTC::ALINES = 1;
    NTC::PRNADR = "Y";
    NTC::PRNCC = "Y";
    NTC::COMPY_CLOSE = "N";
    NTC::ENCLOSURE = "0";
    NTC::PLINES = 6;
    NTC::HEADER = "Y";
    NTC::HISTORY = "Y";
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
  // Adds the contact (numbered from 1 in the order added) and returns its record number; the
  // contact stays in the buffer.
  uint32_t add(const Person& p) {
    CON::FILE.clear();
    CON::NUMBER = ++contacts_;
    CON::LASTNAME = p.last;
    CON::FIRSTNAME = p.first;
    CON::MR = p.mr;
    CON::SAL = p.sal;
    CON::COMPANY = p.company;
    CON::ATTENTION = p.attention;
    CON::ADDRESS1 = "1 Main St";
    CON::ZIP = "62701";
    CON::NFLAG = p.flagged ? 1 : 0;
    CON::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return CON::FILE.pointer();
  }
  // Changes the stored document.
  template <class Change>
  void change_document(Change change) {
    NTC::FILE.get(document_);
    change();
    NTC::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // Runs `procedure` with the files the fixture wrote given up first and returns every work
  // file routed, in order. `answers` are the keys; after them no key waits while letters are
  // built. The procedures called by name (CONTU, NTCLU, MEMF ...) do not run: `by_name` may act
  // for one, and each one is recorded in `calls` and ends as if completed
  // with Enter.
  Lines run(void (*procedure)(), std::initializer_list<int> answers = {},
            std::function<void(const std::string&)> by_name = nullptr) {
    close_files();
    screen.driver().keys(answers).no_key_for(1);
    Lines routed;
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      if (name == "ROUTE_FILE") {
        routed.push_back(read(dir() / args.at(0)));
        return 0;
      }
      calls.push_back(name);
      rt::post_last_key(key::kEnter);
      if (by_name) by_name(name);
      return 0;
    });
    procedure();
    return routed;
  }
  // The files the fixture wrote are closed, but for those a test keeps open through the file
  // manager (`keep_open`), as a browse has its file open with the current record under its bar.
  void close_files() {
    for (rt::File* f :
         {&CON::FILE, &ZIP::FILE, &CNT::FILE, &TOK::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE})
      if (std::find(keep_open.begin(), keep_open.end(), f) == keep_open.end()) f->close();
  }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The schedule items in record order, as "number flag date1 date2 comment".
  static Lines schedule_items() {
    Lines items;
    CfmActivation files("TEST");
    files.check(SCH::FILE);
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
      items.push_back(SCH::NUMBER.str() + " " + SCH::FLAG.str() + " " + SCH::DATE1.str() + " " +
                      SCH::DATE2.str() + " " + rt::clip(SCH::COMMENT.str()));
    }
    rt::clear_error();
    return items;
  }
  bool asked(const std::string& question) {
    return rt_test::ever_seen(screen.driver(), question + "?");
  }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
  std::vector<std::string> calls;  // the procedures called by name, in order
  std::vector<rt::File*> keep_open;
  uint32_t document_ = 0;
  int contacts_ = 0;
};

}  // namespace letters_test
