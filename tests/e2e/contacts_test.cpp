// A new user's first contacts in the name list: add, find, change, copy, flag and delete, then
// the same list after starting the program again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// The contact number as the form shows it: right-aligned in eight places after its label.
std::string number_line(int number) {
  std::string digits = std::to_string(number);
  return "Contact Number: " + std::string(8 - digits.size(), ' ') + digits;
}

// Adds `contact` in the open add form, which must show `number` first.
::testing::AssertionResult add_contact(const TmuxSession& session, int number,
                                       const Contact& contact) {
  if (auto ok = session.wait_for(number_line(number)); !ok) return ok;
  return e2e::add_contact(session, contact);
}

// The character in the flag column, just left of a row's text; "?" when the row is not shown.
std::string flag_of(const Screen& screen, const std::string& row_text) {
  auto at = screen.find(row_text);
  if (!at) return "?";
  return screen.cell(at->first, at->second - 1).ch;
}

TEST(ContactsJourney, AddFindChangeCopyFlagAndDeleteAreKeptForTheNextStart) {
  const Contact baker{"Acme Tools", "Alice", "Baker"};
  const Contact carter{"Delta Foods", "Bob", "Carter"};
  const Contact smith{"Zenith Ltd", "Carol", "Smith"};
  const Contact changed{"Delta Farms", "Bob", "Carter"};
  const Contact copy{"Delta Farms", "Rob", "Carter"};
  TempHome home;

  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(open_name_list(session));

    // An empty file offers the form for the first contact at once.
    ASSERT_TRUE(session.wait_for("Contact Form"));
    ASSERT_TRUE(add_contact(session, 1, baker));
    session.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(session, 2, carter));
    session.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(session, 3, smith));

    // Typing a name puts the bar on the first contact not below it: Enter, which also ends the
    // typing at once, opens that contact; the typed company replaces the old one.
    session.type("Car");
    ASSERT_TRUE(session.wait_for("LOCATE: Car"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Editing an existing record"));
    ASSERT_TRUE(session.wait_for(number_line(2)));
    session.type(changed.company);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for(changed.row()));
    {
      const Screen screen = session.screen();
      EXPECT_FALSE(screen.contains(carter.row()));
      auto found = screen.find(changed.row());
      auto next = screen.find(smith.row());
      ASSERT_TRUE(found && next) << screen.dump();
      EXPECT_EQ(next->first, found->first + 1) << screen.dump();
      EXPECT_EQ(screen.style(found->first, found->second).bg, colour::kWhite) << screen.dump();
      EXPECT_EQ(screen.style(next->first, next->second).bg, colour::kRed) << screen.dump();
    }

    // Ctrl-C copies every field into a new contact with the next number.
    session.send_keys({"C-c"});
    ASSERT_TRUE(session.wait_for("Adding a new record"));
    ASSERT_TRUE(session.wait_for(number_line(4)));
    EXPECT_TRUE(session.screen().contains("Company   :" + changed.company));
    EXPECT_TRUE(session.screen().contains("Last:" + changed.last));
    session.send_keys({"Enter"});
    session.type(copy.first);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for(copy.row()));

    // The bar stands on the copy; Up brings the changed contact back under it. Alt-M flags it.
    session.send_keys({"Up"});
    ASSERT_TRUE(session.wait_for(changed.row()));
    session.send_keys({"M-m"});
    ASSERT_TRUE(session.wait_for("►" + changed.row()));
    EXPECT_EQ(flag_of(session.screen(), copy.row()), " ") << session.screen().dump();

    // Del two rows further down shows that contact and waits for Enter.
    session.send_keys({"Down", "Down", "Del"});
    ASSERT_TRUE(session.wait_for("Press ENTER to DELETE"));
    EXPECT_TRUE(session.screen().contains("Last:" + smith.last));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone(smith.row()));
    EXPECT_TRUE(session.wait_for(copy.row()));

    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(confirm_exit(session));
  }

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(session.wait_for(baker.row()));
  ASSERT_TRUE(session.wait_for(copy.row()));
  const Screen screen = session.screen();
  EXPECT_FALSE(screen.contains(smith.last)) << screen.dump();
  EXPECT_FALSE(screen.contains(carter.company)) << screen.dump();
  EXPECT_EQ(flag_of(screen, baker.row()), " ") << screen.dump();
  EXPECT_EQ(flag_of(screen, changed.row()), "►") << screen.dump();
  EXPECT_EQ(flag_of(screen, copy.row()), " ") << screen.dump();
  auto baker_at = screen.find(baker.row());
  auto changed_at = screen.find(changed.row());
  auto copy_at = screen.find(copy.row());
  ASSERT_TRUE(baker_at && changed_at && copy_at) << screen.dump();
  EXPECT_EQ(changed_at->first, baker_at->first + 1) << screen.dump();
  EXPECT_EQ(copy_at->first, baker_at->first + 2) << screen.dump();

  // The copy kept its own number.
  session.send_keys({"End", "Enter"});
  ASSERT_TRUE(session.wait_for("Editing an existing record"));
  EXPECT_TRUE(session.wait_for(number_line(4)));
  EXPECT_TRUE(session.screen().contains("Name First:" + copy.first));
  session.send_keys({"F7"});
  ASSERT_TRUE(session.wait_until_gone("Editing an existing record"));
  EXPECT_TRUE(session.wait_for(copy.row()));
}

}  // namespace
}  // namespace e2e
