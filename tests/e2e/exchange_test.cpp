// A new user's exchange: two of three contacts flagged by hand, exported to an ASCII file,
// deleted as flagged contacts, and imported again: after starting again all three are listed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// From the flagging menu into the Export/Import menu, then item `down` rows below the first,
// the file name typed and the form completed.
::testing::AssertionResult run_exchange(const TmuxSession& session, int down,
                                        const std::string& path) {
  session.type("6");
  if (auto ok = session.wait_for("Import from ASCII File"); !ok) return ok;
  for (int i = 0; i < down; ++i) session.send_keys({"Down"});
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("ASCII Path and File Name :"); !ok) return ok;
  session.type(path);
  session.send_keys({"F2"});
  return ::testing::AssertionSuccess();
}

TEST(ExchangeJourney, FlaggedContactsExportedDeletedAndImportedAreListedAgain) {
  const Contact baker{"Acme, Tools", "Alice", "Baker"};
  const Contact carter{"Delta Foods", "Bob", "Carter"};
  const Contact smith{"Zenith Ltd", "Carol", "Smith"};
  TempHome home;
  const std::string path = (home.path() / "people.txt").string();
  ASSERT_LE(path.size(), 64u);
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(session.wait_for("Name List"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contact Form"));
    for (const Contact* c : {&baker, &carter, &smith}) {
      if (c != &baker) session.send_keys({"Ins"});
      ASSERT_TRUE(add_contact(session, *c)) << session.screen().dump();
      if (c != &carter) session.send_keys({"M-m"});  // flagged by hand
    }
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();
    session.send_keys({"Down", "Down", "Down", "Enter"});
    ASSERT_TRUE(session.wait_for("Flagging..."));
    session.type("F");
    ASSERT_TRUE(session.wait_for("6 Export/Import Files")) << session.screen().dump();

    ASSERT_TRUE(run_exchange(session, 0, path)) << session.screen().dump();
    ASSERT_TRUE(session.wait_for("Order to Print")) << session.screen().dump();
    session.send_keys({"Enter"});  // Last Name
    ASSERT_TRUE(session.wait_for("2 Records Added to people.txt")) << session.screen().dump();
    session.send_keys({"Enter", "Escape"});
    ASSERT_TRUE(session.wait_until_gone("Import from ASCII File")) << session.screen().dump();

    session.type("5");
    ASSERT_TRUE(session.wait_for("Deleted Flagged Contacts?")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Proceed With Deletions?")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Halt")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Halt")) << session.screen().dump();

    ASSERT_TRUE(run_exchange(session, 1, path)) << session.screen().dump();
    ASSERT_TRUE(session.wait_for("2 Records Added to people.txt")) << session.screen().dump();
    session.send_keys({"Enter", "Escape", "Escape", "Escape", "Escape"});
    ASSERT_TRUE(session.wait_for("Exit this Program Please")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for_exit(0));
  }
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("\"Acme, Tools\""), std::string::npos) << text;
  EXPECT_EQ(text.find("Carter"), std::string::npos) << text;

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for(carter.row())) << session.screen().dump();
  const Screen screen = session.screen();
  // Once each: the deletion took the flagged ones before the import brought them back.
  for (const Contact* c : {&baker, &carter, &smith}) {
    const std::string dump = screen.dump();
    const size_t first = dump.find(c->row());
    EXPECT_NE(first, std::string::npos) << dump;
    EXPECT_EQ(dump.find(c->row(), first + 1), std::string::npos) << dump;
  }
}

}  // namespace
}  // namespace e2e
