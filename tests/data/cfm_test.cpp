// The file manager: activations and levels, opening on demand, creating, rebuilding, exits,
// registration and giving files up around an external program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cfm_fixture.h"
#include "data/con.h"
#include "data/context.h"
#include "data/flt.h"
#include "data/var.h"
#include "data/zip.h"
#include "platform/screen/display.h"
#include "platform/screen/headless_driver.h"
#include "platform/value/text.h"

namespace {

using Texts = std::vector<std::string>;

// The buffer is cleared first so that nothing from the previous record is stored with the new one.
// A failed ASSERT here returns from this helper but not from the test that called it.
void add_contact(const char* last_name, int number) {
  CON::REC.clear();
  CON::LASTNAME = last_name;
  CON::NUMBER = number;
  CON::FILE.add();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
}

// The table is kept in label order while the file numbers are independent of it: CFG comes first
// with number 12 and CONTACTS third with number 1. A create flag of 0 means a missing file is left
// missing, as the VARIABLE test below shows. Status 0 is the state before a file's first use
// through the manager.
TEST_F(CfmTest, StartUpRegistersThirteenFilesByLabelWithTheirCreateFlags) {
  EXPECT_EQ(procs(), Texts{"PC/1"});
  std::vector<std::string> labels;
  for (const CfmFile& f : Q_CFM_File) labels.push_back(f.label.clip());
  EXPECT_EQ(labels, (Texts{"CFG", "CODES", "CONTACTS", "CONTROL", "FIL", "FLT", "NOTICES",
                           "RP3TOKN", "SCH", "VARIABLE", "VHL_HELP", "XME", "ZIP"}));
  const struct {
    const char* label;
    int number;
    int create;
  } expected[] = {
      {"CONTACTS", 1, 1}, {"CODES", 2, 1},    {"CONTROL", 3, 1},   {"SCH", 4, 1}, {"NOTICES", 5, 1},
      {"RP3TOKN", 6, 0},  {"VARIABLE", 7, 0}, {"ZIP", 8, 1},       {"XME", 9, 0}, {"FLT", 10, 1},
      {"FIL", 11, 1},     {"CFG", 12, 1},     {"VHL_HELP", 13, 1},
  };
  for (const auto& e : expected) {
    const CfmFile& f = registered(e.label);
    EXPECT_EQ(f.fileno, e.number) << e.label;
    EXPECT_EQ(f.create, e.create) << e.label;
    EXPECT_EQ(f.status, 0) << e.label;
  }
}

TEST_F(CfmTest, DispatcherWorksAsPcInternalAndRestoresTheHelpContext) {
  ctx::PROC_NAME = "CONTU";
  ctx::MODEL_NAME = "VeltoTable";
  std::string seen;
  // This replaces the fixture's collector, because the context has to be read while the dispatcher
  // is still running. By the time C_FILMGR returns, the caller's names are back.
  set_cfm_message(
      [&](const std::string&) { seen = ctx::PROC_NAME.clip() + "/" + ctx::MODEL_NAME.clip(); });
  CON::FILE.create();
  CON::FILE.share();  // opened outside the manager, so the reopen below sends a message
  Q_CFM_Save.entry = CfmSave{rt::String<12>("CONTU"), rt::String<2>("1"), 1, 0};
  C_FILMGR(1, 1);
  EXPECT_EQ(seen, "PC/Internal");
  EXPECT_EQ(ctx::PROC_NAME.clip(), "CONTU");
  EXPECT_EQ(ctx::MODEL_NAME.clip(), "VeltoTable");
}

// Names are stored in upper case, so "Contu" and "CONTU" share one count of levels. The sequence
// number starts at 0 with PC, which gives the fourth entry 3. After level 1 is left, level 2 is
// still registered, yet the next activation gets 1 and not 3.
TEST_F(CfmTest, LevelsCountPerNameInAnyCase) {
  EXPECT_EQ(CFM_INIT("Contu"), 1);
  EXPECT_EQ(CFM_INIT("CONTU"), 2);
  EXPECT_EQ(CFM_INIT("conf"), 1);
  EXPECT_EQ(procs(), (Texts{"PC/1", "CONTU/1", "CONTU/2", "CONF/1"}));
  EXPECT_EQ(Q_CFM_Proc.at(4).seq, 3);
  CFM_EXIT("contu", 1);
  EXPECT_EQ(CFM_INIT("CONTU"), 1);  // the lowest free level again
}

// A level is held as a two-character text, so 99 is the highest one. The refused activation
// returns 0 and leaves no entry behind, so a caller has to look at the result to notice it.
TEST_F(CfmTest, AllNinetyNineLevelsTakenGivesZero) {
  for (int level = 1; level <= 99; ++level) ASSERT_EQ(CFM_INIT("SCHTU"), level);
  EXPECT_EQ(CFM_INIT("SCHTU"), 0);
  EXPECT_EQ(Q_CFM_Proc.count(), 100u);  // PC and the 99; nothing added for the refusal
}

// A file belongs to the activation that first had it opened. The second check finds it open
// through the manager and adds no use entry, so leaving CONF has nothing to close.
TEST_F(CfmTest, FileDeclaredByTwoActivationsOpensOnceAndClosesWithTheFirst) {
  const int first = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", first, "CONTU");
  ASSERT_TRUE(CON::FILE.is_open());
  EXPECT_EQ(registered("CONTACTS").status, 1);

  const int second = CFM_INIT("CONF");
  CFM_CHECK(CON::FILE, "Contacts", second, "CONF");
  EXPECT_EQ(uses(), Texts{"CONTU/1/CONTACTS"});
  EXPECT_TRUE(messages_.empty());

  CFM_EXIT("CONF", second);
  EXPECT_TRUE(CON::FILE.is_open());
  CFM_EXIT("CONTU", first);
  EXPECT_FALSE(CON::FILE.is_open());
  EXPECT_TRUE(uses().empty());
  EXPECT_EQ(procs(), Texts{"PC/1"});
  EXPECT_TRUE(stops_.empty());
}

// Declaring a file does not hold it open. ZIPLU opened it, so its exit closes it although MAIN
// declared it too, and MAIN has to check again before using it, which then makes MAIN the owner.
TEST_F(CfmTest, FileFirstOpenedByTheCalledProcedureClosesWhenItReturns) {
  const int outer = CFM_INIT("MAIN");
  const int inner = CFM_INIT("ZIPLU");
  CFM_CHECK(ZIP::FILE, "zip", inner, "ZIPLU");
  CFM_CHECK(ZIP::FILE, "zip", outer, "MAIN");  // already open through the manager
  CFM_EXIT("ZIPLU", inner);
  EXPECT_FALSE(ZIP::FILE.is_open());
  CFM_CHECK(ZIP::FILE, "zip", outer, "MAIN");
  EXPECT_TRUE(ZIP::FILE.is_open());
  EXPECT_EQ(uses(), Texts{"MAIN/1/ZIP"});
}

TEST_F(CfmTest, RecursiveExitClosesOnlyItsOwnLevelAndDeeper) {
  const int one = CFM_INIT("SCHTU");
  CFM_CHECK(CON::FILE, "CONTACTS", one, "SCHTU");
  const int two = CFM_INIT("SCHTU");
  CFM_CHECK(ZIP::FILE, "zip", two, "SCHTU");
  const int three = CFM_INIT("SCHTU");
  CFM_CHECK(FLT::FILE, "FLT", three, "SCHTU");
  ASSERT_EQ(two, 2);
  ASSERT_EQ(three, 3);

  // Leaving level 2 gives up the files of levels 2 and 3 but removes just the level 2 entry from
  // the procedure table, so SCHTU/3 stays listed without any files.
  CFM_EXIT("SCHTU", two);
  EXPECT_TRUE(CON::FILE.is_open());
  EXPECT_FALSE(ZIP::FILE.is_open());
  EXPECT_FALSE(FLT::FILE.is_open());
  EXPECT_EQ(uses(), Texts{"SCHTU/1/CONTACTS"});
  EXPECT_EQ(procs(), (Texts{"PC/1", "SCHTU/1", "SCHTU/3"}));
}

TEST_F(CfmTest, LevelTenIsNotBelowLevelTwo) {
  for (int level = 1; level <= 9; ++level) CFM_INIT("P");
  const int ten = CFM_INIT("P");
  ASSERT_EQ(ten, 10);
  // Level 2 itself has no file here. Its exit must still take ZIP, since 10 is at least 2, and
  // must leave CONTACTS, since 1 is below 2.
  CFM_CHECK(ZIP::FILE, "zip", ten, "P");
  CFM_CHECK(CON::FILE, "CONTACTS", 1, "P");
  CFM_EXIT("P", 2);  // levels compare as numbers, not as the texts "10" and "2 "
  EXPECT_FALSE(ZIP::FILE.is_open());
  EXPECT_TRUE(CON::FILE.is_open());
}

TEST_F(CfmTest, MissingCreatableFileIsCreatedEmptyOnFirstUse) {
  // The probe shows that the file is really absent beforehand, so its presence afterwards is the
  // work of the check.
  ASSERT_EQ(rt::engine().probe(ZIP::FILE.path()).code, rt::kFileNotFound);
  CfmActivation act("ZIPLU");
  act.check(ZIP::FILE);
  EXPECT_TRUE(rt::engine().probe(ZIP::FILE.path()).ok());
  EXPECT_TRUE(ZIP::FILE.is_open());
  EXPECT_EQ(ZIP::FILE.records(), 0u);
  EXPECT_EQ(uses(), Texts{"ZIPLU/1/ZIP"});
  EXPECT_TRUE(stops_.empty());
}

// With a create flag of 0 the check neither creates the file nor stops the program. It records the
// use and sets the status, and the error first appears when a record is read.
TEST_F(CfmTest, MissingSuppliedFileIsInUseButClosedAndItsFirstReadFails) {
  {
    // The inner scope makes the helper's exit run before the last two expectations: giving up a
    // file that was never open must empty the use table without a stop.
    CfmActivation act("SEL_VAR");
    act.check(VAR::FILE);
    EXPECT_EQ(uses(), Texts{"SEL_VAR/1/VARIABLE"});
    EXPECT_EQ(registered("VARIABLE").status, 1);
    EXPECT_FALSE(VAR::FILE.is_open());
    EXPECT_EQ(rt::engine().probe(VAR::FILE.path()).code, rt::kFileNotFound);
    VAR::FILE.get(1u);
    EXPECT_EQ(rt::error_code(), rt::kFileNotFound);
    EXPECT_EQ(rt::error_text(), "FILE NOT FOUND");
  }
  EXPECT_TRUE(uses().empty());
  EXPECT_TRUE(stops_.empty());
}

TEST_F(CfmTest, LabelsBeginningWithXXAreNotManaged) {
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "xxContacts", level, "CONTU");
  EXPECT_FALSE(CON::FILE.is_open());
  EXPECT_TRUE(uses().empty());
  EXPECT_EQ(registered("CONTACTS").status, 0);
}

