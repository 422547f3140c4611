// The form engine on one station: adding, completing, field checks, duplicate keys, delete and
// view at the pause field, undo and abandoning, section keys, memory forms and the status line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/cnt.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/store/test_engine.h"
#include "platform/value/date.h"
#include "platform/value/variables.h"
#include "ui/form/form_fixture.h"
#include "ui/help/help_display.h"
#include "ui/shared/vpm_idle.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(FormTest, CtrlEnterOnTheFirstDataFieldAddsTheRecord) {
  add_zip("10001", "New York", "NY", "USA");
  ZIP::FILE.clear();  // as the browse does for Ins
  keys().type("12207").key(key::kTab).type("Albany").key(key::kCtrlEnter);
  run(zip_form(), ctx::kAdd);

  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("10001|New York|NY|USA", "12207|Albany||"));
  EXPECT_TRUE(saw_status("Adding a new record"));
  EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), "before");  // restored on the way out
  // The new record starts blank (the buffer was cleared by the caller) and the key-help line
  // stands on row 22 while the form is open, in white on cyan.
  EXPECT_EQ(seen(0, kZipRow, kFieldCol, 5), "     ");
  EXPECT_EQ(seen(0, 22, 1, 40), " F1=Help │?=select│F2=save│F7=cancel│   ");
  EXPECT_EQ(keys().seen()[0][21][0].attr, 0x3F);
  EXPECT_EQ(keys().seen()[0][21][79].attr, 0x3F);
  EXPECT_EQ(screen.row_text(22), std::string(80, ' '));  // given back
  EXPECT_THAT(fatal_texts, IsEmpty());
}

