// A program home in a fresh temporary folder for one test, removed afterwards, with the
// process-wide state clean before and after (support/data_state.h); every data file is closed
// before and after.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/store/engine.h"
#include "platform/system/home.h"
#include "support/data_state.h"
#include "support/engine_under_test.h"
#include "support/temp_dir.h"

namespace rt_test {

// The home while the object lives: DATA/ made, the program pointed at it, the names of file
// set 1 in force. In the runs on PostgreSQL its data files are tables of the private server.
class ProgramHome {
 public:
  ProgramHome() : dir_("ordyle-data") {
    std::filesystem::create_directories(dir_ / "DATA");
    close_all();
    rt::set_home(dir_.path());
    EXPECT_TRUE(data::set_file_set_names(1));
    if (on_postgresql()) {
      const std::string why = postgresql_unavailable();
      EXPECT_EQ(why, "") << "the run on PostgreSQL needs its server";
      engine_ = postgresql_engine_for(dir_.path().string());
      scoped_engine_.emplace(*engine_);
    }
  }
  ~ProgramHome() {
    close_all();
    if (engine_) {
      scoped_engine_.reset();
      drop_postgresql_schemas(dir_.path().string());
    }
    rt::set_home(".");
  }
  ProgramHome(const ProgramHome&) = delete;
  ProgramHome& operator=(const ProgramHome&) = delete;

  static void close_all() {
    for (rt::File* f : data::all_files()) f->close();
  }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::unique_ptr<rt::Engine> engine_;
  std::optional<rt::ScopedEngine> scoped_engine_;
};

}  // namespace rt_test

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.emplace();
    home_.emplace();
  }
  void TearDown() override {
    home_.reset();
    state_.reset();
  }
  static void close_all() { rt_test::ProgramHome::close_all(); }
  const std::filesystem::path& dir() const { return home_->dir(); }

 private:
  std::optional<rt_test::ScopedDataState> state_;
  std::optional<rt_test::ProgramHome> home_;
};
