// The filter list and its forms: the list keeps to one kind, Enter chooses the current filter and
// Esc keeps it, a new filter goes on into the criteria of its kind, a kind and code that exist
// are refused, and the criteria form's pause field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/batch_fixture.h"
#include "contacts/contact_filter.h"
#include "contacts/contacts_procedures.h"
#include "contacts/fltctu.h"
#include "contacts/fltf.h"
#include "contacts/fltf2.h"

namespace batch_test {
namespace {

class FilterFormsTest : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    ui::register_procedures(contacts::contacts_procedures());
    filter("C", "AAA", "Alpha");
    filter("C", "BBB", "Beta");
    filter("S", "SSS", "Schedule");
    add_code("C", "C1", "ABC");
    FLT::REC.clear();
  }
  static void filter(const char* kind, const char* code, const char* description) {
    FLT::REC.clear();
    FLT::FILECODE = kind;
    FLT::CODE = code;
    FLT::DESCRIPTION = description;
    FLT::FLAGGED = "A";
    FLT::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Every filter in key order as "kind|code|flagged|tc1|comfilt".
  static std::vector<std::string> filters() {
    std::vector<std::string> out;
    FLT::FILE.set_start(&FLT::KCODE);
    for (FLT::FILE.next(); rt::error_code() == 0; FLT::FILE.next())
      out.push_back(FLT::FILECODE.clip() + "|" + FLT::CODE.clip() + "|" + FLT::FLAGGED.clip() +
                    "|" + FLT::TC1.clip() + "|" + FLT::COMFILT.clip());
    return out;
  }
  // The criteria form called by the list, which has the filter file in use.
  void run_criteria(void (*form)(), uint8_t request) {
    for (rt::File* f : {&SCH::FILE, &FLT::FILE, &CNT::FILE, &COD::FILE}) f->close();
    CFM_CHECK(FLT::FILE, FLT::FILE.label(), caller_level, "CALLER");
    ctx::REQUEST = request;
    form();
  }
  // Makes filter `code` of `kind` the current filter.
  static void current(const char* kind, const char* code) {
    FLT::REC.clear();
    FLT::FILECODE = kind;
    FLT::CODE = code;
    FLT::FILE.get(FLT::KCODE);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
};

TEST_F(FilterFormsTest, TheListShowsOnlyItsKindAndEnterChoosesTheCurrentFilter) {
  struct Case {
    void (*entry)();
    std::vector<int> keys;
    const char* chosen;
    const char* other_kind;  // a code the list must not show
  };
  const Case cases[] = {
      {CODFLTSN, {key::kEnter}, "SSS", "AAA"},
      {CODFLTN, {key::kDown, key::kEnter}, "BBB", "SSS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    FLT::REC.clear();  // no current filter: the list opens at its first filter
    begin_case();
    for (int k : c.keys) keys().key(k);
    run(c.entry);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(FLT::CODE.clip(), c.chosen);
    EXPECT_TRUE(showed(0, "Selection Criteria Options"));
    EXPECT_TRUE(showed(0, c.chosen));
    EXPECT_FALSE(showed(0, c.other_kind));
  }
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(FilterFormsTest, LeavingTheListKeepsTheCurrentFilterEvenOfTheOtherKind) {
  for (const char* kind : {"C", "S"}) {
    current(kind, kind[0] == 'C' ? "BBB" : "SSS");
    keys().keys({key::kDown, key::kEsc});
    run(CODFLTN);
    EXPECT_EQ(FLT::FILECODE.clip(), kind);
    EXPECT_EQ(FLT::CODE.clip(), kind[0] == 'C' ? "BBB" : "SSS");
    EXPECT_EQ(contacts::current_filter_is_contact(), kind[0] == 'C');
  }
}

TEST_F(FilterFormsTest, ANewContactFilterGoesOnIntoItsCriteriaAndBecomesCurrent) {
  keys().key(key::kIns).type("NEW").key(key::kEnter).type("New ones").key(key::kEnter);
  // The criteria: Yes to Flagged, a category 1 code typed in lower case, then save.
  keys().key('Y').type("abc").key(key::kEnter).key(key::kCtrlEnter);
  keys().key(key::kEsc);  // leaves the list
  run(CODFLTN);
  EXPECT_TRUE(ever_seen("Zip Code - First   :"));
  EXPECT_EQ(FLT::CODE.clip(), "NEW");
  EXPECT_EQ(FLT::DESCRIPTION.clip(), "New ones");
  EXPECT_THAT(filters(), ::testing::Contains("C|NEW|Y|ABC|"));
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(FilterFormsTest, ANewScheduleFilterGoesOnIntoTheScheduleCriteria) {
  keys().key(key::kIns).type("LATE").key(key::kEnter).key(key::kEnter).key(key::kCtrlEnter);
  keys().key(key::kEsc);
  run(CODFLTSN);
  EXPECT_TRUE(ever_seen("Item Type :"));
  EXPECT_FALSE(ever_seen("Zip Code - First"));
  EXPECT_THAT(filters(), ::testing::Contains(::testing::StartsWith("S|LATE|")));
}

TEST_F(FilterFormsTest, AKindAndCodeThatExistAreRefused) {
  keys().key(key::kIns).type("AAA").key(key::kEnter);    // refused: stays in the code field
  keys().key(key::kCtrlEsc).type("Y").key(key::kEsc);  // Yes to "Abandon changes"
  run(CODFLTN);
  EXPECT_FALSE(ever_seen("Zip Code - First"));
  EXPECT_EQ(filters().size(), 3u);
  EXPECT_GE(keys().beeps(), 1);
  // The same code of the other kind is another filter.
  keys().key(key::kIns).type("AAA").key(key::kEnter).key(key::kEnter).key(key::kCtrlEnter);
  keys().key(key::kEsc);
  run(CODFLTSN);
  EXPECT_EQ(filters().size(), 4u);
}

TEST_F(FilterFormsTest, AbandonedCriteriaGoBackToTheFilterForm) {
  contacts::FILTER_KIND = "C";
  FLT::FILE.clear();
  keys().type("ZZZ").key(key::kEnter).key(key::kEnter);  // saved: on into the criteria
  keys().key(key::kCtrlEsc);                             // the criteria abandoned
  keys().key(key::kEsc);                                 // the filter form again, left
  run_criteria(FLTF, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kChange) << "not carried out: the criteria were not saved";
  EXPECT_THAT(filters(), ::testing::Contains("C|ZZZ|||"));
  // The last screen is the filter form on the saved filter, without the criteria window.
  EXPECT_FALSE(showed(-1, "Zip Code - First"));
  EXPECT_TRUE(showed(-1, "ZZZ"));
}

TEST_F(FilterFormsTest, ThePauseFieldSavesOnEnterOnlyAndEscGoesBack) {
  for (rt::File* f : {&SCH::FILE, &FLT::FILE, &CNT::FILE, &COD::FILE}) f->close();
  CFM_CHECK(FLT::FILE, FLT::FILE.label(), caller_level, "CALLER");
  current("C", "AAA");
  for (int i = 0; i < 15; ++i) keys().key(key::kEnter);  // to the pause field
  const int beeps = keys().beeps();
  keys().key('x');                                     // beeps and stays
  keys().key(key::kEsc).type("vip").key(key::kEnter);  // back into the comment text
  keys().key(key::kEnter);                             // saves
  ctx::REQUEST = ctx::kChange;
  FLTF2_();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(keys().beeps(), beeps + 1);
  EXPECT_THAT(filters(), ::testing::Contains("C|AAA|A||vip"));
  EXPECT_EQ(keys().runouts(), 0);
}

}  // namespace
}  // namespace batch_test
