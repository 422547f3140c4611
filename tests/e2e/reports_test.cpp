// A new user's reports: three contacts and an item of one of them, the name listing and the
// schedules of the contacts tagged in the Name List printed to disk files from the list's menus,
// the schedule by date from the Scheduler menu, and the files read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// The Destination window answered "Disk" with `name` and the first printer slot; the window is
// left once the copy is written.
::testing::AssertionResult to_disk(const TmuxSession& session, const std::string& name) {
  if (auto ok = session.wait_for("Destination"); !ok) return ok;
  session.type("D");
  if (auto ok = session.wait_for("File Name"); !ok) return ok;
  session.type(name);
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("File will be created"); !ok) return ok;
  session.send_keys({"Enter", "Enter"});  // printer slot A, Press ENTER to Continue
  if (auto ok = session.wait_until_gone("File Name"); !ok) return ok;
  if (auto ok = session.wait_for("Destination"); !ok) return ok;
  session.send_keys({"Escape"});
  return session.wait_until_gone("Destination");
}

TEST(ReportsJourney, ListingAndSchedulesOfTaggedContactsArePrintedToDisk) {
  const Contact baker{"Acme Tools", "Alice", "Baker"};
  const Contact carter{"Delta Foods", "Bob", "Carter"};
  const Contact smith{"Zenith Ltd", "Carol", "Smith"};
  TempHome home;
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  for (const Contact* c : {&baker, &carter, &smith}) {
    if (c != &baker) session.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(session, *c)) << session.screen().dump();
  }

  // An item in Smith's schedule, dated today.
  session.send_keys({"C-a"});
  ASSERT_TRUE(session.wait_for("Action Menu")) << session.screen().dump();
  session.send_keys({"Enter"});  // Schedule
  ASSERT_TRUE(session.wait_for("Copy History Mark")) << session.screen().dump();
  session.send_keys({"Enter"});  // an empty schedule: the form of a new item
  ASSERT_TRUE(session.wait_for("F2=save")) << session.screen().dump();
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("Type  :")) << session.screen().dump();
  session.send_keys({"Enter"});  // "-": an open item
  ASSERT_TRUE(session.wait_until_gone("F2=save")) << session.screen().dump();
  session.send_keys({"F7"});
  ASSERT_TRUE(session.wait_until_gone("Contact Schedule")) << session.screen().dump();
  ASSERT_TRUE(session.wait_for("Action Menu")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Action Menu")) << session.screen().dump();

  // The name listing of the contacts tagged (all three) through the filter menu.
  session.send_keys({"M-t", "C-f"});
  ASSERT_TRUE(session.wait_for("Print...")) << session.screen().dump();
  session.type("P");
  ASSERT_TRUE(session.wait_for("Organization")) << session.screen().dump();
  session.type("L");
  ASSERT_TRUE(to_disk(session, "names.txt")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Organization")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Print...")) << session.screen().dump();

  // The schedules of the tagged contacts, from the contact action menu.
  session.send_keys({"M-t", "C-a"});
  ASSERT_TRUE(session.wait_for("Action Menu")) << session.screen().dump();
  session.type("P");
  ASSERT_TRUE(to_disk(session, "tagged.txt")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Action Menu")) << session.screen().dump();
  session.send_keys({"F7"});
  ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();

  // The schedule by date, from the Scheduler menu.
  session.type("S");
  ASSERT_TRUE(session.wait_for("Other Date")) << session.screen().dump();
  session.type("D");
  ASSERT_TRUE(session.wait_for("Print History?")) << session.screen().dump();
  session.type("N");
  ASSERT_TRUE(session.wait_for("Print Marked Activities Only?")) << session.screen().dump();
  session.type("N");
  ASSERT_TRUE(to_disk(session, "bydate.txt")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Other Date")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(confirm_exit(session));

  const std::filesystem::path dir = home.ordyle_home();
  const std::string names = file_text(dir / "NAMES.TXT");
  for (const char* row : {"Baker, Alice: Acme Tools", "Carter, Bob: Delta Foods",
                          "Smith, Carol: Zenith Ltd", "Number of Records     3"})
    EXPECT_NE(names.find(row), std::string::npos) << row << "\n" << names;
  const std::string tagged = file_text(dir / "TAGGED.TXT");
  size_t pages = 0;
  for (size_t at = tagged.find("SCHEDULE REPORT"); at != std::string::npos;
       at = tagged.find("SCHEDULE REPORT", at + 1))
    ++pages;
  EXPECT_EQ(pages, 3u) << "a page for each tagged contact\n" << tagged;
  EXPECT_NE(tagged.find("Carol Smith: Zenith Ltd"), std::string::npos) << tagged;
  EXPECT_NE(tagged.find("12/22/26"), std::string::npos) << "Smith's item\n" << tagged;
  const std::string by_date = file_text(dir / "BYDATE.TXT");
  EXPECT_NE(by_date.find("Smith, Carol: Zenith Ltd"), std::string::npos) << by_date;
  EXPECT_NE(by_date.find("Total items: 1"), std::string::npos) << by_date;
  EXPECT_NE(by_date.find("Total all items: 1"), std::string::npos) << by_date;
}

}  // namespace
}  // namespace e2e
