// How the store makes its files: as the umask asks, so that users of one group share a home, and
// never through a link that someone planted at a name the store writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/store_fixture.h"
#include "platform/store/transaction_log.h"
#include "platform/system/process.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

constexpr uid_t kFirstUser = 40001, kSecondUser = 40002;
constexpr gid_t kOffice = 40000;

// Runs the store station as user `uid` of group `gid` alone; its output.
std::string station_as(uid_t uid, gid_t gid, const std::filesystem::path& home,
                       std::vector<std::string> action) {
  std::vector<std::string> argv = {"setpriv",
                                   "--reuid=" + std::to_string(uid),
                                   "--regid=" + std::to_string(gid),
                                   "--clear-groups",
                                   STORE_STATION,
                                   home.string()};
  argv.insert(argv.end(), action.begin(), action.end());
  return rt::run_captured(argv).output;
}

mode_t mode_of(const std::filesystem::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A home of the office group, where every user of the group may make files (set-group-ID, so
// that what they make belongs to the group too).
void make_office_home(const std::filesystem::path& home) {
  ASSERT_EQ(::chown(home.c_str(), 0, kOffice), 0);
  ASSERT_EQ(::chmod(home.c_str(), 02775), 0);
}

TEST_F(StoreTest, FilesFollowTheUmaskSoThatAGroupCanShareItsHome) {
  ONLY_ON_SQLITE("file modes");
  if (geteuid() != 0) GTEST_SKIP() << "running as two other users (setpriv) needs root";
  if (rt::find_program("setpriv").empty()) GTEST_SKIP() << "setpriv is not installed";
  struct Case {
    mode_t umask;
    mode_t mode;
    bool second_user_writes;
  };
  for (const Case& c : {Case{002, 0664, true}, Case{022, 0644, false}}) {
    SCOPED_TRACE("umask " + std::to_string(c.umask));
    TempDir home;
    make_office_home(home.path());
    const mode_t before = ::umask(c.umask);
    const std::string created = station_as(kFirstUser, kOffice, home.path(), {"create"});
    const std::string added = station_as(kSecondUser, kOffice, home.path(), {"add", "Second"});
    ::umask(before);
    ASSERT_EQ(created, "0 \n");
    const std::filesystem::path data = home / "DATA/PPL_0001.DAT";
    EXPECT_EQ(mode_of(data), c.mode);
    EXPECT_EQ(mode_of(data.string() + ".LCK"), c.mode);
    EXPECT_EQ(added,
              c.second_user_writes
                  ? "0 \n"
                  : "91 Changes cannot be saved: " + (home / "DATA").string() + " is read-only\n");
  }
}

// A file made again (keys rebuilt, or created afresh) keeps whom the office let read and write it.
TEST_F(StoreTest, AFileMadeAgainKeepsTheModeOfTheOneItReplaces) {
  ONLY_ON_SQLITE("file modes");
  People& p = people();
  p.add("Kept", 1);
  p.FILE.close();
  ASSERT_EQ(::chmod(p.FILE.path().c_str(), 0640), 0);
  p.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(mode_of(p.FILE.path()), 0640u);
  ASSERT_EQ(::chmod(p.FILE.path().c_str(), 0600), 0);
  p.FILE.create();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(mode_of(p.FILE.path()), 0600u);
}

// A link planted at a name the store writes leads to another user's file, or to a file not yet
// there: neither is ever written or made.
TEST_F(StoreTest, ALinkPlantedAtANameTheStoreWritesIsNeverFollowed) {
  ONLY_ON_SQLITE("links in the home");
  struct Case {
    const char* planted;  // the name within DATA, or in the home for the log
    const char* step;
    bool step_succeeds;
  };
  const Case cases[] = {
      {"PPL_0001.DAT.NEW", "create", true},    {"PPL_0001.DAT.NEW", "build", true},
      {"PPL_0001.DAT.NEW-wal", "build", true}, {"PPL_0001.DAT.NEW-journal", "build", true},
      {"PPL_0001.DAT.LCK", "create", false},   {"LOGOUT.TRN", "log", true},
  };
  for (const Case& c : cases) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(c.planted) + " for " + c.step + (dangling ? ", dangling" : ""));
      TempDir home, elsewhere;
      rt::set_home(home.path());
      const std::filesystem::path target = elsewhere / "theirs";
      if (!dangling) write_file(target, "someone else's\n");
      People p;
      std::filesystem::create_directories(home / "DATA");
      if (std::string(c.step) != "create") {
        p.FILE.create();
        p.add("Kept", 1);
        p.FILE.close();
      }
      const std::filesystem::path link =
          (std::string(c.planted).ends_with(".TRN") ? home.path() : home / "DATA") / c.planted;
      std::filesystem::create_symlink(target, link);

      if (std::string(c.step) == "create") {
        p.FILE.create();
      } else if (std::string(c.step) == "build") {
        p.FILE.build();
      } else {
        rt::TransactionLog log("logout.trn");
        log.note(p.FILE, 1);
        log.commit();
      }
      EXPECT_EQ(error_code() == 0, c.step_succeeds) << error_text();
      if (dangling) {
        EXPECT_FALSE(std::filesystem::exists(target)) << "a file was made through the link";
      } else {
        EXPECT_EQ(read_file(target), "someone else's\n");
      }
      if (c.step_succeeds && std::string(c.step) != "create") {
        p.FILE.get(1);
        EXPECT_EQ(p.last(), "Kept");
      }
    }
  }
  rt::set_home(home_.path());
}

}  // namespace
}  // namespace rt_test
