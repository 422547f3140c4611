// Typing in the zip code form as a user does: a city imported longer than the 15 characters its
// field shows survives saving the form and is edited scrolled; typing over a field replaces it;
// a character the code page lacks is refused by name.
#include "contacts/zipf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes_fixture.h"
#include "platform/screen/field_loop.h"
#include "ui/shared/vpm_idle.h"

namespace codes_test {
namespace {

constexpr char kLongCity[] = "Saint-Jean-sur-Richelieu";  // 24 of the city's 25 characters

class ZipfTypingTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    add_zip("12207", kLongCity, "QC", "Canada");
  }

  // Changes the zip code with `keys` typed from its first data field (the zip code).
  void change(const std::vector<int>& keys_typed) {
    ZIP::FILE.clear();
    ZIP::ZIP = "12207";
    ZIP::FILE.get(ZIP::KZIP);
    for (int k : keys_typed) keys().key(k);
    begin_case();
    ctx::REQUEST = ctx::kChange;
    ZIPF();
  }
};

std::vector<int> typed(const std::string& text) { return {text.begin(), text.end()}; }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ZipfTypingTest, ACityLongerThanItsFieldIsSavedWholeAndEditedScrolled) {
  const std::vector<int> enter = {key::kEnter}, save = {key::kCtrlEnter}, end = {key::kEnd};
  struct Case {
    const char* what;
    std::vector<int> keys;
    const char* record;
  };
  const Case cases[] = {
      {"a new zip code, saved at once", typed("12208") + save,
       "12208|Saint-Jean-sur-Richelieu|QC|Canada"},
      {"the state changed", enter + enter + typed("ON") + save,
       "12207|Saint-Jean-sur-Richelieu|ON|Canada"},
      {"passed with Enter to the end", enter + enter + enter + enter,
       "12207|Saint-Jean-sur-Richelieu|QC|Canada"},
      {"the end of the city edited",
       enter + end + std::vector<int>(9, key::kBackspace) + typed("Iberville") + save,
       "12207|Saint-Jean-sur-Iberville|QC|Canada"},
      {"the city typed over", enter + typed("Troy") + save, "12207|Troy|QC|Canada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    change(c.keys);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone) << screens();
    EXPECT_EQ(zips(), std::vector<std::string>{c.record});
    ZIP::FILE.clear();
    erase_all(ZIP::FILE);
    add_zip("12207", kLongCity, "QC", "Canada");
  }
  // The field shows the start of the city and, once the cursor went to its end, the end.
  change(enter + end + save);
  EXPECT_TRUE(ever_seen("Saint-Jean-sur- ")) << screens();
  EXPECT_TRUE(ever_seen("-sur-Richelieu ")) << screens();
}

TEST_F(ZipfTypingTest, ACharacterTheCodePageLacksIsRefusedWithAStatusMessageNamingIt) {
  rt::set_idle_procedure(VPM_IDLE);
  rt::set_notice_handler(show_status_notice);
  const int beeps = keys().beeps();
  ZIP::FILE.clear();
  ZIP::ZIP = "12207";
  ZIP::FILE.get(ZIP::KZIP);
  keys().key(key::kEnter).type("\u0141").no_key_for(60).type("\u20AC").no_key_for(60);
  keys().type("Lodz").key(key::kCtrlEnter);
  begin_case();
  ctx::REQUEST = ctx::kChange;
  ZIPF();
  EXPECT_EQ(keys().beeps(), beeps + 2);
  EXPECT_TRUE(ever_seen("Character not available: \u0141")) << screens();
  EXPECT_TRUE(ever_seen("Character not available: \u20AC")) << screens();
  // The refused characters leave the field to be typed over by what follows.
  EXPECT_EQ(zips(), std::vector<std::string>{"12207|Lodz|QC|Canada"});
}

}  // namespace
}  // namespace codes_test
