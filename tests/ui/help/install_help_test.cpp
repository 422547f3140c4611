// Installing the shipped help into a home: the pages file, the messages, and what is left alone.
#include "ui/help/install_help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ui/help/help_fixture.h"
#include "ui/help/help_texts.h"
#include "ui/help/shipped_messages.h"
#include "ui/help/veltohelp.h"

namespace help {
namespace {

using testing::HelpTest;

class InstallHelpTest : public HelpTest {
 protected:
  std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t shipped_count() {
    std::vector<ShippedMessage> messages;
    std::string error;
    EXPECT_TRUE(parse_messages(shipped_text("messages.txt"), &messages, &error)) << error;
    return messages.size();
  }
};

TEST_F(InstallHelpTest, ANewHomeGetsThePagesAndTheMessages) {
  ASSERT_TRUE(install_help_files()) << rt::error_text();
  EXPECT_EQ(read(rt::home_path("Ordyle.HLP")), std::string(shipped_text("Ordyle.HLP")));
  EXPECT_FALSE(HLP::FILE.is_open()) << "left closed as it was found";
  const auto all = stored();
  EXPECT_EQ(all.size(), shipped_count());
  // A shipped message is what the main menu shows for its first item.
  VELTOHELP("Choice1");
  EXPECT_NE(screen.row_text(23).find("Name List"), std::string::npos) << screen.row_text(23);
  EXPECT_EQ(screen.attr(23, 1), 0x1F);
}

TEST_F(InstallHelpTest, WhatTheHomeHasIsKeptAndTheMessagesItLacksAreAdded) {
  {
    std::ofstream out(rt::home_path("Ordyle.HLP"));
    out << "[Main] Our own words\n";
  }
  add("Main", "Choice1", "Our own message");
  ASSERT_TRUE(install_help_files()) << rt::error_text();
  EXPECT_EQ(read(rt::home_path("Ordyle.HLP")), "[Main] Our own words\n");
  const auto all = stored();
  ASSERT_EQ(all.size(), shipped_count());
  size_t own = 0;
  for (const auto& m : all) own += m.line1 == "Our own message";
  EXPECT_EQ(own, 1u) << "the home's own Main/Choice1 stays, the shipped one is not added";

  // Installing twice adds nothing.
  std::filesystem::remove(rt::home_path("Ordyle.HLP"));
  ASSERT_TRUE(install_help_files());
  EXPECT_EQ(stored().size(), shipped_count());
}

TEST_F(InstallHelpTest, AHelpFileThatCannotBeOpenedIsReported) {
  ONLY_ON_SQLITE("a folder where the help file belongs");
  std::filesystem::create_directories(rt::home_path("VHL_HELP.DAT"));
  EXPECT_FALSE(install_help_files());
  EXPECT_NE(rt::error_text().find("VHL_HELP.DAT"), std::string::npos) << rt::error_text();
  EXPECT_TRUE(std::filesystem::exists(rt::home_path("Ordyle.HLP")));
}

// One transaction for every message: the write-ahead log then holds each page of the file about
// once, where a commit per message wrote the growing pages again for each (1.9 MB on a new home).
TEST_F(InstallHelpTest, TheMessagesOfANewHomeAreWrittenInOneTransaction) {
  ONLY_ON_SQLITE("the write-ahead log");
  ASSERT_TRUE(open_help_file());  // kept open, so that the log is not folded into the file at close
  ASSERT_TRUE(install_help_files()) << rt::error_text();
  const std::string file = HLP::FILE.path();
  const auto wal = std::filesystem::file_size(file + "-wal");
  HLP::FILE.close();
  const auto data = std::filesystem::file_size(file);
  EXPECT_LT(wal, 2 * data) << "log of " << wal << " bytes for a file of " << data;
  EXPECT_EQ(stored().size(), shipped_count());
}

}  // namespace
}  // namespace help
