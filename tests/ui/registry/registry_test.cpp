// The procedure registry: calls by name, the placeholder, the listing and the names not built.
#include "ui/registry/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/value/error.h"
#include "support/ui_state.h"
#include "ui/shared/not_built.h"

namespace {

// Exercises calling procedures by name through the registry. The fixture registers a table of
// three small procedures before each test and collects fatal stops as text, so a test can assert
// on a stop and carry on. Names then go through the call, lookup and listing functions, and
// results show up in the return value, the argument list or this counter. Other tests replace the
// placeholder, add tables or put an observer in front of the calls.
int plain_calls = 0;
void PLAIN() { ++plain_calls; }
void APPEND(ui::Arguments& args) { args.push_back("appended"); }
int32_t COUNT(ui::Arguments& args) { return static_cast<int32_t>(args.size()); }

// clang-format off
const ui::Procedure kTable[] = {
    {"PLAIN",  PLAIN,  "PLAIN",  "plain: counts its calls"},
    {"APPEND", APPEND, "APPEND", "append: adds an argument"},
    {"COUNT",  COUNT,  "COUNT",  "count: returns the number of arguments"},
};
// clang-format on

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::register_procedures(kTable);
    // The counter is global and outlives the fixture, so a count left by an earlier test would
    // upset the exact figures expected here.
    plain_calls = 0;
    // The handler captures the fixture and returns after noting the text, so the code that raised
    // the stop continues.
    rt::set_fatal_handler([this](const std::string& text) { stops.push_back(text); });
  }
  rt_test::ScopedUiState state_;
  std::vector<std::string> stops;
};

TEST_F(RegistryTest, CallsByNameInAnyCaseWithArgumentsAndResults) {
  ui::call_procedure("plain");
  // Trailing blanks are ignored as well as case, so both spellings reach PLAIN.
  ui::call_procedure("PLAIN  ");
  EXPECT_EQ(plain_calls, 2);
  ui::Arguments args{"one"};
  // APPEND returns nothing, which the caller sees as 0. It grows the caller's own list from one
  // argument to two, hence COUNT's 2.
  EXPECT_EQ(ui::call_procedure("Append", args), 0);
  EXPECT_EQ(args, (ui::Arguments{"one", "appended"}));
  EXPECT_EQ(ui::call_procedure("COUNT", args), 2);
  EXPECT_EQ(ui::find_procedure("count")->help, "COUNT");
}

TEST_F(RegistryTest, AnUnknownNameRunsThePlaceholderWithItsUpperCaseName) {
  rt::HeadlessScreen screen;
  screen.driver().key(rt::key::kEnter);
  ui::set_placeholder(ui::NOT_BUILT);
  EXPECT_EQ(ui::call_procedure("contu"), 0);
  EXPECT_EQ(screen.driver().keys_left(), 0u);
  const rt::CellGrid& seen = screen.driver().seen().front();
  bool found = false;
  // Searches all 25 rows, so the test does not depend on where the message is placed.
  for (int row = 1; row <= 25; ++row) {
    found = found || rt::HeadlessDriver::text_of(seen, row, 1, 80).find("CONTU is not built yet") !=
                         std::string::npos;
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(stops.empty());
}

TEST_F(RegistryTest, WithoutAPlaceholderAnUnknownNameIsAFatalStop) {
  ui::set_placeholder(ui::NOT_BUILT);
  ui::clear_procedures();  // forgets the placeholder with the tables
  // The recording handler returns, so the call still comes back, with 0.
  EXPECT_EQ(ui::call_procedure("contu"), 0);
  EXPECT_EQ(stops, (std::vector<std::string>{"CONTU is not built yet"}));
}

TEST_F(RegistryTest, UnbuiltNamesAreListedOnceSortedInUpperCase) {
  const std::vector<std::string> names{"zeta", "PLAIN", "alpha", "ZETA", "count"};
  // Of five names, PLAIN and count are registered and drop out, and zeta and ZETA merge into one.
  EXPECT_EQ(ui::unbuilt_procedures(names), (std::vector<std::string>{"ALPHA", "ZETA"}));
}

TEST_F(RegistryTest, RegisteredRowsAreListedByName) {
  static const ui::Procedure later[] = {{"BETA", PLAIN, "", "beta: registered later"}};
  // A second table adds to the first: BETA sorts in between the fixture's three rows.
  ui::register_procedures(later);
  std::vector<std::string> names;
  for (const ui::Procedure* row : ui::registered_procedures()) names.emplace_back(row->name);
  EXPECT_EQ(names, (std::vector<std::string>{"APPEND", "BETA", "COUNT", "PLAIN"}));
}

TEST_F(RegistryTest, BadRowsAreRefused) {
  // clang-format off
  static const ui::Procedure bad[] = {
      {"lower",         PLAIN, "", "a name in lower case"},
      {"THIRTEEN_CHAR", PLAIN, "", "a name too long"},
      {"UNDESCRIBED",   PLAIN, "", "  "},
  };
  // clang-format on
  ui::register_procedures(bad);
  // One stop per row shows that a refused row does not end the registration. It also guards the
  // index below.
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[2], "Procedure UNDESCRIBED has no description");
  for (const char* name : {"LOWER", "THIRTEEN_CHAR", "UNDESCRIBED"})
    EXPECT_FALSE(ui::is_built(name)) << name;
}

TEST_F(RegistryTest, AnObserverSeesCallsInsteadOfTheProcedures) {
  std::vector<std::string> seen;
  {
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      seen.push_back(name + ":" + std::to_string(args.size()));
      return 7;
    });
    ui::Arguments args{"file"};
    // The observer's 7 becomes the result and PLAIN never runs; an unknown name reaches it too,
    // instead of a fatal stop.
    EXPECT_EQ(ui::call_procedure("plain", args), 7);
    EXPECT_EQ(ui::call_procedure("NOSUCH"), 7);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"PLAIN:1", "NOSUCH:0"}));
  EXPECT_EQ(plain_calls, 0);
  ui::call_procedure("PLAIN");
  EXPECT_EQ(plain_calls, 1);
}

}  // namespace
