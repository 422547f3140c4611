// Keys of single fields: alerted only in their field, their action's result shown, and typing
// that an alerted key interrupted still undone by Esc.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form/form_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

constexpr int kLookUp = key::ctrl('L');

// A look-up on City: records what the field showed and held, and puts "Troy" into it when the
// field showed "Tr".
struct CityLookUp {
  std::vector<std::string> calls;  // "typed/stored" at each call

  ui::FieldKey key(int code = kLookUp) {
    return {code, &ZIP::CITY, [this](ui::Form& f) {
              const std::string typed = rt::clip(f.typed(ZIP::CITY).text());
              calls.push_back(typed + "/" + ZIP::CITY.clip());
              if (typed != "Tr") return;
              ZIP::CITY = "Troy";
              f.show(ZIP::CITY);
            }};
  }
};

class FormFieldKeysTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    albany = add_zip("12207", "Albany", "NY", "USA");
  }
  // Changes Albany on the zip form with the look-up: Enter to City, `typed_into_city`, `script`.
  void run_change(const std::vector<int>& script, const std::string& typed_into_city = "") {
    ZIP::FILE.get(albany);
    keys().key(key::kEnter).type(typed_into_city);  // to City
    for (int k : script) keys().key(k);
    ui::FormDesc form = zip_form();
    form.field_keys = {look_up.key()};
    run(form, ctx::kChange);
    EXPECT_EQ(keys().keys_left(), 0u);
  }
  bool city_active_at(int n) {
    const auto& grids = keys().seen();
    const rt::CellGrid& g = grids[n < 0 ? grids.size() + n : n];
    return g[kCityRow - 1][kFieldCol - 1].attr == rt::reverse_attr(0x17);
  }

  uint32_t albany = 0;
  CityLookUp look_up;
};

TEST_F(FormFieldKeysTest, TheActionSeesTheTypingUnstoredAndItsResultIsShownAndSaved) {
  run_change({kLookUp, key::kCtrlEnter}, "Tr    ");
  EXPECT_THAT(look_up.calls, ElementsAre("Tr/Albany"));
  EXPECT_EQ(seen(-1, kCityRow, kFieldCol, 6), "Troy  ");  // shown, the loop back in City
  EXPECT_TRUE(city_active_at(-1));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Troy|NY|USA"));
}

// "?" opens City's look-up; in the other fields it is a character like any other.
TEST_F(FormFieldKeysTest, TheKeyIsAlertedOnlyInItsField) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // from the first data field (Zip)
    size_t calls;
    const char* record;
  };
  const Case cases[] = {
      {"in Zip", {'?', key::kCtrlEnter}, 0, "?|Albany|NY|USA"},
      {"in State", {key::kEnter, key::kEnter, '?', key::kCtrlEnter}, 0, "12207|Albany|?|USA"},
      {"in City", {key::kEnter, '?', key::kCtrlEnter}, 1, "12207|Albany|NY|USA"},
  };
  for (const Case& c : cases) {
    look_up.calls.clear();
    ZIP::FILE.get(albany);
    for (int k : c.keys) keys().key(k);
    ui::FormDesc form = zip_form();
    form.field_keys = {look_up.key('?')};
    run(form, ctx::kChange);
    EXPECT_EQ(look_up.calls.size(), c.calls) << c.what;
    EXPECT_EQ(ctx::REQUEST, ctx::kNone) << c.what;
    EXPECT_THAT(zip_records(), ElementsAre(c.record)) << c.what;
    ZIP::FILE.get(albany);
    ZIP::ZIP = "12207";
    ZIP::STATE = "NY";
    ZIP::FILE.put();
  }
}

// Typing that an alerted key left on the screen is not yet the field's value: Esc right after
// the key shows the stored value again, and a second Esc goes back a field.
TEST_F(FormFieldKeysTest, EscAfterAnAlertedKeyStillUndoesTheTyping) {
  struct Case {
    const char* what;
    std::vector<int> interruption;
  };
  const Case cases[] = {
      {"a field key that changes nothing", {kLookUp}},
      {"F8 and its viewer left", {key::f(8), key::kEsc}},
      {"Alt-F1 and its switch left", {key::alt_f(1), key::kEsc}},
  };
  for (const Case& c : cases) {
    std::vector<int> script = c.interruption;
    script.insert(script.end(), {key::kEsc, key::kEsc, key::kEsc});  // undo, back, abandon
    run_change(script, "Xy");
    EXPECT_EQ(seen(-2, kCityRow, kFieldCol, 6), "Albany") << c.what;
    EXPECT_TRUE(city_active_at(-2)) << c.what << ": the undo stayed in City";
    EXPECT_FALSE(city_active_at(-1)) << c.what << ": the second Esc went back to Zip";
    EXPECT_EQ(ctx::REQUEST, ctx::kChange) << c.what;
    EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA")) << c.what;
  }
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(FormFieldKeysTest, TypingKeptAcrossAFieldKeyIsSavedByCtrlEnter) {
  run_change({kLookUp, key::kCtrlEnter}, "Xy    ");
  EXPECT_THAT(look_up.calls, ElementsAre("Xy/Albany"));
  EXPECT_THAT(zip_records(), ElementsAre("12207|Xy|NY|USA"));
}

}  // namespace
}  // namespace ui_test
