// Open data, as a new user meets it: contacts typed into the program, one with accented names,
// then read in the sqlite3 shell that `ordyle --sql` opens on the current file set.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"

namespace e2e {
namespace {

struct Typed {
  std::string company, first, last, amount;
  std::string row() const { return last + ", " + first + ": " + company; }
};

// Fills the open add form: company, first and last name, then Amount 1 (Alt-4 goes to the
// phone line; the amount follows the two phones and their labels), and saves.
::testing::AssertionResult add(const TmuxSession& session, const Typed& c) {
  if (auto ok = session.wait_for("Adding a new record"); !ok) return ok;
  session.type(c.company);
  session.send_keys({"Enter"});
  session.type(c.first);
  session.send_keys({"Enter", "Enter"});  // past the middle initial
  session.type(c.last);
  session.send_keys({"M-4", "Enter", "Enter", "Enter", "Enter"});
  session.type(c.amount);
  session.send_keys({"F2"});
  return session.wait_for(c.row());
}

TEST(OpenDataJourney, ContactsTypedInTheProgramAreReadBackInTheSqlShell) {
  const Typed zoe{"Café Müller", "Zoë", "Ångström", "1234.5"};
  const Typed bob{"Acme Tools", "Bob", "Baker", "-25"};
  TempHome home;
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(session.wait_for("Name List"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
    session.send_keys({"Enter"});  // past the Show menu: an empty list opens the form
    ASSERT_TRUE(add(session, zoe));
    session.send_keys({"Ins"});
    ASSERT_TRUE(add(session, bob));
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_for("Exit this Program Please"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for_exit(0));
  }

  TmuxSession shell({{ordyle_binary(), "--sql"}, home.environment(), home.path().string()});
  ASSERT_TRUE(shell.wait_for("sqlite>"));
  shell.type("SELECT firstname, lastname, company, amount1 FROM contacts ORDER BY number;");
  shell.send_keys({"Enter"});
  EXPECT_TRUE(shell.wait_for("Zoë|Ångström|Café Müller|1234.50"));
  EXPECT_TRUE(shell.wait_for("Bob|Baker|Acme Tools|-25.00"));
  // The other files of the set are there under their own names, and nothing can be changed.
  shell.type("SELECT count(*) || ' codes, ' || (SELECT count(*) FROM control) FROM codes;");
  shell.send_keys({"Enter"});
  EXPECT_TRUE(shell.wait_for("0 codes, 1"));
  shell.type("DELETE FROM rec;");
  shell.send_keys({"Enter"});
  EXPECT_TRUE(shell.wait_for("attempt to write a readonly database"));
}

}  // namespace
}  // namespace e2e
