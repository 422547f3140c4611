// The home's set-up lock: one holder at a time, the others told and waiting, no planted link.
#include "platform/system/home_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/value/error.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::TempDir;

TEST(HomeLock, ASecondStationIsToldAndWaitsUntilTheFirstLetsGo) {
  TempDir home;
  int held[2], go[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {  // the first station: takes the lock, keeps it until told to go on
    alarm(10);       // or dies, should the second never tell it, so that the test fails, not hangs
    HomeLock lock;
    const bool taken = lock.take(home.path());
    char byte = taken ? 'y' : 'n';
    if (write(held[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(1);
    _exit(taken ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(read(held[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');

  HomeLock second;
  int told = 0;
  // Being told of the wait is the moment to let the first station finish.
  EXPECT_TRUE(second.take(home.path(), [&] {
    ++told;
    EXPECT_EQ(write(go[1], "g", 1), 1);
  }));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(second.locked());
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {held[0], held[1], go[0], go[1]}) close(fd);

  second.release();
  HomeLock again;
  EXPECT_TRUE(again.take(home.path(), [&] { ++told; }));
  EXPECT_EQ(told, 1) << "a free lock is taken without a word";
}

TEST(HomeLock, ALinkPlantedAsTheLockFileIsRefused) {
  TempDir home, elsewhere;
  rt_test::write_file(elsewhere / "own", "someone's own text");
  std::filesystem::create_symlink(elsewhere / "own", home / kHomeLockFile);
  HomeLock lock;
  EXPECT_FALSE(lock.take(home.path()));
  EXPECT_EQ(error_text(),
            "NOT A REGULAR FILE (a symbolic link): " + (home / kHomeLockFile).string());
  EXPECT_EQ(rt_test::read_file(elsewhere / "own"), "someone's own text");
}

}  // namespace
}  // namespace rt
