// The contact form CONF on the headless screen: a new contact's phone labels, the required
// company or last name, the zip code check while typing and while completing, the code
// look-ups, the section keys and the category names of the control record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/codes_procedures.h"
#include "contacts/conf_fixture.h"
#include "contacts/contacts_procedures.h"
#include "ui/calendar/control_record.h"
#include "ui/shared/vpm_idle.h"

namespace conf_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConfFormTest : public ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    ui::register_procedures(contacts::codes_procedures());
    add_zip("12207", "Albany", "NY", "USA");
    add_zip("30301", "Atlanta", "GA", "USA");
  }
};

TEST_F(ConfFormTest, ANewContactShowsVoiceAndFaxAndNoPlaceAndIsSavedWithThem) {
  keys().type("Acme Tools").key(key::kCtrlEnter);
  add_new(7);
  EXPECT_EQ(seen(0, kPhoneRow, kPhone1LabelCol, 6), "Voice ");
  EXPECT_EQ(seen(0, kPhoneRow, kPhone2LabelCol, 6), "Fax   ");
  EXPECT_EQ(seen(0, kZipRow, kPlaceCol, 45), std::string(45, ' '));
  EXPECT_EQ(seen(0, 3, 71, 8), "       7");
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  ASSERT_THAT(contacts(), ElementsAre("7||Acme Tools||0"));
  EXPECT_EQ(CON::PMT_PH1.clip(), "Voice");
  EXPECT_EQ(CON::PMT_PH2.clip(), "Fax");
  EXPECT_THAT(fatal_texts, IsEmpty());
}

// Ctrl-Enter from the company field completes every field, the last name's check among them.
TEST_F(ConfFormTest, CompanyOrLastNameIsRequiredEvenWhenCompleting) {
  struct Case {
    const char* company;
    const char* last;
    bool saved;
  };
  const Case cases[] = {{"Acme", "", true}, {"", "Smith", true}, {"", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("company '") + c.company + "', last '" + c.last + "'");
    CON::FILE.clear();
    CON::NUMBER = rt::Value(3);
    CON::COMPANY = c.company;
    CON::LASTNAME = c.last;
    begin_case();
    keys().key(key::kCtrlEnter);
    if (!c.saved) keys().key(key::kEnter).key(key::kCtrlEsc);  // the message box, then leave
    run_conf(ctx::kAdd);
    EXPECT_EQ(showed(1, "Must enter Company or Lastname"), !c.saved);
    EXPECT_EQ(CON::FILE.records(), c.saved ? 1u : 0u);
    EXPECT_EQ(ctx::REQUEST, c.saved ? ctx::kNone : ctx::kAdd);
    if (c.saved) CON::FILE.erase();
    EXPECT_EQ(keys().keys_left(), 0u);
  }
}

TEST_F(ConfFormTest, AfterTheMessageTheCompanyFieldIsSelected) {
  CON::FILE.clear();
  CON::NUMBER = rt::Value(3);
  keys().key(key::kCtrlEnter).key(key::kEnter).type("Acme").key(key::kCtrlEnter);
  run_conf(ctx::kAdd);
  EXPECT_THAT(contacts(), ElementsAre("3||Acme||0"));
}

