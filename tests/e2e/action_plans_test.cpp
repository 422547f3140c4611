// A new user's first action plan: two steps made in the plan's step list, the plan applied to a
// contact, its items in the contact's schedule on the dates counted from today, and Repeat Items
// run twice over one period, adding nothing the second time.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

class ActionPlanJourney : public ::testing::Test {
 protected:
  // Enter in an empty code field opens the code list titled `title`; still empty, it opens on a
  // new code: `code` is added there and chosen.
  void add_and_choose_code(std::string_view title, std::string_view code,
                           std::string_view description) {
    session_.send_keys({"Enter"});
    ASSERT_TRUE(session_.wait_for("Locate:"));
    ASSERT_TRUE(session_.wait_for(title));
    session_.type(code);
    session_.send_keys({"Enter"});
    session_.type(description);
    session_.send_keys({"F2"});
    ASSERT_TRUE(session_.wait_until_gone("Adding a new record"));
    std::string row(code);
    row.resize(7, ' ');  // the code in 6 columns, a blank, the description
    row.append(description);
    ASSERT_TRUE(session_.wait_for(row));
    session_.send_keys({"Enter"});
    ASSERT_TRUE(session_.wait_until_gone(row));
  }

  // Repeat Items over the period the prompt offers (today to a month later).
  void repeat_items(std::string_view message) {
    session_.type("R");
    ASSERT_TRUE(session_.wait_for("Periodic Activities"));
    session_.send_keys({"F2"});
    ASSERT_TRUE(session_.wait_for(message));
    session_.send_keys({"Enter"});
    ASSERT_TRUE(session_.wait_until_gone(message));
  }

  TempHome home_;
  TmuxSession session_{{{ordyle_binary()}, home_.environment(), home_.path().string()}};
};

