// ASCEXP and ASCIMP on the headless screen: the questions, the order, the progress and the
// outcome as the user sees them, and the files afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/ascexp.h"
#include "exchange/ascimp.h"
#include "exchange_fixture.h"
#include "platform/screen/keys.h"

namespace exchange_test {
namespace {

namespace key = rt::key;

class ExchangeProcedureTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    add({2, "Zed", "Alpha"});
    add({3, "Amos", "Beta", false});
    add({4, "Bell", "Gamma"});
    CON::FILE.close();  // the procedures have the file manager open it
    ASSERT_LE(file().string().size(), 64u) << "the path must fit XME:PATH";
  }
  // Types `path` into the file name form and completes it.
  void name(const std::filesystem::path& path) { keys().type(path.string()).key(key::kCtrlEnter); }
  static std::string last_name_of_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l.substr(10, 6) + ";";
    return out;
  }
};

TEST_F(ExchangeProcedureTest, ExportWritesTheFlaggedContactsInTheChosenOrder) {
  name(file());
  keys().key(key::kDown).key(key::kEnter);  // Order to Print: Company Name
  keys().key(key::kEnter);                  // the message
  ASCEXP();
  EXPECT_TRUE(ever_seen("ASCII Path and File Name :")) << screens();
  EXPECT_TRUE(ever_seen("Order to Print"));
  EXPECT_TRUE(ever_seen("2 Records Added to people.txt")) << screens();
  EXPECT_EQ(screen.text(1, 42, 20), "2 o                 ");  // cleared from column 45
  const std::vector<std::string> got = lines(file());
  ASSERT_EQ(got.size(), 2u) << read(file());
  EXPECT_EQ(got[0].rfind("\"\",\"Pat\",\"\",\"Zed\",", 0), 0u) << got[0];
  EXPECT_EQ(got[1].rfind("\"\",\"Pat\",\"\",\"Bell\",", 0), 0u) << got[1];
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(ExchangeProcedureTest, TheProgressShowsAddedOfReadOnTheTopRow) {
  name(file());
  keys().key(key::kEnter);  // Last Name
  ASCEXP();                 // the message waits on the last key of the script
  bool shown = false;
  for (const rt::CellGrid& g : keys().seen())
    shown = shown || rt::HeadlessDriver::text_of(g, 1, 42, 22) == "2 of 3 Records Added  ";
  EXPECT_TRUE(shown) << screens();
}

// The old file is emptied only once the order is chosen: leaving the order keeps it.
TEST_F(ExchangeProcedureTest, AnExistingFileIsKeptUntilTheOrderIsChosen) {
  const std::string old_text = "\"old\"\r\n";
  struct Case {
    const char* name;
    std::vector<int> keys;  // after the name: the two questions and the order
    std::string after;      // "" the old text
  };
  const std::vector<Case> cases = {
      {"No to continue", {'N'}, ""},
      {"Esc at the order", {'Y', 'N', key::kEsc}, ""},
      {"Esc at append", {'Y', key::kEsc}, ""},
      {"Append", {'Y', 'Y', key::kEnter, key::kEnter}, "appended"},
      {"Empty", {'Y', 'N', key::kEnter, key::kEnter}, "emptied"},
  };
  for (const Case& c : cases) {
    write(file(), old_text);
    name(file());
    for (int k : c.keys) keys().key(k);
    ASCEXP();
    const std::vector<std::string> got = lines(file());
    if (std::string(c.after).empty()) {
      EXPECT_EQ(read(file()), old_text) << c.name;
    } else if (std::string(c.after) == "appended") {
      EXPECT_EQ(got.size(), 3u) << c.name;
      EXPECT_EQ(got.front(), "\"old\"") << c.name;
    } else {
      EXPECT_EQ(got.size(), 2u) << c.name;
      EXPECT_NE(got.front(), "\"old\"") << c.name;
    }
  }
  EXPECT_TRUE(ever_seen("File Already Exists - Continue?"));
  EXPECT_TRUE(ever_seen("Append to existing file?"));
}

TEST_F(ExchangeProcedureTest, ImportAsksAgainForANameThatIsNotThere) {
  write(file("in.txt"), "\"\",\"Ann\",\"\",\"New\"\r\n\"\",\"\",\"\",\"Newer\"\r\n");
  name(file("missing.txt"));
  keys().key('Y');  // File Not Found - Continue
  name(file("in.txt"));
  keys().key(key::kEnter);  // the message
  ASCIMP();
  EXPECT_TRUE(ever_seen("File Not Found - Continue?")) << screens();
  EXPECT_TRUE(ever_seen("2 Records Added to in.txt")) << screens();
  CON::FILE.share();
  EXPECT_EQ(contacts(),
            (std::vector<std::string>{"2|Zed|Alpha|0|1", "3|Amos|Beta|0|0", "4|Bell|Gamma|0|1",
                                      "5|New||0|1", "6|Newer||0|1"}));
}

TEST_F(ExchangeProcedureTest, LeavingTheNameOrAnsweringNoChangesNothing) {
  const std::vector<std::vector<int>> scripts = {{key::kEsc}, {key::kCtrlEsc}};
  for (const auto& script : scripts) {
    for (int k : script) keys().key(k);
    ASCIMP();
  }
  name(file("missing.txt"));
  keys().key('N');
  ASCIMP();
  keys().key(key::kEsc);
  ASCEXP();
  CON::FILE.share();
  EXPECT_EQ(contacts().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_FALSE(std::filesystem::exists(file("missing.txt")));
  EXPECT_FALSE(ever_seen("Records Added"));
}

}  // namespace
}  // namespace exchange_test
