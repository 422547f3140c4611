// Real disks that fill up or may only be read, on a small file system of this test's own (a
// private tmpfs).
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/store/store_fixture.h"
#include "support/child_process.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// In a child process: mounts an empty tmpfs of `kib` KiB on `dir`, seen by this process alone.
// "" when done, else why it could not be (not root, or no mount namespaces here).
std::string mount_private_disk(const std::filesystem::path& dir, int kib) {
  std::filesystem::create_directories(dir);
  if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + std::strerror(errno);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + std::to_string(kib) + "k").c_str()) != 0) {
    return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  }
  return "";
}

// Disks of a few sizes fill up at different steps (creating the file, growing its journal,
// writing a page): each says that the disk is full, and every add that returned is kept.
TEST_F(StoreTest, AFullDiskSaysSoAndLosesNoSavedRecord) {
  ONLY_ON_SQLITE("a full local disk");
  for (int kib : {24, 100, 256}) {
    SCOPED_TRACE(std::to_string(kib) + " KiB");
    const std::filesystem::path disk = home_.path() / ("disk" + std::to_string(kib));
    Child station([&](int up, int) {
      const std::string why = mount_private_disk(disk, kib);
      tell(up, why.empty() ? "mounted" : why);
      if (!why.empty()) return;
      rt::set_home(disk);
      People p;
      p.FILE.create();
      int added = 0;
      for (; error_code() == 0 && added < 10000; ++added) {
        p.set("Filler", added + 1);
        p.REC.memo = std::string(100, 'm');
        p.FILE.add();
      }
      tell(up, std::to_string(error_code()) + " " + error_text());
      const int kept = added > 0 ? static_cast<int>(p.FILE.records()) : 0;
      tell(up, std::to_string(added > 0 ? added - 1 : 0) + " added, " + std::to_string(kept));
    });
    const std::string mounted = station.read_line();
    if (mounted != "mounted") GTEST_SKIP() << mounted;
    const std::string failure = station.read_line();
    EXPECT_EQ(
        failure.rfind("90 " + (disk / "DATA/PPL_0001.DAT").string() + ": the disk is full (", 0),
        0u)
        << failure;
    const std::string counts = station.read_line();
    const std::string added = counts.substr(0, counts.find(' '));
    EXPECT_EQ(counts, added + " added, " + added) << "every add that returned is kept";
  }
}

// A batch that builds its keys in bulk on a disk that fills up: it says so, keeps the steps it
// committed, and the file reads them all by key whether or not there was room to put the keys
// back (then a later open does).
TEST_F(StoreTest, AFullDiskStopsABulkBatchKeepingItsCommittedStepsReadableByKey) {
  ONLY_ON_SQLITE("a full local disk");
  const std::filesystem::path disk = home_.path() / "disk";
  constexpr int kStep = 100;
  Child station([&](int up, int) {
    const std::string why = mount_private_disk(disk, 512);
    tell(up, why.empty() ? "mounted" : why);
    if (!why.empty()) return;
    rt::set_home(disk);
    People p;
    p.FILE.create();
    p.FILE.begin_batch(kStep, 100'000);
    for (int n = 1; error_code() == 0 && n <= 100'000; ++n) {
      p.set(n % 2 ? "Odd" : "Even", n, "Company", "12345");
      p.REC.memo = std::string(100, 'm');
      p.FILE.add();
    }
    tell(up, std::to_string(error_code()) + " " + error_text());
    p.FILE.end_batch();
    p.FILE.close();
    p.FILE.share();
    const uint32_t records = p.FILE.records();
    uint32_t read = 0;
    p.FILE.set_start(&p.BY_LASTNAME);
    for (p.FILE.next(); error_code() == 0; p.FILE.next()) ++read;
    tell(up, std::to_string(records) + " kept, " + std::to_string(read) + " read");
  });
  const std::string mounted = station.read_line();
  if (mounted != "mounted") GTEST_SKIP() << mounted;
  const std::string failure = station.read_line();
  EXPECT_EQ(
      failure.rfind("90 " + (disk / "DATA/PPL_0001.DAT").string() + ": the disk is full (", 0), 0u)
      << failure;
  const std::string counts = station.read_line();
  const int kept = std::stoi(counts);
  EXPECT_GT(kept, 0);
  EXPECT_EQ(kept % kStep, 0) << "whole steps only";
  EXPECT_EQ(counts, std::to_string(kept) + " kept, " + std::to_string(kept) + " read");
}

// Read-only media (a file system mounted read-only, where even root writes nothing): the data
// are read, and a change is refused with the message that says so.
TEST_F(StoreTest, DataOnReadOnlyMediaAreReadAndChangesAreRefused) {
  ONLY_ON_SQLITE("read-only media");
  const std::filesystem::path disk = home_.path() / "disk";
  Child station([&](int up, int) {
    const std::string why = mount_private_disk(disk, 1024);
    tell(up, why.empty() ? "mounted" : why);
    if (!why.empty()) return;
    rt::set_home(disk);
    People p;
    p.FILE.create();
    p.add("Kept", 1);
    p.FILE.close();
    if (mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      tell(up, std::string("cannot remount: ") + std::strerror(errno));
      return;
    }
    p.FILE.get(1);
    tell(up, error_code() == 0 ? p.last() : std::to_string(error_code()) + " " + error_text());
    p.set("Lost", 2);
    p.FILE.add();
    tell(up, std::to_string(error_code()) + " " + error_text());
  });
  const std::string mounted = station.read_line();
  if (mounted != "mounted") GTEST_SKIP() << mounted;
  EXPECT_EQ(station.read_line(), "Kept");
  EXPECT_EQ(station.read_line(),
            "91 Changes cannot be saved: " + (disk / "DATA").string() + " is read-only");
}

}  // namespace
}  // namespace rt_test
