// The shipped documents: their installed form (code page 437, CR LF) and the installer.
#include "reports/doc_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "data/temp_home.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "reports/doc_texts.h"

namespace {

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using DocFilesTest = TempHome;

TEST_F(DocFilesTest, InstallsTheSevenDocumentsIntoAnEmptyHome) {
  ASSERT_TRUE(reports::install_doc_files()) << rt::error_text();
  for (const char* name : {"ORDYLE.DOC", "README", "PACKING.LST", "WARRANTY.DOC", "LICENSE.DOC",
                           "HISTORY.DOC", "PRODUCTS.DOC"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir() / "DOC" / name)) << name;
  }
  for (std::string_view file : reports::kDocFiles) {
    EXPECT_EQ(read_all(rt::home_path(file)), reports::doc_file_text(file)) << file;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir() / "DOC"), {}), 7);
}

TEST_F(DocFilesTest, LeavesDocumentsThatExist) {
  std::filesystem::create_directories(dir() / "DOC");
  std::ofstream(dir() / "DOC" / "README", std::ios::binary) << "my own notes\r\n";
  ASSERT_TRUE(reports::install_doc_files());
  EXPECT_EQ(read_all(dir() / "DOC" / "README"), "my own notes\r\n");
  EXPECT_EQ(read_all(dir() / "DOC" / "ORDYLE.DOC"), reports::doc_file_text("DOC\\Ordyle.DOC"));
}

TEST_F(DocFilesTest, AHomeThatCannotTakeTheFolderFailsWithTheFileNamed) {
  std::ofstream(dir() / "DOC") << "a file where the folder belongs";
  EXPECT_FALSE(reports::install_doc_files());
  EXPECT_NE(rt::error_code(), 0);
  EXPECT_NE(rt::error_text().find("DOC"), std::string::npos) << rt::error_text();
}

TEST_F(DocFilesTest, AFailedWriteLeavesNoHalfFileAndTheNextStartTriesAgain) {
  // A folder where the manual's temporary file would go makes its write fail.
  const std::filesystem::path obstacle = dir() / "DOC" / "ORDYLE.DOC.new";
  std::filesystem::create_directories(obstacle);
  EXPECT_FALSE(reports::install_doc_files());
  EXPECT_NE(rt::error_text().find("ORDYLE.DOC"), std::string::npos) << rt::error_text();
  EXPECT_FALSE(std::filesystem::exists(dir() / "DOC" / "ORDYLE.DOC"));
  std::filesystem::remove(obstacle);
  ASSERT_TRUE(reports::install_doc_files()) << rt::error_text();
  EXPECT_EQ(read_all(dir() / "DOC" / "ORDYLE.DOC"), reports::doc_file_text("DOC\\Ordyle.DOC"));
}

// What the viewer and the printer get: every character in code page 437 (nothing lost to '?'),
// CR LF after every line, and lines that fit the 80 columns of the screen.
TEST(ShippedDocs, AreCodePage437TextWithCrLfWithin80Columns) {
  for (std::string_view file : reports::kDocFiles) {
    const std::string_view utf8 = reports::shipped_doc(file.substr(4));
    ASSERT_GT(utf8.size(), 500u) << file;
    const std::string text = reports::doc_file_text(file);
    std::string back;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      ASSERT_FALSE(line.empty()) << file << " line " << number << " lacks its CR";
      ASSERT_EQ(line.back(), '\r') << file << " line " << number;
      line.pop_back();
      EXPECT_LE(line.size(), 80u) << file << " line " << number;
      back += rt::cp437_to_utf8(line) + "\n";
    }
    EXPECT_EQ(back, utf8) << file << ": a character code page 437 lacks";
  }
  EXPECT_EQ(reports::doc_file_text("DOC\\OTHER.DOC"), "");
}

TEST(ShippedDocs, LicenseDocHoldsTheLicenseOfTheSources) {
  const std::string license = read_all(std::filesystem::path(ORDYLE_SOURCE_DIR) / "LICENSE");
  ASSERT_NE(license.find("MIT License"), std::string::npos);
  EXPECT_NE(reports::shipped_doc("LICENSE.DOC").find(license), std::string::npos);
}

}  // namespace
