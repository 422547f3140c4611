// A new user's exchanges: flagged contacts exported to an ASCII file, deleted as flagged
// contacts and imported again are listed once each; an imported contact's number is dialled on
// the modem of COM2 (a pseudo-terminal that ordyle.conf maps the port to).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/pty_modem.h"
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

// From the main menu through the flagging menu to its Export/Import menu.
::testing::AssertionResult open_exchange_menu(const TmuxSession& session) {
  if (auto ok = open_processor(session); !ok) return ok;
  session.type("F");
  return session.wait_for("6 Export/Import Files");
}

// The flagged contacts deleted from the flagging menu, answering Yes twice.
::testing::AssertionResult delete_flagged(const TmuxSession& session) {
  session.type("5");
  if (auto ok = session.wait_for("Deleted Flagged Contacts?"); !ok) return ok;
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("Proceed With Deletions?"); !ok) return ok;
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("Halt"); !ok) return ok;
  session.send_keys({"Enter"});
  return session.wait_until_gone("Halt");
}

// From the open Export/Import menu: the flagged contacts exported to `path` in last-name order,
// deleted, and the file imported again, each step seen to take `added` records; the import's
// count is left on screen.
::testing::AssertionResult export_delete_import(const TmuxSession& session,
                                                const std::string& path, int added) {
  const std::string said = std::to_string(added) + " Records Added to " +
                           std::filesystem::path(path).filename().string();
  if (auto ok = run_exchange(session, 0, path); !ok) return ok;
  if (auto ok = session.wait_for("Order to Print"); !ok) return ok;
  session.send_keys({"Enter"});  // Last Name
  if (auto ok = session.wait_for(said); !ok) return ok;
  session.send_keys({"Enter", "Escape"});
  if (auto ok = session.wait_until_gone("Import from ASCII File"); !ok) return ok;
  if (auto ok = delete_flagged(session); !ok) return ok;
  if (auto ok = run_exchange(session, 1, path); !ok) return ok;
  return session.wait_for(said);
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
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(session.wait_for("Contact Form"));
    for (const Contact* c : {&baker, &carter, &smith}) {
      if (c != &baker) session.send_keys({"Ins"});
      ASSERT_TRUE(add_contact(session, *c)) << session.screen().dump();
      if (c != &carter) session.send_keys({"M-m"});  // flagged by hand
    }
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();
    ASSERT_TRUE(open_exchange_menu(session)) << session.screen().dump();

    ASSERT_TRUE(export_delete_import(session, path, 2)) << session.screen().dump();
    session.send_keys({"Enter", "Escape", "Escape", "Escape", "Escape"});
    ASSERT_TRUE(confirm_exit(session));
  }
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("\"Acme, Tools\""), std::string::npos) << text;
  EXPECT_EQ(text.find("Carter"), std::string::npos) << text;

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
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

// Five contacts typed in and flagged, exported, deleted and imported again in one run: the list
// shows each once, and the imported first contact's number is dialled on the modem.
TEST(ExchangeJourney, FiveContactsGoOutAndComeBackAndOneIsDialled) {
  const std::vector<Contact> people = {
      {"Acme Tools", "Alice", "Adams", "", "(555) 123-4567"},
      {"Delta Foods", "Bob", "Carter"},
      {"Evans & Sons", "Dora", "Evans"},
      {"Garnet, Ltd", "Gus", "Grant"},
      {"Zenith Ltd", "Zoe", "Young"},
  };
  PtyModem modem;
  ASSERT_FALSE(modem.device().empty());
  TempHome home;
  std::filesystem::create_directories(home.ordyle_home());
  std::ofstream(home.ordyle_home() / "ordyle.conf") << "COM2 = " << modem.device() << "\n";
  const std::string path = (home.path() / "five.txt").string();
  ASSERT_LE(path.size(), 64u);

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  for (const Contact& c : people) {
    if (&c != &people.front()) session.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(session, c)) << session.screen().dump();
    session.send_keys({"M-m"});
  }
  session.send_keys({"F7"});
  ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();

  ASSERT_TRUE(open_exchange_menu(session)) << session.screen().dump();
  ASSERT_TRUE(export_delete_import(session, path, 5)) << session.screen().dump();
  session.send_keys({"Enter", "Escape", "Escape", "Escape"});
  ASSERT_TRUE(session.wait_until_gone("Documents/Letters")) << session.screen().dump();

  session.send_keys({"Up", "Up", "Up", "Enter"});  // from Processor... up to the Name List
  ASSERT_TRUE(session.wait_for("Contacts by Last Name")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for(people.back().row())) << session.screen().dump();
  const std::string dump = session.screen().dump();
  for (const Contact& c : people) {
    const size_t first = dump.find(c.row());
    EXPECT_NE(first, std::string::npos) << c.row() << "\n" << dump;
    EXPECT_EQ(dump.find(c.row(), first + 1), std::string::npos) << c.row() << "\n" << dump;
  }
  ASSERT_TRUE(dial_from_the_list(session, "Alice Adams")) << session.screen().dump();
  EXPECT_EQ(modem.transcript(), tone_call_transcript("5551234567"));
  session.send_keys({"F7"});
}

}  // namespace
}  // namespace e2e
