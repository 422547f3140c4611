// A program home in a fresh temporary folder for one test, removed afterwards; every data file
// is closed before and after.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/system/home.h"

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ordyle-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "DATA");
    close_all();
    rt::set_home(dir_);
    ASSERT_TRUE(data::set_file_set_names(1));
  }
  void TearDown() override {
    close_all();
    std::filesystem::remove_all(dir_);
  }
  static void close_all() {
    for (rt::File* f : data::all_files()) f->close();
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};
