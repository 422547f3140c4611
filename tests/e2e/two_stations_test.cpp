// Two stations on one home, each a program in its own terminal: adds at the same moment both
// saved, hot keys on a row whose contact the other station deleted, and a change saved over the
// other station's change that keeps the typing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

TEST(TwoStationsJourney, SimultaneousAddsAndCrossedChangesLoseNothing) {
  TempHome home;
  const SessionOptions options{{ordyle_binary()}, home.environment(), home.path().string()};
  TmuxSession a(options);
  ASSERT_TRUE(open_name_list(a));  // the first start fills the new home before the second
  ASSERT_TRUE(a.wait_for("Adding a new record"));
  type_contact(a, {"Acme Tools", "Alice", "Baker"});
  a.send_keys({"F2"});
  ASSERT_TRUE(a.wait_for("Baker, Alice: Acme Tools"));
  a.send_keys({"Ins"});
  ASSERT_TRUE(a.wait_for("Adding a new record"));
  type_contact(a, {"Delta Foods", "Bob", "Carter"});
  a.send_keys({"F2"});
  ASSERT_TRUE(a.wait_for("Carter, Bob: Delta Foods"));

  TmuxSession b(options);
  ASSERT_TRUE(open_name_list(b));
  ASSERT_TRUE(b.wait_for("Carter, Bob: Delta Foods"));

  // Both add a contact at once: both forms show number 3; the second save takes number 4.
  a.send_keys({"Ins"});
  b.send_keys({"Ins"});
  ASSERT_TRUE(a.wait_for("Contact Number:        3"));
  ASSERT_TRUE(b.wait_for("Contact Number:        3"));
  type_contact(a, {"Eagle Mills", "Dora", "Dunn"});
  type_contact(b, {"Fir Trading", "Ed", "Evans"});
  a.send_keys({"F2"});
  ASSERT_TRUE(a.wait_for("Dunn, Dora: Eagle Mills"));
  b.send_keys({"F2"});
  ASSERT_TRUE(b.wait_for("Number taken: saved as 4"));
  EXPECT_TRUE(b.screen().contains("Contact Number:        4")) << b.screen().dump();
  b.send_keys({"Enter"});  // the next key ends the form
  ASSERT_TRUE(b.wait_for("Evans, Ed: Fir Trading"));
  ASSERT_TRUE(b.wait_for("Dunn, Dora: Eagle Mills"));

  // Both change Baker at once; both changes are kept.
  ASSERT_TRUE(cross_changes(a, b, "Acme Farms"));

  // A program started afresh finds every contact as the two stations left them.
  a.send_keys({"F7"});
  ASSERT_TRUE(a.wait_until_gone("Contacts by Last Name"));
  a.send_keys({"Escape"});
  ASSERT_TRUE(confirm_exit(a));
  TmuxSession again(options);
  ASSERT_TRUE(open_name_list(again));
  ASSERT_TRUE(again.wait_for("Baker, Alicia: Acme Farms"));
  EXPECT_TRUE(again.wait_for("Dunn, Dora: Eagle Mills"));
  EXPECT_TRUE(again.wait_for("Carter, Bob: Delta Foods"));
  EXPECT_TRUE(again.wait_for("Evans, Ed: Fir Trading"));
}

// A hot key on a row whose contact the other station deleted says so, shows the page without
// the row and does nothing else: no other contact flagged, no menu opened.
TEST(TwoStationsJourney, HotKeysOnARowTheOtherStationDeletedOnlySaySo) {
  TempHome home;
  const SessionOptions options{{ordyle_binary()}, home.environment(), home.path().string()};
  const Contact baker{"Acme Tools", "Alice", "Baker"};
  const Contact carter{"Delta Foods", "Bob", "Carter"};
  const Contact dunn{"Eagle Mills", "Dora", "Dunn"};
  const Contact evans{"Fir Trading", "Ed", "Evans"};
  TmuxSession a(options);
  ASSERT_TRUE(open_name_list(a));
  for (const Contact* c : {&baker, &carter, &dunn, &evans}) {
    if (c != &baker) a.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(a, *c));
  }
  TmuxSession b(options);
  ASSERT_TRUE(open_name_list(b));
  ASSERT_TRUE(b.wait_for(evans.row()));

  // Alt-M arrives as Ctrl-M (the terminal sends Ctrl-M as Enter); Ctrl-A and Ctrl-F as
  // themselves. Each time the contact under A's bar, the first row, is the one B deletes.
  const struct {
    const char* key;
    const Contact& gone;
    const Contact& next;
  } cases[] = {{"M-m", baker, carter}, {"C-a", carter, dunn}, {"C-f", dunn, evans}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    a.send_keys({"Home"});
    ASSERT_TRUE(a.wait_for(c.gone.row()));
    b.send_keys({"Home", "Del"});
    ASSERT_TRUE(b.wait_for("Press ENTER to DELETE"));
    ASSERT_TRUE(b.screen().contains("Last:" + c.gone.last)) << b.screen().dump();
    b.send_keys({"Enter"});
    ASSERT_TRUE(b.wait_until_gone(c.gone.row()));
    ASSERT_TRUE(b.wait_for(c.next.row()));

    a.send_keys({c.key});
    ASSERT_TRUE(a.wait_for("Record deleted by another station"));
    a.send_keys({"Escape"});
    ASSERT_TRUE(a.wait_until_gone("Record deleted by another station"));
    ASSERT_TRUE(a.wait_until_gone(c.gone.row()));
    const Screen screen = a.screen();
    EXPECT_TRUE(screen.contains("Contacts by Last Name")) << screen.dump();
    EXPECT_TRUE(screen.contains(" " + c.next.row())) << "nothing flagged\n" << screen.dump();
    EXPECT_TRUE(screen.contains(" " + evans.row())) << "nothing flagged\n" << screen.dump();
  }

  // The one contact left was never flagged, as a fresh start shows.
  TmuxSession again(options);
  ASSERT_TRUE(open_name_list(again));
  ASSERT_TRUE(again.wait_for(" " + evans.row()));
  EXPECT_FALSE(again.screen().contains(baker.last)) << again.screen().dump();
}

}  // namespace
}  // namespace e2e
