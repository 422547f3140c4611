// The first start on a home an earlier build wrote: its data files are converted once, with a
// progress window, every record kept; a start killed during the conversion is followed by a good
// one.
#include "app/convert_home.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/start.h"
#include "data/file_sets.h"
#include "platform/store/first_format.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "support/child_process.h"
#include "support/engine_under_test.h"

namespace {

using rt_test::FirstFormatRecord;

// Old files are made by filling the record buffers of the program's own file globals and copying
// the bytes out, so the vectors a helper returns are exactly what expect_kept() later compares
// with the converted file.
class ConvertHomeTest : public AppTest {
 protected:
  void SetUp() override {
    ONLY_ON_SQLITE("the files an earlier build stored");
    AppTest::SetUp();
  }
  // Contacts named `names` in the first format at DATA\CON_<set>, numbered from 1, the first
  // with notes.
  std::vector<FirstFormatRecord> old_contacts(int set, const std::vector<std::string>& names) {
    std::vector<FirstFormatRecord> records;
    for (const std::string& name : names) {
      // Cleared for each contact, or fields set for the previous one would carry over into this
      // record.
      CON::FILE.clear();
      CON::LASTNAME = rt::utf8_to_cp437(name);
      CON::NUMBER = static_cast<int32_t>(records.size() + 1);
      CON::AMOUNT1 = 12.5;
      // The record is added as raw buffer bytes. records.empty() is evaluated before the push, so
      // only the first contact gets a memo and the rest test an empty one.
      records.push_back({std::string(CON::REC.data(), CON::REC.size()),
                         records.empty() ? std::string("Met at the fair") : ""});
    }
    write(set, "CON", CON::REC.size(), CON::FILE.keys().size(), records);
    return records;
  }
  std::vector<FirstFormatRecord> old_schedule(int set, int items) {
    std::vector<FirstFormatRecord> records;
    for (int i = 0; i < items; ++i) {
      SCH::FILE.clear();
      // The day wraps after 28 so that it stays within March for any count: item 27 falls on the
      // 28th, item 28 on the 1st again. Long lists therefore hold many records with the same date.
      SCH::DATE1 = rt::date(1 + i % 28, 3, 2026);
      SCH::SUBCOM = "Call back";
      records.push_back({std::string(SCH::REC.data(), SCH::REC.size()), ""});
    }
    write(set, "SCH", SCH::REC.size(), SCH::FILE.keys().size(), records);
    return records;
  }
  void write(int set, const char* stem, uint32_t size, size_t keys,
             const std::vector<FirstFormatRecord>& records) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%04d.DAT", stem, set);
    rt_test::write_first_format((dir() / "DATA" / name).string(), size, keys, records);
  }
  // A help file of the first format without messages.
  void old_help_file() {
    // Closed before the file on the disk is replaced, so that the global does not go on with the
    // file it had open.
    HLP::FILE.close();
    rt_test::write_first_format((dir() / "VHL_HELP.DAT").string(), HLP::REC.size(), 1, {});
  }
  static std::vector<std::string> outdated() {
    std::vector<std::string> names;
    for (const data::OutdatedFile& f : data::outdated_files()) names.push_back(f.dos_name);
    return names;
  }
  // Every record of `file` is the one written.
  static void expect_kept(rt::File& file, const std::vector<FirstFormatRecord>& records) {
    // Records are read back by number, so their order counts as well as their content: number n
    // must hold records[n - 1]. A failed ASSERT_EQ leaves only this helper, not the calling test.
    EXPECT_EQ(file.records(), records.size()) << file.name();
    for (uint32_t n = 1; n <= records.size(); ++n) {
      file.get(n);
      ASSERT_EQ(rt::error_code(), 0) << file.name() << ": " << rt::error_text();
      EXPECT_EQ(std::string(file.buffer().data(), file.buffer().size()), records[n - 1].data);
      EXPECT_EQ(file.buffer().memo, records[n - 1].memo);
    }
    file.close();
  }
};

