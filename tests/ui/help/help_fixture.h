// A headless screen on a program home in a fresh temporary folder, with an empty help file, the
// help-editing mode "N" and "Main" as the procedure in control.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/context.h"
#include "data/hlp.h"
#include "platform/screen/headless_fixture.h"
#include "platform/value/error.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "ui/help/help_display.h"
#include "ui/help/help_message.h"

namespace help::testing {

class HelpTest : public rt::testing::HeadlessTest {
 protected:
  void SetUp() override {
    home_.emplace();
    cfm_reset();
    set_help_file("Ordyle.HLP");
    EDIT_MODE = "N";
    HLP::REC.clear();
    ctx::PROC_NAME = "Main";
    ctx::MODEL_NAME = "VeltoMenu";
  }
  void TearDown() override {
    home_.reset();
    cfm_reset();
    EXPECT_TRUE(fatal_texts.empty()) << fatal_texts.front();
  }
  // Adds a message to the help file and forgets it in memory, as a fresh start would. The file is
  // left closed, as the file manager leaves it when no procedure uses it.
  uint32_t add(const std::string& proc, const std::string& label, const std::string& line1,
               const std::string& line2 = "", const std::string& line3 = "", int fg = 15,
               int bg = 1) {
    HelpMessage m;
    m.proc = proc;
    m.label = label;
    m.fg = static_cast<uint8_t>(fg);
    m.bg = static_cast<uint8_t>(bg);
    m.line1 = line1;
    m.line2 = line2;
    m.line3 = line3;
    EXPECT_TRUE(open_help_file());
    HLP::FILE.clear();
    message_to_buffer(m);
    HLP::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    const uint32_t pointer = HLP::FILE.pointer();
    HLP::FILE.close();  // as another station would leave it
    HLP::REC.clear();
    return pointer;
  }

  struct Stored {
    std::string proc, label, line1, line2, line3;
    int fg, bg, updated, exported;
  };
  // Every record of the help file, in record order (the file is closed afterwards).
  std::vector<Stored> stored() {
    std::vector<Stored> all;
    EXPECT_TRUE(open_help_file());
    HLP::FILE.set_start();
    for (;;) {
      HLP::FILE.next();
      if (rt::error_code() != 0) break;
      all.push_back({HLP::PROCNAME.clip(), HLP::LABELNAME.clip(), HLP::LINE1.clip(),
                     HLP::LINE2.clip(), HLP::LINE3.clip(), static_cast<int>(HLP::COLORFG.integer()),
                     static_cast<int>(HLP::COLORBG.integer()),
                     static_cast<int>(HLP::UPDATED.integer()),
                     static_cast<int>(HLP::EXPORT.integer())});
    }
    HLP::FILE.close();
    return all;
  }

  // True when some screen the user saw while keys were read showed `text` on `row`.
  bool seen(int row, const std::string& text) {
    for (const rt::CellGrid& grid : keys().seen())
      if (rt::HeadlessDriver::text_of(grid, row, 1, 80).find(text) != std::string::npos)
        return true;
    return false;
  }
  bool seen_anywhere(const std::string& text) { return rt_test::ever_seen(keys(), text); }

  const std::filesystem::path& dir() const { return home_->dir(); }

 private:
  std::optional<rt_test::ProgramHome> home_;
};

}  // namespace help::testing
