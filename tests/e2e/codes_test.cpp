// Codes, person codes and zip codes as a user keeps them: added from the Begin menu's lists, then
// found again by locating in each list after the program has been started anew on the same home.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// A row of a code list: the code in 6 columns, a blank, the description.
std::string code_row(std::string_view code, std::string_view description) {
  std::string row(code);
  row.resize(7, ' ');
  return row.append(description);
}

// A row of the zip code list: the zip code, the city in 15 columns, the state.
std::string zip_row(std::string_view zip, std::string_view city, std::string_view state) {
  std::string row(zip);
  row.append(" ").append(city);
  row.resize(5 + 1 + 15 + 1, ' ');
  return row.append(state);
}

class CodesJourney : public ::testing::Test {
 protected:
  std::unique_ptr<TmuxSession> start_program() {
    return std::make_unique<TmuxSession>(
        SessionOptions{{ordyle_binary()}, home_.environment(), home_.path().string()});
  }

  // From the main menu, the Begin menu's item that starts with `letter`.
  static void open_from_begin(const TmuxSession& session, std::string_view letter) {
    session.type("B");
    ASSERT_TRUE(session.wait_for("Code Categories"));
    session.type(letter);
  }

  // Fills the open code form and saves it; the list then shows the new row.
  static void fill_code_form(const TmuxSession& session, std::string_view code,
                             std::string_view description) {
    ASSERT_TRUE(session.wait_for("Adding a new record"));
    session.type(code);
    session.send_keys({"Enter"});
    session.type(description);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for(code_row(code, description)));
    ASSERT_TRUE(session.wait_until_gone("Adding a new record"));
  }

  static void fill_zip_form(const TmuxSession& session, std::string_view zip, std::string_view city,
                            std::string_view state, std::string_view country) {
    ASSERT_TRUE(session.wait_for("Adding a new record"));
    ASSERT_TRUE(session.wait_for("Country :"));
    for (std::string_view value : {zip, city, state}) {
      session.type(value);
      session.send_keys({"Enter"});
    }
    session.type(country);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_until_gone("Country :"));
  }

  // Esc out of a list (its locate line is `locate`) and the Begin menu, back to the main menu.
  static void back_to_main_menu(const TmuxSession& session, std::string_view locate) {
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone(locate));
    ASSERT_TRUE(session.wait_for("Code Categories"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Code Categories"));
  }

  static void leave_program(const TmuxSession& session) {
    session.send_keys({"Escape"});
    EXPECT_TRUE(confirm_exit(session));
  }

  // Types `text` into the list's locate line and opens the row it finds with Enter: the form
  // shows that row's record, which proves where the bar went.
  static void locate_and_open(const TmuxSession& session, std::string_view text) {
    session.type(text);
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Editing an existing record"));
  }

  TempHome home_;
};

