// The code look-up of the forms: blank at once, a known code returned, otherwise the list of
// the requested type and category to choose from; the code buffer, the code context and the
// request code as they were afterwards.
#include "contacts/codlup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes_fixture.h"

namespace codes_test {
namespace {

// The list's table rows (window at display row 1, column 1): rows 7 to 18, code at column 5.
constexpr int kFirstRow = 7, kRows = 12, kCodeCol = 5;

class CodlupTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    add_code("C", "C3", "RED");
    add_code("C", "C3", "ROSE");
    add_code("C", "C4", "RAVEN");
    add_code("C", "C4", "BLUE");
    add_code("P", "", "RUTH");
    kept_pointer = add_code("A", "", "CALL", "the caller's code");
    contacts::set_code_context("A", "");
    ctx::REQUEST = ctx::kChange;  // the calling form's request
  }
  std::vector<std::string> codes_seen(int n) { return seen_rows(n, kFirstRow, kRows, kCodeCol, 6); }
  // What every look-up leaves as it found it.
  void expect_restored() {
    EXPECT_EQ(COD::FILE.pointer(), kept_pointer);
    EXPECT_EQ(COD::CODE.clip(), "CALL");
    EXPECT_EQ(COD::DESCRIPTION.clip(), "the caller's code");
    EXPECT_EQ(CODE_TYPE.clip(), "A");
    EXPECT_EQ(CODE_CATEGORY.clip(), "");
    EXPECT_EQ(ctx::REQUEST, ctx::kChange);
  }
  uint32_t kept_pointer = 0;
};

TEST_F(CodlupTest, BlankAndKnownCodesAreReturnedWithoutTheList) {
  struct Case {
    const char* typed;
    const char* type;
    const char* category;
    std::string result;
  } cases[] = {
      {"", "C", "C3", "      "},    {"   ", "C", "C3", "      "},
      {"RED", "C", "C3", "RED   "}, {"rose", "C", "C3", "ROSE  "},  // as stored
      {"RUTH", "P", "", "RUTH  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    begin_case();
    EXPECT_EQ(CODLUP(c.typed, c.type, c.category), c.result);
    EXPECT_EQ(reads(), 0u) << "no list opened";
    expect_restored();
  }
}

TEST_F(CodlupTest, AnUnknownCodeOpensTheListOfItsCategoryAtTheTypedValue) {
  // RAVEN is a code of category 4: the list of category 3 opens on the first of its codes not
  // less than "RAV", and Enter chooses it.
  keys().key(key::kEnter);
  begin_case();
  EXPECT_EQ(CODLUP("RAV", "C", "C3"), "RED   ");
  ASSERT_EQ(reads(), 1u);
  EXPECT_EQ(codes_seen(0), (std::vector<std::string>{"RED", "ROSE"})) << screens();
  expect_restored();

  keys().keys({key::kDown, key::kEnter});
  begin_case();
  EXPECT_EQ(CODLUP("A", "C", "C4"), "RAVEN ");
  EXPECT_EQ(codes_seen(0), (std::vector<std::string>{"BLUE", "RAVEN"}));
  expect_restored();
}

TEST_F(CodlupTest, LeavingTheListGivesBlank) {
  for (int leave : {key::kEsc, key::kCtrlEsc}) {
    keys().key(leave);
    begin_case();
    EXPECT_EQ(CODLUP("ZZZ", "C", "C3"), "      ");
    EXPECT_EQ(reads(), 1u);
    expect_restored();
  }
}

TEST_F(CodlupTest, WithoutACurrentCodeTheBufferComesBackAsItWas) {
  COD::FILE.clear();
  COD::FILE.clear_pointer();
  COD::CODE = "TYPED";
  keys().key(key::kEsc);
  EXPECT_EQ(CODLUP("NONE", "P", ""), "      ");
  EXPECT_EQ(COD::FILE.pointer(), 0u);
  EXPECT_EQ(COD::CODE.clip(), "TYPED");
}

}  // namespace
}  // namespace codes_test