// A file that is open without a use entry is reported and then adopted by the activation that
// checks it, which is why the exit below closes it. The label and procedure are recorded in upper
// case whatever the caller typed.
TEST_F(CfmTest, FileOpenedOutsideTheManagerIsReportedAndRecorded) {
  CON::FILE.create();
  CON::FILE.share();
  ASSERT_EQ(rt::error_code(), 0);
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "Contacts", level, "ConTU");
  EXPECT_EQ(messages_, Texts{"CFM ERROR: CONTACTS opened outside of CFM. "});
  EXPECT_EQ(uses(), Texts{"CONTU/1/CONTACTS"});
  CFM_EXIT("CONTU", level);
  EXPECT_FALSE(CON::FILE.is_open());
}

TEST_F(CfmTest, SaveGivesEveryFileUpAndReopenRestoresRecordsAndActivations) {
  const int outer = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", outer, "CONTU");
  const int inner = CFM_INIT("CONF");
  CFM_CHECK(ZIP::FILE, "zip", inner, "CONF");
  CFM_CHECK(VAR::FILE, "VARIABLE", inner, "CONF");  // missing: in use, closed
  add_contact("Abel", 1);
  add_contact("Baker", 2);
  add_contact("Cole", 3);
  // Moves off the last record added, so that the saved position is 2 and not the 3 that the adds
  // left.
  CON::FILE.get(2u);
  ZIP::REC.clear();
  ZIP::ZIP = "12345";
  ZIP::CITY = "Springfield";
  ZIP::FILE.add();
  const Texts before = uses();

  CFM_SAVE();
  EXPECT_FALSE(CON::FILE.is_open());
  EXPECT_FALSE(ZIP::FILE.is_open());
  EXPECT_TRUE(uses().empty());
  // VARIABLE counts as the third entry even though it was never open: uses are saved, not just
  // open files. That is how its activation gets it back after the reopen.
  ASSERT_EQ(Q_CFM_Save.count(), 3u);
  // Table positions count from 1, so 0 means nothing matched and must be ruled out before at() is
  // called.
  size_t con = Q_CFM_Save.find_if([](const CfmSave& s) { return s.fileno == 1; });
  ASSERT_NE(con, 0u);
  EXPECT_EQ(Q_CFM_Save.at(con).pointer, 2);
  EXPECT_EQ(Q_CFM_Save.at(con).proc.clip(), "CONTU");

  CON::REC.clear();  // the external program runs; the buffers are no longer the records'
  ZIP::REC.clear();
  CFM_REOPEN();
  EXPECT_TRUE(CON::FILE.is_open());
  EXPECT_TRUE(ZIP::FILE.is_open());
  EXPECT_FALSE(VAR::FILE.is_open());
  EXPECT_EQ(CON::FILE.pointer(), 2u);
  EXPECT_EQ(CON::LASTNAME.clip(), "Baker");
  EXPECT_EQ(ZIP::CITY.clip(), "Springfield");
  EXPECT_EQ(uses(), before);
  EXPECT_EQ(Q_CFM_Save.count(), 0u);
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(stops_.empty());

  CFM_EXIT("CONF", inner);  // the activations own their files again
  EXPECT_FALSE(ZIP::FILE.is_open());
  EXPECT_TRUE(CON::FILE.is_open());
}

