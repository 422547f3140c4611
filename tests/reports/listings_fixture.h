// Tests of the contact listings and labels: a program home with contacts, zip codes, the control
// and token records, a headless screen on a fixed date, and the work file as ROUTE_FILE received
// it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/sch.h"
#include "data/supplied_files.h"
#include "data/tok.h"
#include "data/zip.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/value.h"
#include "reports/print_setup.h"
#include "support/temp_home.h"
#include "ui/browse/tag_set.h"
#include "ui/registry/registry.h"

namespace listings_test {

// The printed lines without their CR LF (a form feed stays at the start of its line).
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

struct Person {
  const char* last = "";
  const char* first = "";
  const char* company = "";
  const char* zip = "";
  const char* address1 = "";
  const char* address2 = "";
  const char* attention = "";
  bool flagged = false;
  const char* notes = "";  // lines of 72, as the notes are kept
  int32_t number = 0;      // CON:NUMBER
};

class ListingsTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    screen.clock().set_date(rt::date(22, 12, 2026));
    C_FILMGR(0, 0);
    ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();  // the token file
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE, &SCH::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->label() << ": " << rt::error_text();
      f->clear();
    }
    CNT::C1 = "Region";
    CNT::C2 = "Source";
    CNT::FILE.add();
    add_zip("62701", "Springfield", "IL", "USA");
    reports::RPT_FILE = "RP31234.TMP";
    ctx::TAG_SET.free();
  }
  void TearDown() override {
    ctx::TAG_SET.free();
    rt::set_fatal_handler(nullptr);
    TempHome::TearDown();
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
  // Adds the contact and returns its record number.
  static uint32_t add(const Person& p) {
    CON::FILE.clear();
    CON::LASTNAME = p.last;
    CON::FIRSTNAME = p.first;
    CON::COMPANY = p.company;
    CON::ZIP = p.zip;
    CON::ADDRESS1 = p.address1;
    CON::ADDRESS2 = p.address2;
    CON::ATTENTION = p.attention;
    CON::NFLAG = p.flagged ? 1 : 0;
    CON::MEMO = p.notes;
    CON::NUMBER = p.number;
    CON::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return CON::FILE.pointer();
  }
  // Tags the records as the browse would, their key images in the order given.
  static void tag_in_order(const std::vector<uint32_t>& pointers) {
    char image = 'A';
    for (uint32_t p : pointers) ctx::add_tag(p, std::string(1, image++));
  }

  // Runs a report as a menu would (the files the fixture wrote given up first) and returns the
  // work file as ROUTE_FILE received it; "<not routed>" when it was not called. After the keys
  // a test scripted no key is waiting while the report is built.
  std::string run(void (*report)()) {
    screen.driver().no_key_for(1);
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &TOK::FILE, &COD::FILE, &SCH::FILE})
      f->close();
    std::string routed = "<not routed>";
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      if (name == "ROUTE_FILE") routed = read(dir() / args.at(0));
      return 0;
    });
    report();
    return routed;
  }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Compares with the golden file `name`; a difference leaves this run's output beside the
  // temporary folder's name for a look by eye.
  static void expect_golden(const std::string& name, const std::string& out) {
    const std::string golden = read(std::filesystem::path(LISTINGS_GOLDEN_DIR) / name);
    if (out == golden) return;
    const auto seen = std::filesystem::temp_directory_path() / name;
    std::ofstream(seen, std::ios::binary) << out;
    ADD_FAILURE() << name << " differs from the golden file; this run's output is in " << seen;
  }

  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
};

}  // namespace listings_test
