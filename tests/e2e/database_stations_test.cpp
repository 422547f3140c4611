// Stations on two machines sharing one PostgreSQL database (two homes, one DATABASE address),
// and a home copied into a database and back.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/process.h"
#include "e2e/tmux_session.h"
#include "support/engine_under_test.h"

namespace e2e {
namespace {

// A new, empty database on the tests' private server for one test, dropped afterwards.
class TestDatabase {
 public:
  // The process id keeps test processes that run side by side apart, and the counter separates the
  // databases within one process: the first one in process 4321 is e2e_4321_1. Where no server can
  // be used, nothing is created and the reason is kept for the test to skip with.
  TestDatabase()
      : name_("e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++made_)),
        unavailable_(rt_test::postgresql_unavailable()) {
    if (unavailable_.empty()) admin("CREATE DATABASE " + name_);
  }
  ~TestDatabase() {
    // PostgreSQL refuses to drop a database that still has connections; FORCE ends those a station
    // may have left open.
    if (unavailable_.empty()) admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  }
  // Why the tests cannot use a database here, "" when they can.
  const std::string& unavailable() const { return unavailable_; }
  // The address stations put in ordyle.conf.
  std::string address() const {
    // The part between the slashes is empty and the host comes as a parameter, because libpq takes
    // a host that is a directory path as the place of the server's Unix socket.
    return "postgresql:///" + name_ + "?host=" + rt_test::postgresql_dir() + "&user=ordyle";
  }

 private:
  // Connects through the server's general connection string instead of to the test's own database,
  // which does not exist before the CREATE and cannot be dropped over a connection to itself.
  static void admin(const std::string& sql) {
    PGconn* c = PQconnectdb(rt_test::postgresql_conninfo().c_str());
    PQclear(PQexec(c, sql.c_str()));
    PQfinish(c);
  }
  // Shared by all instances in the process, so no two of them get the same number.
  static inline int made_ = 0;
  std::string name_;
  std::string unavailable_;
};

// A station's home on its own machine, pointed at the database.
void use_database(const TempHome& home, const std::string& address) {
  // An output stream creates the file but not its folder, so the folder has to come first. Call
  // this before starting the station, which reads the settings as it starts.
  std::filesystem::create_directories(home.ordyle_home());
  std::ofstream(home.ordyle_home() / "ordyle.conf") << "DATABASE = " << address << "\n";
}

TEST(DatabaseStationsJourney, AContactAddedOnOneMachineIsSeenAndGuardedOnTheOther) {
  // Declared before the homes and sessions and so destroyed after them: the stations are gone by
  // the time the database is dropped.
  TestDatabase database;
  // GTEST_SKIP returns from the test, so no station is started with the address of a database that
  // was never created.
  if (!database.unavailable().empty()) GTEST_SKIP() << database.unavailable();
  TempHome first_machine, second_machine;
  use_database(first_machine, database.address());
  use_database(second_machine, database.address());
  TmuxSession a({{ordyle_binary()}, first_machine.environment(), first_machine.path().string()});
  ASSERT_TRUE(open_name_list(a));  // the first station fills the new database
  ASSERT_TRUE(a.wait_for("Adding a new record"));
  type_contact(a, {"Acme Tools", "Alice", "Baker"});
  a.send_keys({"F2"});
  ASSERT_TRUE(a.wait_for("Baker, Alice: Acme Tools"));

  TmuxSession b({{ordyle_binary()}, second_machine.environment(), second_machine.path().string()});
  // Station a stays open with its list on screen, so b joins a database that is in use, and both
  // are running for the changes made across them below.
  ASSERT_TRUE(open_name_list(b));
  ASSERT_TRUE(b.wait_for("Baker, Alice: Acme Tools")) << "the other machine sees the contact";
  EXPECT_FALSE(std::filesystem::exists(second_machine.ordyle_home() / "DATA" / "CON_0001.DAT"))
      << "the data lie in the database, not in the home";

  ASSERT_TRUE(cross_changes(a, b, "Acme Farms"));
}

TEST(DatabaseStationsJourney, AHomeCopiedIntoTheDatabaseIsWhatTheStationsThereSee) {
  TestDatabase database;
  if (!database.unavailable().empty()) GTEST_SKIP() << database.unavailable();
  TempHome office;
  {
    // This home gets no ordyle.conf, so the contact is stored in the home itself, giving the copy
    // something to move.
    TmuxSession local({{ordyle_binary()}, office.environment(), office.path().string()});
    ASSERT_TRUE(open_name_list(local));
    ASSERT_TRUE(local.wait_for("Adding a new record"));
    type_contact(local, {"Delta Foods", "Bob", "Carter"});
    local.send_keys({"F2"});
    ASSERT_TRUE(local.wait_for("Carter, Bob: Delta Foods"));
    // The program is left through its menus before the copy starts, so the home is no longer in
    // use when it is read.
    local.send_keys({"F7"});
    ASSERT_TRUE(local.wait_until_gone("Contacts by Last Name"));
    local.send_keys({"Escape"});
    ASSERT_TRUE(confirm_exit(local));
  }
  // Runs the program on the office home, found through the environment, with the database given as
  // an argument; the office's own settings stay untouched.
  const auto copy = [&](const char* option) {
    std::vector<std::string> env = current_environment({"HOME", "ORDYLE_HOME", "XDG_DATA_HOME"});
    for (const std::string& entry : office.environment()) env.push_back(entry);
    return run_process({ordyle_binary(), option, database.address()}, env);
  };
  ProcessResult copied = copy("--copy-to");
  ASSERT_EQ(copied.exit_status, 0) << copied.err;
  // The escaped text is DATA\CON_0001 with a single backslash, and the count is the one contact
  // typed in above.
  EXPECT_NE(copied.out.find("DATA\\CON_0001: 1 records"), std::string::npos) << copied.out;
  // The first copy has filled the database, so the same command must now be refused as a whole
  // instead of adding the records twice.
  ProcessResult again = copy("--copy-to");
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_EQ(again.err, "ordyle: the destination already holds file sets; nothing was copied\n");

  // This home has never held the contact, so its row in the list can only come from the database.
  TempHome station;
  use_database(station, database.address());
  TmuxSession s({{ordyle_binary()}, station.environment(), station.path().string()});
  ASSERT_TRUE(open_name_list(s));
  ASSERT_TRUE(s.wait_for("Carter, Bob: Delta Foods"));
}

}  // namespace
}  // namespace e2e
