// A new user's first filter: contacts with a category code, a filter on that code, the Filtered
// name list showing only those contacts, flagging them with "Flag Contacts", deleting the flagged
// ones, and after starting again exactly the others kept.
#include <gtest/gtest.h>

#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// From the main menu (the bar on "Name List") into "Flagging..." of the Processor menu.
::testing::AssertionResult open_flagging(const TmuxSession& session) {
  if (auto ok = open_processor(session); !ok) return ok;
  session.type("F");
  return session.wait_for("2 Flag Contacts");
}

TEST(FiltersJourney, AFilterOnACodeFlagsItsContactsAndDeletingTheFlaggedKeepsTheOthers) {
  const Contact baker{"Acme Tools", "Alice", "Baker", "VIP"};
  const Contact carter{"Delta Foods", "Bob", "Carter", ""};
  const Contact smith{"Zenith Ltd", "Carol", "Smith", "VIP"};
  TempHome home;
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(session.wait_for("Contact Form"));

    // The first contact's code is new: the code list offers its form, then the code is chosen.
    session.type(baker.company);
    session.send_keys({"Enter"});
    session.type(baker.first);
    session.send_keys({"Enter", "Enter"});
    session.type(baker.last);
    session.send_keys({"M-6"});
    session.type(baker.code);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for("Adding a new record")) << session.screen().dump();
    ASSERT_TRUE(session.wait_for("Code")) << session.screen().dump();
    session.type("VIP");
    session.send_keys({"Enter"});
    session.type("Very important");
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_until_gone("Description: what the code stands for"))
        << session.screen().dump();
    ASSERT_TRUE(session.wait_for("VIP    Very important")) << session.screen().dump();
    session.send_keys({"Enter"});  // chosen: the contact is saved
    ASSERT_TRUE(session.wait_until_gone("Locate:")) << session.screen().dump();
    ASSERT_TRUE(session.wait_for(baker.row())) << session.screen().dump();
    for (const Contact* c : {&carter, &smith}) {
      session.send_keys({"Ins"});
      ASSERT_TRUE(add_contact(session, *c)) << session.screen().dump();
    }

    // Ctrl-F, "Edit/Select Filters": the empty filter list offers the filter form at once.
    session.send_keys({"C-f"});
    ASSERT_TRUE(session.wait_for("Edit/Select Filters"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Selection Criteria Options")) << session.screen().dump();
    session.type("VIPS");
    session.send_keys({"Enter"});
    session.type("Important people");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Zip Code - First")) << session.screen().dump();
    EXPECT_TRUE(session.wait_for("Flagged: All lets any contact through"))
        << session.screen().dump();
    session.send_keys({"Enter"});  // Flagged: All
    session.type("vip");
    session.send_keys({"Enter", "F2"});
    ASSERT_TRUE(session.wait_until_gone("Zip Code - First")) << session.screen().dump();
    ASSERT_TRUE(session.wait_for("VIPS   Important people")) << session.screen().dump();
    session.send_keys({"Enter"});  // the current filter
    ASSERT_TRUE(session.wait_until_gone("Selection Criteria Options")) << session.screen().dump();
    session.send_keys({"Escape"});  // the filter menu closes: the list names the filter
    ASSERT_TRUE(session.wait_until_gone("Edit/Select Filters")) << session.screen().dump();
    ASSERT_TRUE(session.wait_for("(  Important people   )")) << session.screen().dump();

    // Show "Filtered": only the contacts with the code.
    session.send_keys({"Escape"});  // from the table to the Show menu
    ASSERT_TRUE(session.wait_for("Show: All lists every contact")) << session.screen().dump();
    session.type("F");
    ASSERT_TRUE(session.wait_until_gone(carter.row())) << session.screen().dump();
    EXPECT_TRUE(session.screen().contains(baker.row())) << session.screen().dump();
    EXPECT_TRUE(session.screen().contains(smith.row())) << session.screen().dump();

    // Flag Contacts: two marked; then Delete of the flagging menu, two yeses, two deleted.
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();
    ASSERT_TRUE(open_flagging(session)) << session.screen().dump();
    session.type("2");
    ASSERT_TRUE(session.wait_for("Marked")) << session.screen().dump();
    EXPECT_TRUE(session.screen().contains("       2")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Marked")) << session.screen().dump();
    session.type("5");
    ASSERT_TRUE(session.wait_for("Deleted Flagged Contacts?")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Proceed With Deletions?")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Halt")) << session.screen().dump();
    EXPECT_TRUE(session.screen().contains("       2")) << session.screen().dump();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Halt")) << session.screen().dump();
    session.send_keys({"Escape", "Escape", "Escape"});  // the flagging, Processor and main menus
    ASSERT_TRUE(confirm_exit(session));
  }

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(session.wait_for(carter.row())) << session.screen().dump();
  const Screen screen = session.screen();
  EXPECT_FALSE(screen.contains(baker.last)) << screen.dump();
  EXPECT_FALSE(screen.contains(smith.last)) << screen.dump();
}

}  // namespace
}  // namespace e2e