TEST_F(CodesJourney, CodesPersonCodesAndZipCodesAddedFromBeginAreFoundAgainAfterARestart) {
  {
    auto session = start_program();
    ASSERT_TRUE(session->wait_for("File: Sample"));

    // Category 1 starts empty, so its list opens straight on a new code; Ins adds the next.
    ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "1"));
    ASSERT_TRUE(session->wait_for("Locate:"));
    ASSERT_NO_FATAL_FAILURE(fill_code_form(*session, "RED", "Red customers"));
    session->send_keys({"Ins"});
    ASSERT_NO_FATAL_FAILURE(fill_code_form(*session, "BLUE", "Blue customers"));
    const Screen category = session->screen();
    const auto blue = category.find(code_row("BLUE", "Blue customers"));
    const auto red = category.find(code_row("RED", "Red customers"));
    ASSERT_TRUE(blue && red) << category.dump();
    EXPECT_EQ(red->first, blue->first + 1) << "codes are listed in code order\n" << category.dump();
    ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "Locate:"));

    ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "N"));
    ASSERT_TRUE(session->wait_for("People"));
    ASSERT_NO_FATAL_FAILURE(fill_code_form(*session, "JSM", "Jane Smith"));
    EXPECT_FALSE(session->screen().contains(code_row("RED", "Red customers")))
        << "a category code among the people";
    ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "Locate:"));

    ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "Z"));
    ASSERT_NO_FATAL_FAILURE(fill_zip_form(*session, "10115", "Berlin", "be", "Germany"));
    ASSERT_TRUE(session->wait_for(zip_row("10115", "Berlin", "BE")));
    session->send_keys({"Ins"});
    ASSERT_NO_FATAL_FAILURE(fill_zip_form(*session, "75001", "Paris", "FR", "France"));
    ASSERT_TRUE(session->wait_for(zip_row("75001", "Paris", "FR")));
    ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "LOCATE:"));

    ASSERT_NO_FATAL_FAILURE(leave_program(*session));
  }

  auto session = start_program();
  ASSERT_TRUE(session->wait_for("File: Sample"));

  // The bar starts on BLUE, the first code; locating RED puts the bar on RED, the row below, and
  // the form opened there is RED's.
  ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "1"));
  ASSERT_TRUE(session->wait_for(code_row("RED", "Red customers")));
  ASSERT_TRUE(session->wait_for(code_row("BLUE", "Blue customers")));
  const auto first_row = session->screen().find(code_row("BLUE", "Blue customers"));
  ASSERT_TRUE(first_row);
  EXPECT_FALSE(session->screen().contains(code_row("JSM", "Jane Smith")))
      << "a person code in category 1";
  ASSERT_NO_FATAL_FAILURE(locate_and_open(*session, "RED"));
  EXPECT_TRUE(session->wait_for("♦" + code_row("RED", "Red customers")));
  session->send_keys({"Escape"});
  ASSERT_TRUE(session->wait_until_gone("Editing an existing record"));
  ASSERT_TRUE(session->wait_for("Grey +/-/*"));
  {
    const Screen list = session->screen();
    const auto red = list.find(code_row("RED", "Red customers"));
    ASSERT_TRUE(red) << list.dump();
    EXPECT_EQ(red->first, first_row->first + 1) << list.dump();
    EXPECT_EQ(list.find(code_row("BLUE", "Blue customers")), first_row) << list.dump();
    // The bar is blue on white over the table's white on blue.
    EXPECT_EQ(list.style(red->first, red->second).bg, colour::kWhite) << list.dump();
    EXPECT_EQ(list.style(first_row->first, first_row->second).bg, colour::kBlue) << list.dump();
  }
  ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "Locate:"));

  ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "N"));
  ASSERT_TRUE(session->wait_for("People"));
  EXPECT_TRUE(session->wait_for(code_row("JSM", "Jane Smith")));
  EXPECT_FALSE(session->screen().contains(code_row("RED", "Red customers")))
      << "a category code among the people";
  ASSERT_NO_FATAL_FAILURE(locate_and_open(*session, "JSM"));
  EXPECT_TRUE(session->wait_for("♦" + code_row("JSM", "Jane Smith")));
  session->send_keys({"Escape"});
  ASSERT_TRUE(session->wait_until_gone("Editing an existing record"));
  ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "Locate:"));

  // The list shows no country: the form opened on the located zip code shows all it keeps.
  ASSERT_NO_FATAL_FAILURE(open_from_begin(*session, "Z"));
  ASSERT_TRUE(session->wait_for(zip_row("10115", "Berlin", "BE")));
  ASSERT_TRUE(session->wait_for(zip_row("75001", "Paris", "FR")));
  ASSERT_NO_FATAL_FAILURE(locate_and_open(*session, "75001"));
  EXPECT_TRUE(session->wait_for("Zip     :75001"));
  EXPECT_TRUE(session->wait_for("City    :Paris"));
  EXPECT_TRUE(session->wait_for("State   :FR"));
  EXPECT_TRUE(session->wait_for("Country :France"));
  session->send_keys({"Escape"});
  ASSERT_TRUE(session->wait_until_gone("Country :"));
  ASSERT_NO_FATAL_FAILURE(locate_and_open(*session, "10115"));
  EXPECT_TRUE(session->wait_for("City    :Berlin"));
  EXPECT_TRUE(session->wait_for("Country :Germany"));
  session->send_keys({"Escape"});
  ASSERT_TRUE(session->wait_until_gone("Country :"));
  ASSERT_NO_FATAL_FAILURE(back_to_main_menu(*session, "LOCATE:"));

  ASSERT_NO_FATAL_FAILURE(leave_program(*session));
}

}  // namespace
}  // namespace e2e
