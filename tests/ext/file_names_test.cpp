// File-name tests against a small folder of real files.
#include "ext/file_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A name of `bytes` bytes made of 200-byte folder names.
std::string long_path(size_t bytes) {
  // The loop leaves a last name of at most 201 bytes. For 4095 bytes it adds 20 folders (4020
  // bytes) and a name of 75, so no part breaks the limit for a single name and only the total
  // length is tested.
  std::string path;
  while (path.size() + 201 < bytes) path += std::string(200, 'a') + "/";
  return path + std::string(bytes - path.size(), 'b');
}

// Each test runs inside its own temporary folder, so relative names such as "docs/a.txt" have a
// known meaning.
class FileNamesTest : public ::testing::Test {
 protected:
  FileNamesTest() : old_cwd_(fs::current_path()) {
    rt_test::write_file(dir_ / "letter.txt", "Dear Sir");
    fs::create_directory(dir_ / "docs");
    // The link itself exists but its target does not, so an existence check has to follow links to
    // answer false.
    fs::create_symlink(dir_ / "gone", dir_ / "dangling");
    fs::current_path(dir_.path());
  }
  // This body runs before the members are destroyed, so the process has left the temporary folder
  // when dir_ goes away.
  ~FileNamesTest() override { fs::current_path(old_cwd_); }

  rt_test::TempDir dir_;
  fs::path old_cwd_;
};

// /dev/null counts although it is no regular file. The 12-byte name holds a NUL after
// "letter.txt"; cut there it would wrongly match the real file.
TEST_F(FileNamesTest, FilexistsIsTrueOnlyForFilesThatExist) {
  struct Case {
    std::string name;
    bool exists;
  };
  const Case cases[] = {
      {"letter.txt", true},
      {"letter.txt      ", true},  // the field's padding
      {(dir_ / "letter.txt").string(), true},
      {"./docs/../letter.txt", true},
      {"LETTER.TXT", false},  // Linux names keep their case
      {"docs", false},        // a folder is no file
      {"dangling", false},
      {"missing.txt", false},
      {"", false},
      {"    ", false},
      {"/dev/null", true},
      {std::string("letter.txt\0x", 12), false},
  };
  for (const Case& c : cases) EXPECT_EQ(FILEXISTS(c.name), c.exists) << '"' << c.name << '"';
}

// One part of a path may have 255 bytes and the whole path 4095, since Linux's limit of 4096
// includes the closing NUL. The "d/.../x" row shows that a middle part is measured too, and the
// names ending in a slash or dots can only mean folders.
TEST_F(FileNamesTest, NamevalidAcceptsTheNamesLinuxAccepts) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"letter.txt", true},
      {"no/such/folder/new file.txt  ", true},  // the folder need not exist
      {"/tmp/a", true},
      {"C:\\LETTERS\\A.TXT", true},  // an odd but legal Linux name
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
      {"d/" + std::string(256, 'a') + "/x", false},
      {long_path(4095), true},
      {long_path(4096), false},
      {"", false},
      {"   ", false},
      {"docs/", false},
      {".", false},
      {"docs/..", false},
      {".profile", true},
      {"tab\there", false},
      {"del\x7f", false},
      {std::string("nul\0x", 5), false},
      {"caf\x82.txt", true},  // code page 437 letters are bytes like any other
  };
  for (const Case& c : cases)
    EXPECT_EQ(NAMEVALID(c.name), c.valid)
        << '"' << c.name.substr(0, 40) << "\" length " << c.name.size();
}

TEST_F(FileNamesTest, FilefoundSearchesPathForThePrograms) {
  fs::create_directory(dir_ / "bin");
  rt_test::write_script(dir_ / "bin" / "reporter.exe", "exit 0\n");
  rt_test::write_file(dir_ / "bin" / "notes.exe", "not executable");
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  // The missing folder comes first, so the search has to go on past it.
  setenv("PATH", ("/nonexistent:" + (dir_ / "bin").string()).c_str(), 1);

  EXPECT_EQ(FILEFOUND("Reporter.Exe      "), (dir_ / "bin" / "reporter.exe").string());
  // The file is in a folder on PATH, but it is not a program that can be run.
  EXPECT_EQ(FILEFOUND("notes.exe"), "");
  EXPECT_EQ(FILEFOUND("missing"), "");
  EXPECT_EQ(FILEFOUND(""), "");

  // PATH belongs to the whole process, so it is put back for later tests. The checks above use
  // EXPECT, which lets a failing test still reach this line.
  setenv("PATH", saved.c_str(), 1);
}

TEST_F(FileNamesTest, NamePartsAndTheDefaultExtension) {
  EXPECT_EQ(FULLNAME("docs/../letter.txt  "), (fs::current_path() / "letter.txt").string());
  EXPECT_EQ(FULLNAME(""), "");
  EXPECT_EQ(BASEPATH("docs/a.txt"), "docs/");
  EXPECT_EQ(BASEPATH("a.txt"), "");
  EXPECT_EQ(BASENAME("docs/a.txt  "), "a.txt");
  EXPECT_EQ(BASENAME("a.txt"), "a.txt");

  struct Case {
    const char* name;
    const char* ext;
    const char* result;
  };
  // Only a dot inside the last part of the path starts an extension: the one in "v1.2/" does not
  // count, nor does the leading one of ".profile". "docs/" has no file name to extend.
  const Case cases[] = {
      {"letter", "TXT", "letter.TXT"},
      {"letter", ".TXT", "letter.TXT"},
      {"letter.doc", "TXT", "letter.doc"},
      {"v1.2/letter", "TXT", "v1.2/letter.TXT"},
      {".profile", "bak", ".profile.bak"},
      {"docs/", "TXT", "docs/"},
      {"letter", "", "letter"},
  };
  for (const Case& c : cases) EXPECT_EQ(DEFAULTEXT(c.name, c.ext), c.result) << c.name;
}

// Free space changes while the test runs, so only its sign is checked.
TEST_F(FileNamesTest, DiskfreeReportsTheFileSystemOrMinusOne) {
  EXPECT_GE(DISKFREE(""), 0);
  EXPECT_GE(DISKFREE("letter.txt"), 0);
  EXPECT_EQ(DISKFREE("no/such/folder"), -1);
}

}  // namespace