// A file the start-up opens without registering it (like the report set-up files).
struct SetupFile {
  // The order of these members matters: they are initialised as declared, and both NAME and FILE
  // are built on REC.
  rt::Record REC{"STP", 10};
  rt::StrField NAME{REC, "NAME", 0, 10};
  rt::File FILE{{"RP3Pntr", "data\\stpfile.DAT", rt::kCreateWhenMissing}, REC, {}};
};

// The label is absent from the registered files, so giving up, reopening and closing have to work
// for files the manager knows solely from a check.
TEST_F(CfmTest, UnregisteredFilesAreGivenUpReopenedAndClosedToo) {
  SetupFile setup;
  setup.FILE.create();
  ASSERT_EQ(rt::error_code(), 0);
  const int level = CFM_INIT("START");
  CFM_CHECK(setup.FILE, "RP3Pntr", level, "START");
  ASSERT_TRUE(setup.FILE.is_open());
  setup.NAME = "Laser";
  setup.FILE.add();

  CFM_SAVE();
  EXPECT_FALSE(setup.FILE.is_open());
  // With the buffer emptied, "Laser" can come back only if the reopen reads the record again.
  setup.REC.clear();
  CFM_REOPEN();
  EXPECT_TRUE(setup.FILE.is_open());
  EXPECT_EQ(setup.NAME.clip(), "Laser");
  EXPECT_EQ(uses(), Texts{"START/1/RP3PNTR"});

  CFM_EXIT("START", level);
  EXPECT_FALSE(setup.FILE.is_open());
  EXPECT_TRUE(stops_.empty());
  cfm_reset();  // forget the file before it goes out of scope
}

