// Report output as a new user meets it: a document of the Reporter menu viewed on the screen and
// then copied to a disk file through the same Destination window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

class OutputJourney : public ::testing::Test {
 protected:
  TempHome home_;
};

TEST_F(OutputJourney, ADocumentIsViewedOnTheScreenAndThenCopiedToDisk) {
  TmuxSession session(
      SessionOptions{{ordyle_binary()}, home_.environment(), home_.path().string()});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  session.type("R");
  ASSERT_TRUE(session.wait_for("Packing List"));
  session.type("P");
  ASSERT_TRUE(session.wait_for("Destination"));

  session.type("S");
  ASSERT_TRUE(session.wait_for("File: PACKING.LST")) << session.screen().dump();
  ASSERT_TRUE(session.wait_for("*Finished*"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("File: PACKING.LST"));
  ASSERT_TRUE(session.wait_for("Destination"));

  session.type("D");
  ASSERT_TRUE(session.wait_for("File Name")) << session.screen().dump();
  session.type("packing.txt");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("File will be created")) << session.screen().dump();
  session.send_keys({"Enter"});  // printer slot A: Plain Text
  session.send_keys({"Enter"});  // Press ENTER to Continue
  ASSERT_TRUE(session.wait_until_gone("File Name"));
  ASSERT_TRUE(session.wait_for("Destination")) << "the window stays for another destination";

  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Destination"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Packing List"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(confirm_exit(session));
  // Read once the program has ended: the Destination window stood under the file-name window the
  // whole time, so its return does not say that the copy is complete.
  const std::string document = file_text(home_.ordyle_home() / "DOC" / "PACKING.LST");
  ASSERT_FALSE(document.empty());
  EXPECT_EQ(file_text(home_.ordyle_home() / "PACKING.TXT"), document);
  EXPECT_TRUE(std::filesystem::exists(home_.ordyle_home() / "DOC" / "PACKING.LST"))
      << "a document is never deleted as a work file";
}

}  // namespace
}  // namespace e2e