TEST_F(FormTest, F2SavesAndF7CancelsWithoutTheStartUpAliases) {
  keys().type("12207").key(key::f(2));
  run(zip_form(), ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  keys().type("99999").key(key::f(7));
  run(zip_form(), ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kAdd);
  EXPECT_THAT(zip_records(), ElementsAre("12207|||"));
}

TEST_F(FormTest, AddingTheFirstRecordCreatesTheFile) {
  ZIP::FILE.close();
  ZIP::FILE.remove();
  keys().type("12207").key(key::kCtrlEnter);
  run(zip_form(), ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|||"));
}

// A check that holds even while completing stops the pass in its field; a field the screen
// layer refuses (a required field left blank) stops it too.
TEST_F(FormTest, ACheckFailingDuringCompletingStopsThere) {
  int state_checks = 0;
  ui::FormDesc form = zip_form();
  form.actions = {{&ZIP::STATE,
                   [&](ui::Form& f) {
                     ++state_checks;
                     if (!ZIP::STATE.blank()) return true;
                     f.refuse("State required");
                     return false;
                   },
                   true}};
  keys()
      .type("12207")
      .key(key::kCtrlEnter)  // the pass stops in State
      .key(key::kEnter)      // the message box
      .type("NY")
      .key(key::kCtrlEnter);
  run(form, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207||NY|"));
  EXPECT_EQ(state_checks, 3);                // the refusal, the user's completing, the second pass
  EXPECT_TRUE(ever_seen("State required"));  // in the message box
  // The user typed into State after the refusal: the cursor stood there.
  EXPECT_EQ(seen(-2, kStateRow, kFieldCol, 2), "N ");

  keys().key(key::kCtrlEnter).type("10001").key(key::kCtrlEnter);
  ZIP::FILE.clear();
  ZIP::STATE = "CA";
  run(zip_form(), ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207||NY|", "10001||CA|"));
}

TEST_F(FormTest, ARefusingCheckSelectsTheFieldItNames) {
  ui::FormDesc form = zip_form();
  form.actions = {{&ZIP::COUNTRY, [](ui::Form& f) {
                     if (!ZIP::CITY.blank() || !ZIP::COUNTRY.blank()) return true;
                     f.refuse("Must enter City or Country", &ZIP::CITY);
                     return false;
                   }}};
  keys()
      .type("12207")
      .keys({key::kEnter, key::kEnter, key::kEnter, key::kEnter})  // to Country and past it
      .key(key::kEnter)                                            // the message box
      .type("Albany")
      .key(key::kCtrlEnter);
  run(form, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany||"));
  EXPECT_TRUE(ever_seen("Must enter City or Country"));
}

TEST_F(FormTest, DuplicateKeyKeepsTheFormOpenUntilTheKeyIsChanged) {
  FIL::FILE.clear();
  FIL::FILID = 1;
  FIL::NAME = "Main";
  FIL::FILE.add();
  FIL::FILE.clear();
  const int beeps = keys().beeps();
  keys()
      .type("1")
      .key(key::kTab)
      .type("Second")
      .key(key::kCtrlEnter)  // refused: the cursor goes back to the number
      .type("2")
      .key(key::kEnter)
      .key(key::kCtrlEnter);
  run(fil_form(), ctx::kAdd);

  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(fil_records(), ElementsAre("1|Main", "2|Second"));
  EXPECT_TRUE(saw_status("This key already exists"));
  EXPECT_GE(keys().beeps(), beeps + 1);
  // The status shows the refusal for one pass of the field loop, then the request's text again.
  auto refused = std::find(statuses.begin(), statuses.end(), "This key already exists");
  ASSERT_NE(refused, statuses.end());
  ASSERT_NE(refused + 1, statuses.end());
  EXPECT_EQ(*(refused + 1), "Adding a new record");
}

TEST_F(FormTest, DeleteWaitsAtThePauseFieldEnterDeletesEscLeaves) {
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  add_zip("10001", "New York", "NY", "USA");

  ZIP::FILE.get(albany);
  keys().key(key::kEsc);
  run(zip_form(), ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kDelete);
  EXPECT_EQ(zip_records().size(), 2u);

  ZIP::FILE.get(albany);
  const int beeps = keys().beeps();
  keys().type("x").key(key::kEnter);
  run(zip_form(), ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("10001|New York|NY|USA"));
  EXPECT_EQ(keys().beeps(), beeps + 1);  // "x" at the pause field
  // The record was on the screen while the form waited.
  EXPECT_EQ(seen(-1, kZipRow, kFieldCol, 5), "12207");
  EXPECT_EQ(seen(-1, kCityRow, kFieldCol, 6), "Albany");
  EXPECT_TRUE(saw_status("Press ENTER to DELETE"));
}

TEST_F(FormTest, ViewMovesThroughTheFieldsAndWritesNothing) {
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  keys()
      .key(key::kUp)  // from the pause field into the fields
      .type("Canada")
      .key(key::kEnter)  // on to the end
      ;
  run(zip_form(), ctx::kView);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA"));
  EXPECT_TRUE(saw_status("View Only, press any key"));

  ZIP::FILE.get(albany);
  keys().key(key::kEnter);
  run(zip_form(), ctx::kView);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA"));
}

TEST_F(FormTest, EscAfterTypingRestoresTheStoredValueAndASecondEscGoesBack) {
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  keys()
      .key(key::kEnter)  // to City
      .type("Troy")
      .key(key::kEsc)  // undo
      .key(key::kEsc)  // back to Zip
      .key(key::kEsc)  // back to the first-field sentinel: abandoned
      ;
  run(zip_form(), ctx::kChange);
  EXPECT_EQ(ctx::REQUEST, ctx::kChange);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA"));
  // The read after the first Esc saw the stored city again, still in City; the read after the
  // second Esc had the cursor in Zip.
  ASSERT_EQ(keys().seen().size(), 8u);
  EXPECT_EQ(seen(-2, kCityRow, kFieldCol, 6), "Albany");
  const rt::CellGrid& last = keys().seen().back();
  EXPECT_EQ(last[kZipRow - 1][kFieldCol - 1].attr, rt::reverse_attr(0x17));  // Zip is active
  EXPECT_EQ(last[kCityRow - 1][kFieldCol - 1].attr, 0x17);
  EXPECT_EQ(ZIP::CITY.clip(), "Albany");
}

// Every way of leaving without saving leaves the request code and the file as they were; a form
// holding changes asks first.
TEST_F(FormTest, AbandoningKeepsTheRequestAndWritesNothing) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool asked;
  };
  const Case cases[] = {
      {"Esc in the first data field", {key::kEsc}, false},
      {"Up in the first data field", {key::kUp}, false},
      {"F7 in a later field", {key::kEnter, key::f(7)}, false},
      {"Up back to the first field", {key::kEnter, key::kUp, key::kUp}, false},
      {"Ctrl-Esc after typing", {'9', '9', key::kCtrlEsc, 'Y'}, true},
      {"F7 after typing in a later field", {key::kEnter, 'T', key::f(7), 'Y'}, true},
      {"Esc back in the first field", {key::kEnter, 'T', key::kUp, key::kEsc, 'Y'}, true},
  };
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  for (const Case& c : cases) {
    ZIP::FILE.get(albany);
    for (int k : c.keys) keys().key(k);
    const size_t first_read = keys().seen().size();
    run(zip_form(), ctx::kChange);
    EXPECT_EQ(ctx::REQUEST, ctx::kChange) << c.what;
    EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA")) << c.what;
    EXPECT_EQ(keys().keys_left(), 0u) << c.what;
    bool asked = false;
    for (size_t n = first_read; n < keys().seen().size(); ++n)
      asked = asked ||
              rt::HeadlessDriver::text_of(keys().seen()[n], 12, 1, 80).find("Abandon changes?") !=
                  std::string::npos;
    EXPECT_EQ(asked, c.asked) << c.what;
  }
  EXPECT_EQ(keys().runouts(), 0);
}

// With changes in the form, Up in the first data field stays there, and No to "Abandon
// changes" goes back to the field with its typing: the save that follows writes it all.
TEST_F(FormTest, AFormWithChangesIsNotLeftByUpOrByNo) {
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  const int beeps = keys().beeps();
  keys().key(key::kEnter).type("Troy  ").key(key::kUp);     // City changed; back in Zip
  keys().key(key::kUp);                                     // stays, with a beep
  keys().key(key::kEsc).key(key::kEsc);                     // asked; Esc is No
  keys().keys({key::kEnter, key::kEnter, key::kEnter});     // on to Country
  keys().type("Canada").key(key::kCtrlEsc).key(key::kEsc);  // asked; No keeps the typing
  keys().key(key::kCtrlEnter);
  run(zip_form(), ctx::kChange);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Troy|NY|Canada"));
  EXPECT_EQ(keys().beeps(), beeps + 1);
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(keys().runouts(), 0);
}

// "Abandon changes" starts on No: an Enter too many, however the question was reached, goes back
// to the form with the typing, which the save that follows writes.
TEST_F(FormTest, EnterAtTheAbandonQuestionKeepsTheTyping) {
  struct Case {
    const char* what;
    std::vector<int> leave;  // asks, from City after typing
  };
  const Case cases[] = {
      {"Ctrl-Esc", {key::kCtrlEsc}},
      {"F7", {key::f(7)}},
      {"Esc back in the first field", {key::kUp, key::kEsc}},
  };
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  for (const Case& c : cases) {
    ZIP::FILE.get(albany);
    ZIP::CITY = "Albany";
    ZIP::FILE.put();
    keys().key(key::kEnter).type("Troy  ");
    for (int k : c.leave) keys().key(k);
    keys().key(key::kEnter).key(key::kCtrlEnter);
    run(zip_form(), ctx::kChange);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone) << c.what;
    EXPECT_THAT(zip_records(), ElementsAre("12207|Troy|NY|USA")) << c.what;
    EXPECT_EQ(keys().keys_left(), 0u) << c.what;
  }
  EXPECT_EQ(keys().runouts(), 0);
  EXPECT_THAT(fatal_texts, IsEmpty());
}

TEST_F(FormTest, ChangeRewritesTheRecordInPlace) {
  add_zip("10001", "New York", "NY", "USA");
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  keys().key(key::kEnter).type("Troy  ").key(key::kCtrlEnter);
  run(zip_form(), ctx::kChange);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(ZIP::FILE.pointer(), albany);
  EXPECT_THAT(zip_records(), ElementsAre("10001|New York|NY|USA", "12207|Troy|NY|USA"));
  EXPECT_TRUE(saw_status("Editing an existing record"));
}

// A write the store cannot carry out is a fatal stop with the store's text; a user who chooses
// to go on is back in the form with nothing written and the typing kept.
TEST_F(FormTest, AFailedWriteStopsWithTheStoresTextAndWritesNothing) {
  rt_test::TestEngine store;
  ZIP::FILE.close();  // opened by the fixture: the next use opens it through `store`
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  store.fail_write(1, SQLITE_FULL);
  keys().key(key::kEnter).type("Troy  ").key(key::kCtrlEnter).key(key::kCtrlEnter);
  run(zip_form(), ctx::kChange);
  store.fail_write(0, 0);
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_NE(fatal_texts[0].find("full"), std::string::npos) << fatal_texts[0];
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);  // the second save went through
  EXPECT_THAT(zip_records(), ElementsAre("12207|Troy|NY|USA"));
}

// Data that may only be read: the save is refused in the message box with the store's text,
// with no fatal stop; the form stays with the typing and nothing is written.
TEST_F(FormTest, ASaveOnReadOnlyDataIsRefusedInTheFormWithTheTypingKept) {
  rt_test::TestEngine store;
  ZIP::FILE.close();  // opened by the fixture: the next use opens it through `store`
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ZIP::FILE.get(albany);
  store.fail_write(1, SQLITE_READONLY);
  keys().key(key::kEnter).type("Troy  ").key(key::kCtrlEnter);  // refused: the message box
  keys().key(key::kEnter);                                      // back in the form
  keys().key(key::kCtrlEsc).type("Y");                          // leaves, abandoning
  run(zip_form(), ctx::kChange);
  EXPECT_THAT(fatal_texts, IsEmpty());
  EXPECT_TRUE(ever_seen("Changes cannot be saved: ")) << seen(-3, 1, 1, 80);
  EXPECT_EQ(seen(-2, kCityRow, kFieldCol, 6), "Troy  ");
  EXPECT_EQ(ctx::REQUEST, ctx::kChange);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA"));
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(FormTest, SectionKeysJumpAndAltNineIsIgnored) {
  ui::FormDesc form = zip_form();
  form.sections = {&ZIP::ZIP, &ZIP::STATE};
  keys()
      .key(key::alt_digit(2))  // to State
      .type("CA")
      .key(key::alt_digit(9))  // ignored: still in State, the typing kept
      .key(key::alt_digit(3))  // no third section: ignored
      .key(key::kEnter)
      .type("USA")
      .key(key::alt_digit(1))  // back to Zip
      .type("90001")
      .key(key::kCtrlEnter);
  run(form, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("90001||CA|USA"));
}

TEST_F(FormTest, RevalidatingFormRunsTheCompletingPassBeforeWriting) {
  int zip_checks = 0;
  ui::FormDesc form = zip_form();
  form.revalidate = true;
  form.actions = {{&ZIP::ZIP, [&](ui::Form&) { return ++zip_checks > 0; }, true}};
  keys().type("12207").keys({key::kEnter, key::kEnter, key::kEnter, key::kEnter});
  run(form, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|||"));
  EXPECT_EQ(zip_checks, 2);  // by the user, then by the pass from the first field
}

TEST_F(FormTest, BeforeWriteActionsMayWriteThemselvesOrRefuse) {
  const uint32_t albany = add_zip("12207", "Albany", "NY", "USA");
  ui::FormDesc form = zip_form();
  int calls = 0;
  form.before_write = [&](ui::Form& f) {
    if (++calls == 1) {
      f.refuse("Not yet");
      return ui::WriteStep::kStay;
    }
    ZIP::CITY = "Protected";
    ZIP::FILE.put();  // instead of the delete
    return ui::WriteStep::kDone;
  };
  ZIP::FILE.get(albany);
  keys().key(key::kEnter).key(key::kEnter).key(key::kEnter);  // delete, box, delete again
  run(form, ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Protected|NY|USA"));
}

TEST_F(FormTest, StartActionsSetDefaultsAndTheDisplayRoutineShowsDerivedFields) {
  rt::String<20> place;
  ui::FormDesc form = zip_form();
  form.screen.fields.insert(form.screen.fields.begin(), rt::display_field(8, 2, "@s20", place));
  form.start = [](ui::Form&) { ZIP::COUNTRY = "USA"; };
  form.display = [&](ui::Form&) { place = ZIP::CITY.clip() + " " + ZIP::STATE.clip(); };
  keys().type("12207").key(key::kEnter).type("Albany").key(key::kEnter).type("NY").key(key::kEnter);
  keys().key(key::kCtrlEnter);
  run(form, ctx::kAdd);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Albany|NY|USA"));
  EXPECT_EQ(seen(0, kCountryRow, kFieldCol, 3), "USA");
  EXPECT_EQ(seen(-1, 12, 21, 9), "Albany NY");
}

TEST_F(FormTest, MemoryFormRunsItsFinalActionAndClearsTheStatus) {
  rt::String<10> from, to;
  std::vector<std::string> finals;
  ui::FormDesc form;
  form.procedure = "MEMDATRG";
  form.screen = {.rows = 3, .cols = 30, .row = 10, .col = 10, .colour = 0x1F};
  // clang-format off
  form.screen.fields = {
      rt::stop_field (1, 1),
      rt::entry_field(1, 2, "@s10", from, "FROM"),
      rt::entry_field(2, 2, "@s10", to,   "TO"),
      rt::stop_field (3, 30),
  };
  // clang-format on
  form.final_action = [&](ui::Form& f) {
    finals.push_back(from.clip() + "-" + to.clip());
    if (to < from) {
      f.refuse("Ending date must be later than beginning date", &to);
      return false;
    }
    return true;
  };
  std::string model_inside;
  form.display = [&](ui::Form&) { model_inside = ctx::MODEL_NAME.clip(); };
  keys()
      .type("b")
      .key(key::kEnter)
      .type("a")
      .key(key::kEnter)  // refused
      .key(key::kEnter)  // the message box
      .type("c")
      .key(key::kEnter);
  ctx::REQUEST = 7;
  ui::run_form(form);
  EXPECT_EQ(ctx::REQUEST, 0);
  EXPECT_THAT(finals, ElementsAre("b-a", "b-c"));
  EXPECT_EQ(model_inside, "MemForm");
  EXPECT_EQ(seen(0, 22, 1, 36), " F1=Help│?=select│F2=done│F7=cancel│");
  EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), "before");

  keys().type("x").key(key::kCtrlEsc);
  ctx::REQUEST = 7;
  form.display = [](ui::Form&) { EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), ""); };
  ui::run_form(form);
  EXPECT_EQ(ctx::REQUEST, 7);
  EXPECT_EQ(finals.size(), 2u);
}

