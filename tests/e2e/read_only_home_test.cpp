// A home that may only be read (read-only media, or another user's home): the program starts on
// it, shows what it holds, says at the main menu that changes cannot be saved, and refuses a save
// with that message, writing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/tmux_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Takes (or gives back) the right to write everything in `folder`, the folder included.
void set_writable(const fs::path& folder, bool writable) {
  const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(folder, writable ? fs::perms::owner_write : write, options);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), writable ? fs::perms::owner_write : write, options);
  }
}

TEST(ReadOnlyHomeJourney, OpensShowsTheDataSaysSoAndRefusesASave) {
  TempHome home;
  const std::string row = "Baker, Alice: Acme Tools";
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(session.wait_for("Name List"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Adding a new record"));
    session.type("Acme Tools");
    session.send_keys({"Enter"});
    session.type("Alice");
    session.send_keys({"Enter", "Enter"});
    session.type("Baker");
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for(row));
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_for("Exit this Program Please"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for_exit(0));
  }
  const fs::path contacts = home.ordyle_home() / "DATA" / "CON_0001.DAT";
  const std::string before = contents(contacts);

  set_writable(home.ordyle_home(), false);
  fs::permissions(home.path(), fs::perms(0755));  // open to the user below
  // Root writes anywhere: the program then runs as a user that may not.
  std::vector<std::string> command = {ordyle_binary()};
  if (geteuid() == 0) {
    command.insert(command.begin(),
                   {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  {
    TmuxSession session({command, home.environment(), home.path().string()});
    ASSERT_TRUE(session.wait_for("Read-only: changes cannot be saved"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for(row));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Editing an existing record"));
    session.type("Acme Farms");
    session.send_keys({"F2"});
    EXPECT_TRUE(session.wait_for("Changes cannot be saved"));
  }
  set_writable(home.ordyle_home(), true);
  EXPECT_EQ(contents(contacts), before);
}

}  // namespace
}  // namespace e2e
