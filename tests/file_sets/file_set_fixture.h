// File-set tests: a new program home with the supplied files, a headless screen on a fixed date,
// fatal stops recorded, the procedures registered, and a station whose current set is set 1
// ("Sample") with its files in use by the main menu, as after start-up.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/cfm.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/fil.h"
#include "data/file_sets.h"
#include "data/flt.h"
#include "data/hlp.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/supplied_files.h"
#include "file_sets/fil_stp.h"
#include "file_sets/file_sets_procedures.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/registry/registry.h"

namespace file_set_test {

namespace key = rt::key;

// The six files of a set, in the order of data::file_set_names.
inline std::array<rt::File*, 6> set_files() {
  return {&CON::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE, &FLT::FILE, &CNT::FILE};
}

// FILTU's table on the display: rows 5 to 19, the mark in column 48, the name from column 49,
// the number in columns 75 to 78.
inline constexpr int kTableTop = 5;
inline constexpr int kMarkCol = 48;
inline constexpr int kNameCol = 49;
inline constexpr int kNumberCol = 75;
inline constexpr int kTableRows = 15;

class FileSetTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    screen_ = std::make_unique<rt::HeadlessScreen>();
    screen_->clock().set_date(today());
    ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    ctx::centre_action_messages();
    C_FILMGR(0, 0);
    register_file_sets_procedures();
  }
  void TearDown() override {
    main_.reset();
    screen_.reset();
    TempHome::TearDown();
  }

  static int32_t today() { return rt::date(5, 1, 1994); }
  rt::HeadlessScreen& screen() { return *screen_; }
  rt::HeadlessDriver& keys() { return screen_->driver(); }

  // The station after start-up: the configuration names set `current`, FIL.DAT lists `sets`
  // (number and name), FIL_STP has set the current set up, the main menu has the files in use
  // and FIL::REC holds the current set (when listed).
  void start_station(int32_t current, std::initializer_list<std::pair<int32_t, const char*>> sets) {
    main_ = std::make_unique<CfmActivation>("MAIN");
    main_->check(CFN::FILE);  // created empty, as in a new installation
    main_->check(FIL::FILE);
    CFN::FILE.clear();
    CFN::FILID = current;
    CFN::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    for (const auto& [number, name] : sets) add_set(number, name);
    FIL_STP();
    main_->check(CNT::FILE);
    FIL::FILID = current;
    FIL::FILE.get(FIL::KFILID);  // not listed: the buffer keeps the number
  }

  static void add_set(int32_t number, const char* name) {
    FIL::FILE.clear();
    FIL::FILID = number;
    FIL::NAME = name;
    FIL::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // Creates the six files of set `set` empty, with one contact in its contacts file, and gives
  // the names back to the current set.
  static void make_set_files(int32_t set, const char* contact) {
    const auto current = static_cast<int32_t>(CFN::FILID.integer());
    ASSERT_TRUE(data::set_file_set_names(set));
    for (rt::File* f : set_files()) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->name() << ": " << rt::error_text();
    }
    CON::FILE.clear();
    CON::LASTNAME = contact;
    CON::NUMBER = 1;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CON::FILE.close();
    ASSERT_TRUE(data::set_file_set_names(current));
  }

  // Which of set `set`'s six files exist (asked of the engine through files of their own, so
  // that the program's files keep their names).
  static std::vector<bool> set_files_exist(int32_t set) {
    std::array<std::string, 6> names;
    EXPECT_TRUE(data::file_set_names(set, names));
    std::vector<bool> exist;
    for (const std::string& name : names) {
      rt::Record probe_buffer("PRB", 1);
      rt::File probe({"PROBE", name, rt::kCreateWhenMissing}, probe_buffer, {});
      exist.push_back(rt::engine().probe(probe.path()).ok());
    }
    return exist;
  }

  // FIL.DAT in record order as "number|name".
  static std::vector<std::string> fil_records() {
    std::vector<std::string> rows;
    FIL::FILE.set_start();
    for (FIL::FILE.next(); rt::error_code() == 0; FIL::FILE.next())
      rows.push_back(std::to_string(FIL::FILID.integer()) + "|" + FIL::NAME.clip());
    return rows;
  }

  // The set number stored in the configuration file.
  static int64_t stored_current_set() {
    CFN::FILE.get(1);
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return CFN::FILID.integer();
  }

  // FILTU's table as the user saw it at the n-th key read (1-based): "mark|name|number" per
  // shown row, blank rows left out.
  std::vector<std::string> table_rows(size_t n) {
    EXPECT_GE(keys().seen().size(), n);
    if (keys().seen().size() < n) return {};
    const rt::CellGrid& g = keys().seen().at(n - 1);
    std::vector<std::string> rows;
    for (int r = kTableTop; r < kTableTop + kTableRows; ++r) {
      const std::string name = rt::clip(rt::HeadlessDriver::text_of(g, r, kNameCol, 25));
      if (name.empty()) continue;
      const std::string mark = rt::HeadlessDriver::text_of(g, r, kMarkCol, 1);
      std::string number = rt::HeadlessDriver::text_of(g, r, kNumberCol, 4);
      number.erase(0, number.find_first_not_of(' '));
      rows.push_back(mark + "|" + name + "|" + number);
    }
    return rows;
  }

  // True when some display row, at some key read, held `needle` (UTF-8).
  bool ever_seen(const std::string& needle) { return rt_test::ever_seen(keys(), needle); }

  std::vector<std::string> fatal_texts;

 private:
  rt_test::ScopedUiState state_;
  std::unique_ptr<rt::HeadlessScreen> screen_;
  std::unique_ptr<CfmActivation> main_;
};

}  // namespace file_set_test
