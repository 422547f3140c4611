// DOS text files: CR LF written, CR LF or LF read, and the errors callers test.
#include "platform/report/text_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/file_size_limit.h"
#include "platform/value/error.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::read_file;
using rt_test::TempDir;
using rt_test::write_file;

// Drives TextFile through writing, reading and failing on real files in a temporary directory,
// comparing raw bytes so that line ends show. Output goes through create(), add_line() and
// close(), and the new content takes the file's name only when close() succeeds. Reading back goes
// through read_all, which returns a failed open as one line holding the error text, so a failed
// comparison shows the cause.
std::vector<std::string> read_all(const std::filesystem::path& path) {
  TextFile f;
  std::vector<std::string> lines;
  if (!f.open(path)) return {"<" + error_text() + ">"};
  for (std::string line; f.read_line(line);) lines.push_back(line);
  // read_line() also returns false when the file is not open, so the code is what tells a proper
  // end from a failure.
  EXPECT_EQ(error_code(), kEndOfFile);
  f.close();
  return lines;
}

TEST(TextFile, AddedLinesEndWithCrLfAndReadBack) {
  TempDir dir;
  TextFile f;
  ASSERT_TRUE(f.create(dir / "out.txt"));
  for (const char* line : {"\"Smith\",\"John\"", "", "  trailing  "}) EXPECT_TRUE(f.add_line(line));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(read_file(dir / "out.txt"), "\"Smith\",\"John\"\r\n\r\n  trailing  \r\n");
  EXPECT_EQ(read_all(dir / "out.txt"),
            (std::vector<std::string>{"\"Smith\",\"John\"", "", "  trailing  "}));

  ASSERT_TRUE(f.create(dir / "out.txt"));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(read_file(dir / "out.txt"), "") << "create replaces an existing file";
}

TEST(TextFile, ReadsCrLfLfAndAnUnendedLastLine) {
  TempDir dir;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A final CR LF ends a line without starting another: "a\r\n\r\n" gives two lines, not three.
  // The 1A byte stops the reading wherever it stands, yet the unended "b" before it still counts
  // as a line.
  const Case cases[] = {
      {"a\r\nb\nc", {"a", "b", "c"}},        {"a\r\n\r\n", {"a", ""}},
      {"one\rtwo\r\n", {"one\rtwo"}},  // a lone CR is no line end
      {"a\r\nb\r\n\x1A", {"a", "b"}},  // the DOS end-of-file mark
      {"a\r\nb\x1Agarbage\r\n", {"a", "b"}}, {"", {}},
  };
  for (const Case& c : cases) {
    write_file(dir / "in.txt", c.bytes);
    EXPECT_EQ(read_all(dir / "in.txt"), c.lines) << c.bytes;
  }
}

TEST(TextFile, ErrorsNameTheFileAndUseTheRunTimeCodes) {
  TempDir dir;
  TextFile f;
  EXPECT_FALSE(f.open(dir / "missing.txt"));
  EXPECT_EQ(error_code(), kFileNotFound);
  EXPECT_EQ(error_text(), "FILE NOT FOUND: " + (dir / "missing.txt").string());

  // A missing directory in the path gives 3, apart from the code for a missing file; a directory
  // opened as a file gives 5.
  EXPECT_FALSE(f.create(dir / "no" / "such" / "x.txt"));
  EXPECT_EQ(error_code(), 3);
  EXPECT_FALSE(f.open(dir.path()));
  EXPECT_EQ(error_code(), 5);

  write_file(dir / "in.txt", "x\r\n");
  ASSERT_TRUE(f.open(dir / "in.txt"));
  EXPECT_FALSE(f.add_line("y")) << "opened for reading only";
  EXPECT_EQ(error_code(), kFileNotOpen);
  std::string line;
  ASSERT_TRUE(f.read_line(line));
  EXPECT_FALSE(f.read_line(line));
  EXPECT_EQ(error_code(), kEndOfFile);
  EXPECT_FALSE(f.read_line(line)) << "stays at the end";
  f.close();
  EXPECT_EQ(read_file(dir / "in.txt"), "x\r\n");

  // After close() the error is file not open, no longer end of file.
  EXPECT_FALSE(f.read_line(line));
  EXPECT_EQ(error_code(), kFileNotOpen);
}

TEST(TextFile, AFullDiskIsAWriteErrorThatKeepsTheOldFile) {
  TempDir dir;
  write_file(dir / "out.txt", "old\r\n");
  TextFile f;
  ASSERT_TRUE(f.create(dir / "out.txt"));
  {
    // "lost?" with its CR LF takes 7 bytes against a limit of 4. The limit's object ends with the
    // block, so the later close() fails because of the lost line and not because of a new
    // shortage.
    rt_test::FileSizeLimit full_disk(4);
    EXPECT_FALSE(f.add_line("lost?"));
  }
  EXPECT_EQ(error_code(), 29);
  EXPECT_NE(error_text().find((dir / "out.txt").string()), std::string::npos) << error_text();
  EXPECT_FALSE(f.close());
  EXPECT_EQ(error_code(), 29);
  EXPECT_EQ(read_file(dir / "out.txt"), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "the new file is removed again";
}

TEST(TextFile, ANewFileReplacesTheOldOneOnlyWhenClosed) {
  TempDir dir;
  write_file(dir / "out.txt", "old\r\n");
  TextFile f;
  ASSERT_TRUE(f.create(dir / "out.txt"));
  ASSERT_TRUE(f.add_line("new"));
  EXPECT_EQ(read_file(dir / "out.txt"), "old\r\n") << "a reader meanwhile sees a whole file";
  ASSERT_TRUE(f.close());
  EXPECT_EQ(read_file(dir / "out.txt"), "new\r\n");
}

}  // namespace
}  // namespace rt