// No activation has the manager's own name, yet this exit is not treated as a missing procedure.
// It closes the files of PC as well as those of CONTU and empties the procedure table, PC
// included.
TEST_F(CfmTest, ExitUnderTheManagersNameClosesEverything) {
  SetupFile setup;
  setup.FILE.create();
  CFM_CHECK(setup.FILE, "RP3Pntr", 1, "PC");
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", level, "CONTU");
  CFM_EXIT("C_FilMgr", 1);
  EXPECT_FALSE(CON::FILE.is_open());
  EXPECT_FALSE(setup.FILE.is_open());
  EXPECT_TRUE(uses().empty());
  EXPECT_TRUE(procs().empty());
  EXPECT_TRUE(stops_.empty());
  cfm_reset();
}

// Records a row of every presentation, so what was shown during a call can be checked after it.
class RecordingDriver : public rt::HeadlessDriver {
 public:
  // The base class has to take the cells first, because row_text and attr read what it last
  // presented.
  void present(const rt::CellGrid& cells, int row, int col, bool visible) override {
    rt::HeadlessDriver::present(cells, row, col, visible);
    rows_25.push_back(row_text(25));
    attrs_25.push_back(attr(25, 1));
  }
  // Both lists grow by one per presentation, so the same index gives the text and the colour of
  // one moment.
  std::vector<std::string> rows_25;
  std::vector<uint8_t> attrs_25;
};

