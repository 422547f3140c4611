// The shipped documents: their installed form (UTF-8, LF) and the installer.
#include "reports/doc_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/system/file_size_limit.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "reports/doc_texts.h"
#include "platform/value/text_encoding.h"
#include "support/temp_home.h"

namespace {

// Installs the documents into a temporary home and compares the files byte for byte with the texts
// built into the program, then checks those texts themselves. The install tests cover an empty
// home, a document already there, a folder that cannot be made and a write that fails midway. The
// remaining tests need no home: they check encoding, line ends and width, and that the license
// matches the source tree.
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
  // Counting the entries also catches stray files that the name checks above would miss.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir() / "DOC"), {}), 7);
}

TEST_F(DocFilesTest, LeavesDocumentsThatExist) {
  std::filesystem::create_directories(dir() / "DOC");
  // The CR LF ending differs from the shipped LF form, so both replacing and converting the file
  // would show.
  std::ofstream(dir() / "DOC" / "README", std::ios::binary) << "my own notes\r\n";
  ASSERT_TRUE(reports::install_doc_files());
  EXPECT_EQ(read_all(dir() / "DOC" / "README"), "my own notes\r\n");
  EXPECT_EQ(read_all(dir() / "DOC" / "ORDYLE.DOC"), reports::doc_file_text("DOC\\Ordyle.DOC"));
}

TEST_F(DocFilesTest, AHomeThatCannotTakeTheFolderFailsWithTheFileNamed) {
  // A plain file named DOC keeps the folder of that name from being created.
  std::ofstream(dir() / "DOC") << "a file where the folder belongs";
  EXPECT_FALSE(reports::install_doc_files());
  EXPECT_NE(rt::error_code(), 0);
  EXPECT_NE(rt::error_text().find("DOC"), std::string::npos) << rt::error_text();
}

TEST_F(DocFilesTest, AFailedWriteLeavesNoHalfFileAndTheNextStartTriesAgain) {
  {
    // The limit holds until the end of this block, so the second install below can write in full.
    rt_test::FileSizeLimit full_disk(1000);  // the manual is far longer
    EXPECT_FALSE(reports::install_doc_files());
  }
  EXPECT_NE(rt::error_text().find("ORDYLE.DOC"), std::string::npos) << rt::error_text();
  // A cut-off file must not stay: the installer leaves existing documents alone, so the next run
  // would keep it as it is.
  EXPECT_FALSE(std::filesystem::exists(dir() / "DOC" / "ORDYLE.DOC"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir() / "DOC"), {}), 0)
      << "the new file is removed again";
  ASSERT_TRUE(reports::install_doc_files()) << rt::error_text();
  EXPECT_EQ(read_all(dir() / "DOC" / "ORDYLE.DOC"), reports::doc_file_text("DOC\\Ordyle.DOC"));
}

// What a pager, the viewer and the printer get: UTF-8 with LF after every line, every character
// one that code page 437 holds (so the screen shows each), and lines within the 80 columns.
TEST(ShippedDocs, AreUtf8WithLfInCodePage437Within80Columns) {
  for (std::string_view file : reports::kDocFiles) {
    const std::string text = reports::doc_file_text(file);
    // This has to stop the test for an empty text, since back() below is undefined on one.
    ASSERT_GT(text.size(), 500u) << file;
    // The listed names start with the four characters DOC\, which shipped_doc does without.
    EXPECT_EQ(text, reports::shipped_doc(file.substr(4))) << file;
    EXPECT_EQ(text.find('\r'), std::string::npos) << file;
    EXPECT_EQ(text.back(), '\n') << file;
    EXPECT_TRUE(rt::is_utf8_text(text)) << file;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      // Code page 437 uses one byte per character, so the size is the number of columns; in UTF-8
      // an accented letter would count as two.
      const std::string cp437 = rt::utf8_to_cp437(line);
      EXPECT_LE(cp437.size(), 80u) << file << " line " << number;
      EXPECT_EQ(rt::cp437_to_utf8(cp437), line)
          << file << " line " << number << ": a character code page 437 lacks";
    }
  }
  EXPECT_EQ(reports::doc_file_text("DOC\\OTHER.DOC"), "");
}

TEST(ShippedDocs, LicenseDocHoldsTheLicenseOfTheSources) {
  const std::string license = read_all(std::filesystem::path(ORDYLE_SOURCE_DIR) / "LICENSE");
  // A file that cannot be read gives an empty string, which is found in every text, so the check
  // below would then pass without proving anything.
  ASSERT_NE(license.find("MIT License"), std::string::npos);
  EXPECT_NE(reports::shipped_doc("LICENSE.DOC").find(license), std::string::npos);
}

}  // namespace
