// backup and check on the real binary: a backup taken while another process writes opens and
// passes its check; a damaged file makes check exit 1.
#include <gtest/gtest.h>
#include <poll.h>

#include <fstream>

#include "cli_fixture.h"
#include "support/child_process.h"

namespace cli_test {
namespace {

class BackupCheckTest : public CliTest {};

size_t lines_of(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST_F(BackupCheckTest, ABackupTakenWhileAnotherProcessWritesIsWholeAndSound) {
  close_all();
  // The writer adds contacts one committed write at a time until told to stop, saying when it
  // has 50 and, at the end, how many it added.
  rt_test::Child writer([](int to_parent, int from_parent) {
    CON::FILE.share();
    int added = 0;
    for (pollfd stop{from_parent, POLLIN, 0}; ::poll(&stop, 1, 0) == 0;) {
      CON::FILE.clear();
      CON::NUMBER = added + 2;
      CON::LASTNAME = "Writer";
      CON::FILE.add();
      if (rt::error_code() != 0) break;
      if (++added == 50) rt_test::tell(to_parent, "ready");
    }
    rt_test::tell(to_parent, std::to_string(added));
  });
  ASSERT_TRUE(writer.started());
  ASSERT_EQ(writer.read_line(), "ready");
  const std::filesystem::path copy = scratch() / "copy";
  const Outcome backup = ordyle({"backup", copy.string()});
  writer.send("stop");
  const int added = std::stoi(writer.read_line());
  writer.wait();
  ASSERT_EQ(backup.status, 0) << shown(backup);
  EXPECT_NE(backup.err.find("2 data files copied to " + copy.string()), std::string::npos)
      << shown(backup);
  // No journal or part file is left beside the copies.
  for (const auto& entry : std::filesystem::directory_iterator(copy / "DATA")) {
    EXPECT_EQ(entry.path().extension(), ".DAT") << entry.path();
  }

  const Outcome check = ordyle({"check", "--home", copy.string()}, false);
  EXPECT_EQ(check.status, 0) << shown(check);
  EXPECT_EQ(check.out, "ok\tDATA/CON_0001.DAT\nok\tDATA/SCH_0001.DAT\n");
  const Outcome copied = ordyle({"query", "writer", "--home", copy.string()}, false);
  ASSERT_EQ(copied.status, 0) << shown(copied);
  // Every contact written before the backup began, and none beyond what the writer added.
  EXPECT_GE(lines_of(copied.out), 50u);
  EXPECT_LE(lines_of(copied.out), static_cast<size_t>(added));
}

TEST_F(BackupCheckTest, ADamagedFileIsToldAndCheckExitsOne) {
  for (int32_t n = 2; n < 400; ++n) {
    add(Contact{n, "Filler", "A", "A company name long enough to fill pages"});
  }
  close_all();
  const std::filesystem::path contacts = dir() / "DATA" / "CON_0001.DAT";
  const Outcome sound = ordyle({"check"});
  ASSERT_EQ(sound.status, 0) << shown(sound);
  {
    // Garbage over the middle of a page inside the file, past its header.
    std::fstream file(contacts, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_GT(std::filesystem::file_size(contacts), 5u * 4096);
    file.seekp(3 * 4096 + 40);
    const std::string garbage(600, '\x5A');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  std::ofstream(dir() / "DATA" / "COD_0001.DAT") << "this is no data file\n";

  const Outcome run = ordyle({"check"});
  EXPECT_EQ(run.status, 1) << shown(run);
  EXPECT_TRUE(run.out.starts_with("damaged\tDATA/COD_0001.DAT\t")) << shown(run);
  EXPECT_NE(run.out.find("\ndamaged\tDATA/CON_0001.DAT\t"), std::string::npos) << shown(run);
  EXPECT_NE(run.out.find("not a data file of this program"), std::string::npos) << shown(run);
  EXPECT_NE(run.out.find("\nok\tDATA/SCH_0001.DAT\n"), std::string::npos) << shown(run);
  EXPECT_EQ(lines_of(run.out), 3u) << shown(run);
  EXPECT_NE(run.err.find("2 of 3 data files damaged"), std::string::npos) << shown(run);
}

}  // namespace
}  // namespace cli_test