// A date its picture refuses stays in its field with the typing, whatever key would take it: a
// section key, Up and Ctrl-Enter each beep with the notice, and nothing is taken until Esc undoes
// the typing.
TEST_F(FormTest, ARefusedDateKeepsItsTypingAgainstEveryKeyThatWouldTakeIt) {
  std::vector<std::string> notices;
  std::vector<int64_t> finals;
  rt::set_notice_handler([&](std::string_view text) {
    if (!text.empty()) notices.emplace_back(text);
  });
  ui::FormDesc form;
  form.procedure = "MEMDATES";
  form.screen = {.rows = 3, .cols = 30, .row = 10, .col = 10, .colour = 0x1F};
  // clang-format off
  form.screen.fields = {
      rt::stop_field (1, 1),
      rt::entry_field(1, 2, "@d1", CNT::DATE1, "DATE1"),
      rt::entry_field(2, 2, "@d1", CNT::DATE2, "DATE2"),
      rt::stop_field (3, 30),
  };
  // clang-format on
  form.sections = {&CNT::DATE1, &CNT::DATE2};
  form.final_action = [&](ui::Form&) {
    finals.push_back(CNT::DATE1.integer());
    return true;
  };
  CNT::DATE1 = rt::Value(rt::date(3, 1, 2000));
  CNT::DATE2 = rt::Value(rt::date(9, 1, 2000));
  const int beeps = keys().beeps();
  keys().key(key::kEnter).type("02/30/00");
  keys().keys({key::alt_digit(1), key::kUp, key::kCtrlEnter});
  keys().key(key::kEnter);  // still the refused typing
  keys().key(key::kEsc).key(key::kCtrlEnter);
  ctx::REQUEST = 7;
  ui::run_form(form);
  rt::set_notice_handler(nullptr);
  EXPECT_EQ(ctx::REQUEST, 0);
  EXPECT_EQ(notices, std::vector<std::string>(4, "Invalid date"));
  EXPECT_EQ(keys().beeps(), beeps + 4);
  EXPECT_THAT(finals, ElementsAre(rt::date(3, 1, 2000)));
  EXPECT_EQ(CNT::DATE2.integer(), rt::date(9, 1, 2000));
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(FormTest, AFormWithoutItsSentinelsIsAFaultOfTheProgram) {
  ui::FormDesc form = zip_form();
  form.screen.fields.pop_back();  // no pause field
  ui::run_form(form);
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_NE(fatal_texts[0].find("ZIPF"), std::string::npos);
}

// The form checks its files out with the file manager under its own activation: a file that only
// the form uses is open while it runs and closed when it ends; the caller's files stay open.
TEST_F(FormTest, FilesAreCheckedOutForTheFormsActivation) {
  CNT::FILE.close();
  ui::FormDesc form = zip_form();
  form.other_files = {&CNT::FILE};
  bool open_inside = false;
  form.display = [&](ui::Form&) { open_inside = CNT::FILE.is_open(); };
  keys().type("12207").key(key::kCtrlEnter);
  run(form, ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_TRUE(open_inside);
  EXPECT_FALSE(CNT::FILE.is_open());
  EXPECT_TRUE(ZIP::FILE.is_open());
}

TEST_F(FormTest, HelpContextIsTheFormsWhileOpenAndRestoredAfter) {
  ctx::PROC_NAME = "ZIPLU";
  ctx::MODEL_NAME = "VeltoTable";
  std::string inside;
  ui::FormDesc form = zip_form();
  form.display = [&](ui::Form&) { inside = ctx::PROC_NAME.clip() + "/" + ctx::MODEL_NAME.clip(); };
  keys().key(key::kEsc);
  run(form, ctx::kAdd);
  EXPECT_EQ(inside, "ZIPF/VeltoForm");
  EXPECT_EQ(ctx::PROC_NAME.clip(), "ZIPLU");
  EXPECT_EQ(ctx::MODEL_NAME.clip(), "VeltoTable");
}

// The help lines name the field (its number less one) or the delete; Alt-F1 opens the
// help-editing switch and F8 the file status viewer; the field keeps what was typed.
TEST_F(FormTest, HelpLinesFollowTheFieldAltF1AndF8KeepTheTyping) {
  keys()
      .type("122")
      .key(key::alt_f(1))
      .key(key::kEsc)  // leaves the help-editing switch
      .key(key::kEnd)
      .type("07")
      .key(key::kEnter)
      .key(key::kCtrlEnter);
  run(zip_form(), ctx::kAdd);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|||"));
  EXPECT_TRUE(ever_seen("Help Editing"));
  EXPECT_NE(seen(0, 24, 1, 80).find("ZIPF/Field1"), std::string::npos) << seen(0, 24, 1, 80);
  EXPECT_NE(seen(-1, 24, 1, 80).find("ZIPF/Field2"), std::string::npos) << seen(-1, 24, 1, 80);

  const uint32_t albany = ZIP::FILE.pointer();
  EXPECT_FALSE(ever_seen("File Status Viewer"));
  ZIP::FILE.get(albany);
  keys()
      .key(key::kEnter)
      .type("Tr")
      .key(key::f(8))
      .key(key::kEsc)  // leaves the file status viewer
      .key(key::kEnd)
      .type("oy")
      .key(key::kCtrlEnter);
  run(zip_form(), ctx::kChange);
  EXPECT_TRUE(ever_seen("File Status Viewer"));
  EXPECT_THAT(zip_records(), ElementsAre("12207|Troy||"));

  ZIP::FILE.get(albany);
  keys().key(key::kEsc);
  run(zip_form(), ctx::kDelete);
  EXPECT_NE(seen(-1, 24, 1, 80).find("ZIPF/Delete"), std::string::npos) << seen(-1, 24, 1, 80);
}

// The idle display draws the form's status message on the form, and never over a window opened
// on top of it: the help page (F1) and the file status viewer (F8).
TEST_F(FormTest, TheStatusMessageIsDrawnOnlyWhileTheFormIsOnTop) {
  struct Case {
    const char* what;
    std::vector<int> keys_before;  // then half a second without a key, then Esc
    bool shown;
  };
  const Case cases[] = {
      {"the form", {}, true},
      {"the help page", {key::kHelp}, false},
      {"the file status viewer", {key::f(8)}, false},
  };
  rt::set_idle_procedure(VPM_IDLE);
  help::install_help_display();
  for (const Case& c : cases) {
    ZIP::FILE.clear();
    for (int k : c.keys_before) keys().key(k);
    keys().no_key_for(60).key(key::kEsc);  // leaves the window on top (or the form)
    if (!c.keys_before.empty()) keys().key(key::kEsc);
    const size_t waited = keys().seen().size() + c.keys_before.size();
    run(zip_form(), ctx::kAdd);
    const std::string status = rt::HeadlessDriver::text_of(keys().seen()[waited], 22, 38, 30);
    EXPECT_EQ(status.find("Adding a new record") != std::string::npos, c.shown)
        << c.what << ": " << status;
    EXPECT_EQ(idle_display().status_screens, 0) << c.what;  // given back
  }
  rt::set_help_handler(nullptr);
  rt::set_idle_procedure(nullptr);
}

}  // namespace
}  // namespace ui_test