// A zip code the file does not have opens the zip code list at the typed value ("?" sorts after
// the digits: at the end); Enter there chooses the zip code under the bar.
TEST_F(ConfFormTest, AnUnknownZipOpensTheZipListAtTheTypedValueAndTheChoiceFillsTheField) {
  struct Case {
    const char* typed;
    const char* chosen;
    const char* place;
  };
  const Case cases[] = {{"1", "12207", "Albany NY USA"},
                        {"3", "30301", "Atlanta GA USA"},
                        {"?", "30301", "Atlanta GA USA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    begin_case();
    // Company, then Alt-3 to the address and two Enters to the zip field.
    keys().type("Acme").key(rt::key::alt_digit(3)).key(key::kEnter).key(key::kEnter);
    keys().type(c.typed).key(key::kEnter);  // the list opens
    keys().key(key::kEnter);                // chooses
    keys().key(key::kCtrlEnter);
    add_new(4);
    EXPECT_TRUE(showed(9, "Zip Codes")) << screens();
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(CON::ZIP.clip(), c.chosen);
    EXPECT_EQ(seen(-1, kZipRow, kZipCol, 5), c.chosen);
    EXPECT_EQ(rt::clip(seen(-1, kZipRow, kPlaceCol, 45)), c.place);
    CON::FILE.erase();
  }
}

TEST_F(ConfFormTest, AKnownZipCodeIsTakenAndItsPlaceShown) {
  keys().type("Acme").key(rt::key::alt_digit(3)).key(key::kEnter).key(key::kEnter);
  keys().type("12207").key(key::kEnter).key(key::kCtrlEnter);
  add_new(4);
  EXPECT_FALSE(ever_seen("Zip Codes"));
  EXPECT_THAT(contacts(), ElementsAre("4||Acme|12207|0"));
  EXPECT_EQ(seen(-1, kZipRow, kPlaceCol, 15), "Albany NY USA  ");
}

// A copied contact can bring a zip code the zip file does not have: completing opens the list,
// and leaving the list stops in the zip field with nothing saved.
TEST_F(ConfFormTest, CtrlEnterStopsAtAnUnknownZipCode) {
  CON::FILE.clear();
  CON::NUMBER = rt::Value(5);
  CON::COMPANY = "Acme";
  CON::ZIP = "99999";
  keys().key(key::kCtrlEnter).key(key::kEsc);  // the list opens; Esc leaves it
  keys().key(key::kCtrlEsc);
  run_conf(ctx::kAdd);
  EXPECT_TRUE(ever_seen("Zip Codes"));
  EXPECT_EQ(seen_attr(-1, kZipRow, kZipCol), 0x70);  // back in the zip field, selected
  EXPECT_EQ(ctx::REQUEST, ctx::kAdd);
  EXPECT_EQ(CON::FILE.records(), 0u);
}

// Reaching the end with Enter runs every check again before writing: a zip code left with Up
// (which checks nothing) is caught there.
TEST_F(ConfFormTest, ReachingTheEndRevalidatesTheZipCodeBeforeWriting) {
  keys().type("Acme").key(rt::key::alt_digit(3)).key(key::kEnter).key(key::kEnter);
  keys().type("99999").key(key::kUp);                                   // back: not checked
  keys().key(rt::key::alt_digit(8)).key(key::kEnter).key(key::kEnter);  // C9, C10, the end
  keys().key(key::kEsc);                                                // leaves the zip list
  keys().key(key::kCtrlEsc).type("Y");                                  // abandons the typing
  add_new(6);
  EXPECT_TRUE(ever_seen("Zip Codes"));
  EXPECT_EQ(seen_attr(-2, kZipRow, kZipCol), 0x70);  // at the Ctrl-Esc
  EXPECT_EQ(ctx::REQUEST, ctx::kAdd);
  EXPECT_EQ(CON::FILE.records(), 0u);
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(ConfFormTest, AnExistingContactWithAnUnknownZipOpensWithTheZipCleared) {
  struct Case {
    const char* zip;
    const char* shown;
    const char* place;
    const char* stored;
  };
  const Case cases[] = {{"99999", "     ", "   ", "1|Smith|Acme||0"},
                        {"12207", "12207", "Albany NY USA", "1|Smith|Acme|12207|0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zip);
    add_contact({1, "Smith", "Acme", c.zip});
    begin_case();
    keys().key(key::kCtrlEnter);
    run_conf(ctx::kChange);
    EXPECT_EQ(seen(0, kZipRow, kZipCol, 5), c.shown);
    EXPECT_EQ(rt::clip(seen(0, kZipRow, kPlaceCol, 45)), rt::clip(c.place));
    EXPECT_THAT(contacts(), ElementsAre(c.stored));
    CON::FILE.erase();
  }
}

TEST_F(ConfFormTest, SectionKeysGoToTheFirstFieldOfTheirSection) {
  struct Case {
    int digit;
    int row, col;  // display cell of the section's first field
  };
  const Case cases[] = {{1, 4, 16},  {2, 7, 16},  {3, 10, 16}, {4, 13, 16},
                        {5, 15, 16}, {6, 17, 22}, {7, 17, 48}, {8, 17, 74}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Alt-" + std::to_string(c.digit));
    add_contact({1, "Smith", "Acme"});
    begin_case();
    // From the suffix field, so that Alt-1 moves too.
    keys().key(key::kEnter).key(key::kEnter).key(key::kEnter).key(key::kEnter);
    keys().key(rt::key::alt_digit(c.digit)).key(key::kCtrlEsc);
    run_conf(ctx::kChange);
    EXPECT_EQ(seen_attr(-1, c.row, c.col), 0x70);  // the entry colour 07, reversed: selected
    CON::FILE.erase();
  }
}

TEST_F(ConfFormTest, CategoryNamesComeFromTheControlRecord) {
  CNT::FILE.clear();
  CNT::C1 = "Region";
  CNT::C4 = "Size";
  CNT::C5 = "Industry";
  CNT::C9 = "Source";
  CNT::C10 = "Language";
  calendar::write_control_record(calendar::ControlRecord::kMissing);
  CNT::FILE.clear();  // the form reads the record itself
  add_contact({1, "Smith", "Acme"});
  keys().key(key::kCtrlEsc);
  run_conf(ctx::kChange);
  struct Cell {
    int row, col;
    const char* text;
  };
  const Cell cells[] = {{17, 5, "Region         :"},  {20, 5, "Size           :"},
                        {17, 31, "Industry       :"}, {17, 57, "Source         :"},
                        {18, 57, "Language       :"}, {18, 5, "               :"}};
  for (const Cell& c : cells) EXPECT_EQ(seen(0, c.row, c.col, 16), c.text) << c.row << "," << c.col;
}

TEST_F(ConfFormTest, MarkersShowNotesAndTheFlag) {
  add_contact({1, "Smith", "Acme"});
  CON::MEMO = "Met at the fair";
  CON::NFLAG = rt::Value(1);
  keys().key(key::kCtrlEsc);
  run_conf(ctx::kChange);
  EXPECT_EQ(seen(0, kMarkerRow, kNotesCol, 9), "SEE NOTES");
  EXPECT_EQ(seen(0, kMarkerRow, kFlagCol, 5), "►FLAG");
  EXPECT_EQ(seen_attr(0, kMarkerRow, kNotesCol), 0x1E);
}

// Person, action and category codes go through the code look-up of their type and category.
TEST_F(ConfFormTest, CodesAreCheckedAgainstTheirListAndAnAbandonedLookUpLeavesBlank) {
  add_code("C", "C1", "EAST");
  add_code("C", "C2", "WEST");  // in another category: not a code of category 1
  add_code("P", "", "JOE");
  add_contact({1, "Smith", "Acme"});
  keys().key(rt::key::alt_digit(6));
  keys().type("WEST").key(key::kEnter);  // not in category 1: its list opens
  keys().key(key::kEsc);                 // abandoned: blank, and the cursor stays
  keys().type("east").key(key::kEnter);  // in category 1: taken as stored
  keys().type("WEST").key(key::kEnter);  // in category 2: taken
  keys().key(key::kCtrlEnter);
  run_conf(ctx::kChange);
  EXPECT_TRUE(ever_seen("Code"));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(CON::C1.clip(), "EAST");
  EXPECT_EQ(CON::C2.clip(), "WEST");
  EXPECT_THAT(fatal_texts, IsEmpty());
}

TEST_F(ConfFormTest, AnAbandonedPersonLookUpBlanksTheFieldAndStopsCompleting) {
  add_contact({1, "Smith", "Acme"});
  // Person is field 22: from the company, Alt-5 is the comment; Up twice reaches Person.
  keys().key(rt::key::alt_digit(5)).key(key::kUp).key(key::kUp);
  keys().type("NOBODY").key(key::kCtrlEnter);  // no such person: the list opens
  keys().key(key::kEsc);                       // abandoned
  keys().key(key::kCtrlEsc);
  run_conf(ctx::kChange);
  EXPECT_TRUE(ever_seen("People"));
  EXPECT_EQ(CON::PERSON.clip(), "");
  EXPECT_EQ(ctx::REQUEST, ctx::kChange);  // completing stopped: nothing saved
  EXPECT_EQ(seen(-1, 14, 57, 6), "      ");
}

// A code typed and left with Up is not checked there; saving checks every code field again, so
// a code that is not in its category's list opens the list, and leaving it saves nothing.
TEST_F(ConfFormTest, SavingChecksTheCodesLeftWithUp) {
  struct Case {
    const char* what;
    std::vector<int> to_field;  // keys from the company field
    const char* typed;
    const char* list;  // the title of the list that opens
  };
  const Case cases[] = {
      {"code 1", {rt::key::alt_digit(6)}, "WEST", "Code"},
      {"person", {rt::key::alt_digit(5), key::kUp, key::kUp}, "NOBODY", "People"},
  };
  add_code("C", "C2", "WEST");  // in another category: not a code of category 1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    add_contact({1, "Smith", "Acme"});
    begin_case();
    for (int k : c.to_field) keys().key(k);
    keys().type(c.typed).key(key::kUp);  // back: not checked
    keys().key(key::kCtrlEnter);         // the list opens
    keys().key(key::kEsc);               // left: the field is blank and the save stops there
    keys().key(key::kCtrlEsc);
    run_conf(ctx::kChange);
    bool list_opened = false;
    for (int n = 0; seen(n, 1, 1, 1) != "<no such key read>"; ++n) list_opened |= showed(n, c.list);
    EXPECT_TRUE(list_opened) << screens();
    EXPECT_EQ(ctx::REQUEST, ctx::kChange);
    EXPECT_THAT(contacts(), ElementsAre("1|Smith|Acme||0"));
    EXPECT_EQ(CON::C1.clip() + CON::PERSON.clip(), "");
    EXPECT_EQ(keys().keys_left(), 0u);
    CON::FILE.close();
    CON::FILE.create();
  }
}

// The zip code list opened from the form has the key line to itself: the idle display leaves the
// form's status message off it.
TEST_F(ConfFormTest, TheStatusMessageStaysOffTheKeyLineOfALookUpList) {
  rt::set_idle_procedure(VPM_IDLE);
  CON::FILE.clear();
  CON::NUMBER = rt::Value(5);
  CON::COMPANY = "Acme";
  CON::ZIP = "99999";
  begin_case();
  keys().no_key_for(60).key(key::kCtrlEnter);  // the status shows; then the zip list opens
  keys().no_key_for(60).key(key::kEsc);        // leaves the list
  keys().key(key::kCtrlEsc);
  run_conf(ctx::kAdd);
  EXPECT_TRUE(showed(0, "Adding a new record")) << screens();
  EXPECT_TRUE(showed(1, "Zip Codes")) << screens();
  EXPECT_FALSE(showed(1, "Adding a new record")) << screens();
}

}  // namespace
}  // namespace conf_test
