// The contact form keeps stored texts longer than their fields show: the company (40 characters
// shown in 35), the first name (20 in 15) and Mr./Ms. (12 in 8) are saved whole whether the user
// edits another field or saves at once, as an import may have filled them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/codes_procedures.h"
#include "contacts/conf_fixture.h"

namespace conf_test {
namespace {

constexpr char kCompany[] = "International Consolidated Holdings Corp";  // 40
constexpr char kFirst[] = "Maximilian-Alexander";                        // 20
constexpr char kMr[] = "Herr Doktor.";                                   // 12

class ConfLongFieldsTest : public ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    ui::register_procedures(contacts::codes_procedures());
  }
};

TEST_F(ConfLongFieldsTest, TextsLongerThanTheirFieldsAreSavedWhole) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // from the company field
    const char* last;
  };
  const Case cases[] = {
      {"saved at once", {key::kCtrlEnter}, "Smith"},
      {"the last name changed",
       {key::kEnter, key::kEnter, key::kEnter, 'J', 'o', 'n', 'e', 's', key::kCtrlEnter},
       "Jones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t pointer = add_contact({.number = 5, .last = "Smith", .company = kCompany});
    CON::FIRSTNAME = kFirst;
    CON::MR = kMr;
    CON::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    for (int k : c.keys) keys().key(k);
    run_conf(ctx::kChange);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone) << screens();
    CON::FILE.get(pointer);
    EXPECT_EQ(CON::COMPANY.clip(), kCompany);
    EXPECT_EQ(CON::FIRSTNAME.clip(), kFirst);
    EXPECT_EQ(CON::MR.clip(), kMr);
    EXPECT_EQ(CON::LASTNAME.clip(), c.last);
    CON::FILE.erase();
  }
}

}  // namespace
}  // namespace conf_test