// Writing through a second file object with the same data path but no keys leaves a record that
// the real file's keys do not cover. Opening ZIP::FILE then has to rebuild them.
TEST_F(CfmTest, DamagedKeysAreRebuiltWithTheProgressLineOnRow25) {
  {
    rt::File keyless({"zip", "DATA\\zip.DAT", rt::kCreateWhenMissing}, ZIP::REC, {});
    keyless.create();
    ZIP::REC.clear();
    ZIP::ZIP = "54321";
    ZIP::CITY = "Shelbyville";
    keyless.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  RecordingDriver driver;
  rt::start_screen(driver);
  // A recognisable row 25 lets the test tell a restored line from one that was merely blanked.
  rt::show(25, 1, rt::all("x", 80));
  CFM_CHECK(ZIP::FILE, "zip", 1, "PC");

  // The text is 28 characters long, so centring it in 80 columns leaves 26 blanks on either side.
  const std::string line = rt::center("Rebuilding Key Files For ZIP", 80);
  size_t shown = 0;
  for (; shown < driver.rows_25.size(); ++shown)
    if (driver.rows_25[shown] == line) break;
  // If no presentation matched, the index equals the size of the list, so this must stop the test
  // before the colour is looked up.
  ASSERT_LT(shown, driver.rows_25.size()) << "the progress line was never presented";
  EXPECT_EQ(driver.attrs_25[shown], 0x4E);
  rt::refresh();
  EXPECT_EQ(driver.row_text(25), rt::all("x", 80));  // the line below is back
  rt::stop_screen();

  EXPECT_TRUE(ZIP::FILE.is_open());
  EXPECT_EQ(uses(), Texts{"PC/1/ZIP"});
  // Clearing the buffer ensures that the city found below was read through the rebuilt key.
  ZIP::REC.clear();
  ZIP::ZIP = "54321";
  ZIP::FILE.get(ZIP::KZIP);
  EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(ZIP::CITY.clip(), "Shelbyville");
  EXPECT_TRUE(stops_.empty());
}

TEST_F(CfmTest, OtherOpenErrorsStopWithTheFileErrorText) {
  ONLY_ON_SQLITE("a data file that is not one");
  // An output stream does not create directories, so the folder must exist before the false data
  // file can be written.
  std::filesystem::create_directories(std::filesystem::path(CON::FILE.path()).parent_path());
  std::ofstream(CON::FILE.path()) << "this is not a data file, only text that fills some pages";
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "Contacts", level, "CONTU");
  // The captured stop returns instead of ending the program, so the check runs on and the test can
  // see that no use was recorded.
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_TRUE(stops_[0].starts_with("File Error: CONTACTS: ")) << stops_[0];
  // The prefix alone is 22 characters; a longer text shows that the reason for the failure follows
  // it.
  EXPECT_GT(stops_[0].size(), std::string("File Error: CONTACTS: ").size());
  EXPECT_TRUE(uses().empty());  // continuing records nothing
}

TEST_F(CfmTest, ExitStopsWhenTheTablesDisagree) {
  CFM_EXIT("NOSUCH", 1);
  EXPECT_EQ(stops_, Texts{"Q_CFM_Exit: Proc Missing in Q_CFM_Proc"});

  stops_.clear();
  // The use entry is added by hand with a label that is not registered. The exit stops on it but,
  // once continued, still removes both the use and the activation.
  const int level = CFM_INIT("GHOST");
  Q_CFM_Use.entry = CfmUse{rt::String<12>("GHOST"), rt::String<2>("1"), rt::String<12>("NOFILE")};
  Q_CFM_Use.add();
  CFM_EXIT("GHOST", level);
  EXPECT_EQ(stops_, Texts{"Q_CFM_Exit: File Missing in Q_CFM_File"});
  EXPECT_TRUE(uses().empty());
  EXPECT_EQ(procs(), Texts{"PC/1"});
}

// The helper enters the procedure when constructed and leaves it when destroyed, so nested scopes
// unwind innermost first: level 2 gives up ZIP while level 1 keeps CONTACTS.
TEST_F(CfmTest, ActivationHelperBracketsAProcedure) {
  {
    CfmActivation outer("CONTU");
    outer.check(CON::FILE);
    {
      CfmActivation again("CONTU");
      EXPECT_EQ(again.level(), 2);
      again.check(ZIP::FILE);
      EXPECT_EQ(uses(), (Texts{"CONTU/1/CONTACTS", "CONTU/2/ZIP"}));
    }
    EXPECT_FALSE(ZIP::FILE.is_open());
    EXPECT_TRUE(CON::FILE.is_open());
  }
  EXPECT_FALSE(CON::FILE.is_open());
  EXPECT_EQ(procs(), Texts{"PC/1"});
}

// Request 2 reports on file 1 through the indication and the save entry, and request 3 closes it.
// The second report must reset the pointer to 0, or the 1 from the first would linger.
TEST_F(CfmTest, OpenIndicationFollowsTheFile) {
  CON::FILE.create();
  CON::FILE.share();
  add_contact("Abel", 1);
  C_FILMGR(2, 1);
  EXPECT_EQ(CFM_OPEN_INDICATION, 1);
  EXPECT_EQ(Q_CFM_Save.entry.pointer, 1);
  C_FILMGR(3, 1);
  C_FILMGR(2, 1);
  EXPECT_EQ(CFM_OPEN_INDICATION, 0);
  EXPECT_EQ(Q_CFM_Save.entry.pointer, 0);
}

}  // namespace
