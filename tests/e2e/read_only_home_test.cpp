// A home that may only be read (read-only media, or another user's home): the program starts on
// it, shows what it holds, says at the main menu that changes cannot be saved, and refuses a save
// with that message, writing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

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
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(add_contact(session, {"Acme Tools", "Alice", "Baker"}));
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(confirm_exit(session));
  }
  const fs::path contacts = home.ordyle_home() / "DATA" / "CON_0001.DAT";
  const std::string before = file_text(contacts);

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
  EXPECT_EQ(file_text(contacts), before);
}

}  // namespace
}  // namespace e2e
