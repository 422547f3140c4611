// The EXPORT line of ordyle.conf and an export in UTF-8.
#include "exchange/export_encoding.h"

#include <gtest/gtest.h>

#include "exchange/ascii_export.h"
#include "exchange_fixture.h"

namespace exchange_test {
namespace {

using exchange::ExportEncoding;

TEST(ExportSetting, ChoosesTheEncodingAndNamesABadLine) {
  struct Case {
    const char* text;
    ExportEncoding encoding;
    const char* problem;
  };
  const Case cases[] = {
      {"", ExportEncoding::kCp437, ""},
      {"LPT1 = file a.prn\nexport = utf-8\n", ExportEncoding::kUtf8, ""},
      {"EXPORT = UTF-8\r\nEXPORT = CP437\r\n", ExportEncoding::kCp437, ""},
      {"# EXPORT = UTF-8\n", ExportEncoding::kCp437, ""},
      {"\nEXPORT = latin1\n", ExportEncoding::kCp437,
       "ordyle.conf line 2: unknown EXPORT \"latin1\" (use CP437 or UTF-8)"},
  };
  for (const Case& c : cases) {
    const exchange::ExportSetting s = exchange::parse_export_setting(c.text);
    EXPECT_EQ(s.encoding, c.encoding) << c.text;
    EXPECT_EQ(s.problem, c.problem) << c.text;
  }
}

// Bytes 0x81 and 0x82 are ü and é in code page 437. The file must hold them as UTF-8, and the
// import must turn them back into the same single bytes.
TEST_F(ExchangeTest, AUtf8ExportWritesTheCharactersAndReadsBack) {
  add({2, "M\x81ller", "Caf\x82"});
  CON::FILE.clear();
  CON::FILE.set_start();
  exchange::export_contacts(file(), false, {}, ExportEncoding::kUtf8);
  // rfind with position 0 can only match at the start, so this pins the beginning of the file.
  EXPECT_EQ(read(file()).rfind("\"\",\"Pat\",\"\",\"Müller\",", 0), 0u) << read(file());
  EXPECT_NE(read(file()).find("\"Café\""), std::string::npos);
  exchange::import_contacts(file());
  EXPECT_EQ(contacts().back(), "3|M\x81ller|Caf\x82|0|1");
}

}  // namespace
}  // namespace exchange_test