TEST_F(ActionPlanJourney, APlansStepsBecomeTheContactsItemsAndRepeatItemsAddsOnce) {
  ASSERT_TRUE(session_.wait_for("File: Sample"));

  // The first contact.
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("Contacts by Last Name"));
  session_.send_keys({"Enter"});
  const Contact baker{"Acme Tools", "Alice", "Baker"};
  ASSERT_TRUE(add_contact(session_, baker));
  session_.send_keys({"Escape", "Escape"});  // to the Show menu, out of the list
  ASSERT_TRUE(session_.wait_until_gone("Contacts by Last Name"));

  // The plan: a code in Edit Action Plans; opening it again and saving leads to its steps.
  session_.type("S");
  ASSERT_TRUE(session_.wait_for("Edit Action Plans"));
  session_.type("E");
  ASSERT_TRUE(session_.wait_for("Adding a new record"));
  session_.type("FOLLOW");
  session_.send_keys({"Enter"});
  session_.type("Follow up");
  session_.send_keys({"F2"});
  ASSERT_TRUE(session_.wait_for("FOLLOW Follow up"));
  ASSERT_TRUE(session_.wait_until_gone("Adding a new record"));
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("Editing an existing record"));
  session_.send_keys({"F2"});
  ASSERT_TRUE(session_.wait_for("Action Plan - Follow up"));

  // The first step (the list is empty, so the form is open): open, in 2 days, deadline in 9; the
  // empty task and person open their lists, where the first codes are made and chosen.
  ASSERT_TRUE(session_.wait_for("Adding a new record"));
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("Type  :"));
  session_.send_keys({"Enter"});  // "-": an open item
  ASSERT_TRUE(session_.wait_until_gone("Type  :"));
  session_.type("2");
  session_.send_keys({"Enter"});
  session_.type("9");
  session_.send_keys({"Enter"});
  ASSERT_NO_FATAL_FAILURE(add_and_choose_code("Action", "CALL", "Phone call"));
  ASSERT_NO_FATAL_FAILURE(add_and_choose_code("People", "JSM", "Jane Smith"));
  session_.send_keys({"Enter"});  // no document
  session_.type("Call about the offer");
  session_.send_keys({"F2"});
  ASSERT_TRUE(session_.wait_for("Call about the offer"));
  ASSERT_TRUE(session_.wait_until_gone("Adding a new record"));
  EXPECT_TRUE(session_.screen().contains(
      "   2       9          CALL   JSM               Call about the offer"))
      << session_.screen().dump();

  // The second step, a monthly template on the start date itself.
  session_.send_keys({"Ins"});
  ASSERT_TRUE(session_.wait_for("Adding a new record"));
  session_.type("M");
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("Type  :"));
  session_.send_keys({"Enter"});  // on Monthly, the letter typed
  ASSERT_TRUE(session_.wait_until_gone("Type  :"));
  session_.type("0");
  session_.send_keys({"Enter", "Enter"});
  session_.type("CALL");
  session_.send_keys({"Enter"});
  session_.type("JSM");
  session_.send_keys({"Enter", "Enter"});
  session_.type("Monthly report");
  session_.send_keys({"F2"});
  ASSERT_TRUE(session_.wait_for("Monthly report"));
  ASSERT_TRUE(session_.wait_until_gone("Adding a new record"));
  session_.send_keys({"Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Action Plan - Follow up"));
  session_.send_keys({"Escape"});
  ASSERT_TRUE(session_.wait_until_gone("FOLLOW Follow up"));

  // Apply Action Plan, no batch: the contact, the plan, and the start date kept (today).
  session_.type("A");
  ASSERT_TRUE(session_.wait_for("Batch Process Action Plans?"));
  session_.type("N");
  ASSERT_TRUE(session_.wait_for(baker.last));
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("FOLLOW Follow up"));
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for("Change Start Date: " + date_from_today(0) + "?"));
  session_.type("N");
  ASSERT_TRUE(session_.wait_until_gone("Change Start Date"));
  session_.send_keys({"Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Edit Action Plans"));

  // The contact's schedule: the two items on the dates counted from today.
  session_.type("N");
  ASSERT_TRUE(session_.wait_for("Contacts by Last Name"));
  session_.send_keys({"Enter"});
  ASSERT_TRUE(session_.wait_for(baker.row()));
  session_.send_keys({"C-a"});
  ASSERT_TRUE(session_.wait_for("Action Menu"));
  session_.type("S");
  ASSERT_TRUE(session_.wait_for("Contact Schedule"));
  session_.send_keys({"Enter"});  // Show: All
  ASSERT_TRUE(session_.wait_for("Monthly report"));
  // Each row from its date: deadline, time and its code, task, person, document, comment.
  const std::string no_time(9, ' '), no_document(10, ' ');
  const Screen schedule = session_.screen();
  EXPECT_TRUE(schedule.contains(date_from_today(2) + " " + date_from_today(9) + no_time +
                                "CALL   JSM    " + no_document + " Call about the offer"))
      << schedule.dump();
  EXPECT_TRUE(schedule.contains(date_from_today(0) + "         " + no_time + "CALL   JSM    " +
                                no_document + " Monthly report"))
      << schedule.dump();
  session_.send_keys({"Escape", "Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Contact Schedule"));
  session_.send_keys({"Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Action Menu"));
  session_.send_keys({"Escape", "Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Contacts by Last Name"));

  // The monthly item falls on today and a month later; the second run over the same period
  // starts after the last date added.
  session_.type("S");
  ASSERT_TRUE(session_.wait_for("Repeat Items"));
  ASSERT_NO_FATAL_FAILURE(repeat_items("2 Schedule Items Have Been Added."));
  ASSERT_NO_FATAL_FAILURE(repeat_items("0 Schedule Items Have Been Added."));
  session_.send_keys({"Escape"});
  ASSERT_TRUE(session_.wait_until_gone("Repeat Items"));
  session_.send_keys({"Escape"});
  EXPECT_TRUE(confirm_exit(session_));
}

}  // namespace
}  // namespace e2e