TEST_F(ConvertHomeTest, AnOldHomeIsConvertedOnceWithItsProgressShownAndEveryRecordKept) {
  const auto contacts1 = old_contacts(1, {"Zoë", "Baker", "Carter"});
  const auto contacts2 = old_contacts(2, {"Ångström", "Dupont"});
  const auto schedule2 = old_schedule(2, 3);
  EXPECT_EQ(outdated(),
            (std::vector<std::string>{"DATA\\CON_0001", "DATA\\CON_0002", "DATA\\SCH_0002"}));

  std::vector<std::string> shown;
  // The callback ignores its arguments and reads the screen instead, so the checks below cover
  // what a user sees at each step. An empty string from convert_home() means success.
  EXPECT_EQ(convert_home([&](size_t, const std::string&, uint32_t, uint32_t) {
              shown.push_back(keys().row_text(11) + "|" + keys().row_text(13));
            }),
            "");
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.front().find("Converting the data files of an earlier build"), std::string::npos)
      << shown.front();
  EXPECT_NE(shown.front().find("File 1 of 3: DATA\\CON_0001  0 of 3 records"), std::string::npos)
      << shown.front();
  EXPECT_NE(shown.back().find("File 3 of 3: DATA\\SCH_0002  3 of 3 records"), std::string::npos)
      << shown.back();
  EXPECT_EQ(keys().row_text(13).find("File"), std::string::npos) << "the window is closed";

  EXPECT_TRUE(outdated().empty());
  size_t steps = 0;
  EXPECT_EQ(convert_home([&](size_t, const std::string&, uint32_t, uint32_t) { ++steps; }), "");
  EXPECT_EQ(steps, 0u) << "once";

  expect_kept(CON::FILE, contacts1);
  // The same CON::FILE global serves both sets. This points it at set 2, which is why
  // expect_kept() closes the file after each comparison.
  ASSERT_TRUE(data::set_file_set_names(2));
  expect_kept(CON::FILE, contacts2);
  expect_kept(SCH::FILE, schedule2);
}

TEST_F(ConvertHomeTest, AStartKilledDuringTheConversionIsFollowedByAGoodOne) {
  std::vector<std::string> names;
  // The counts are large so that the kill comes in mid-file: 3000 contacts are converted first,
  // then the schedule is stopped after at least 1000 of its 2500 items.
  for (int i = 0; i < 3000; ++i) names.push_back("Name" + std::to_string(i));
  const auto contacts = old_contacts(1, names);
  const auto schedule = old_schedule(1, 2500);
  old_help_file();
  {
    // Killed in the schedule file, once the help and contacts files are done.
    rt_test::Child start([](int, int) {
      // Run in a child process, since SIGKILL cannot be caught and would end the test program too.
      data::convert_files(data::outdated_files(),
                          [](size_t file, const std::string&, uint32_t done, uint32_t) {
                            // The file index counts from 0: help is 0, contacts 1 and the schedule
                            // 2. The comparison is >= because progress need not be reported at
                            // exactly 1000.
                            if (file == 2 && done >= 1000) raise(SIGKILL);
                          });
    });
    const int status = start.wait();
    // Without this check, a child that finished normally would leave nothing to recover and the
    // rest would prove little.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  // The half-converted schedule must still be listed as outdated, while the two finished files
  // must not be.
  EXPECT_EQ(outdated(), (std::vector<std::string>{"DATA\\SCH_0001"}));

  // The next start converts what is left before it opens any file, then fills the help file.
  EXPECT_EQ(prepare_home(), "");
  end_home_setup();
  EXPECT_TRUE(outdated().empty());
  // The old help file was written with no records, so whatever is found here was put in by this
  // start.
  EXPECT_GT(HLP::FILE.records(), 0u);
  HLP::FILE.close();
  expect_kept(CON::FILE, contacts);
  expect_kept(SCH::FILE, schedule);
}

}  // namespace
