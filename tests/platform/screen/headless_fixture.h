// Test fixture for anything drawn on the screen: a headless screen session, and fatal stops
// recorded instead of ending the test program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/headless_screen.h"
#include "platform/value/error.h"

namespace rt::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
  }
  ~HeadlessTest() override { set_fatal_handler(nullptr); }

  HeadlessDriver& keys() { return screen.driver(); }

  HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
};

}  // namespace rt::testing
