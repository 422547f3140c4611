// Key behaviour that the layouts' attributes decide, through the real layouts and the store.
#include <gtest/gtest.h>

#include <vector>

#include "platform/value/error.h"
#include "support/temp_home.h"

namespace {

using KeyEdgeCases = TempHome;

// The record numbers of the whole file in the order of `key`.
std::vector<uint32_t> order(rt::File& file, const rt::KeyDef& key) {
  std::vector<uint32_t> numbers;
  file.set_start(&key);
  for (file.next(); rt::error_code() == 0; file.next()) numbers.push_back(file.pointer());
  EXPECT_EQ(rt::error_code(), rt::kRecordNotAvailable);
  return numbers;
}

uint32_t add_contact(const char* last, int32_t number, const char* company, const char* zip) {
  CON::REC.clear();
  CON::LASTNAME = last;
  CON::NUMBER = number;
  CON::COMPANY = company;
  CON::ZIP = zip;
  CON::FILE.add();
  EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  return CON::FILE.pointer();
}

TEST_F(KeyEdgeCases, ContactKeys) {
  CON::FILE.create();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  uint32_t smith = add_contact("smith", 1, "Acme", "12345");
  uint32_t jones = add_contact("Jones", 2, "", "");
  uint32_t smith_upper = add_contact("SMITH", 3, "Bolt", "");
  uint32_t smithers = add_contact("Smithers", 4, "Acme", "02134");

  // smith and SMITH sort together, in record order within the equal value.
  EXPECT_EQ(order(CON::FILE, CON::BY_LASTNAME),
            (std::vector<uint32_t>{jones, smith, smith_upper, smithers}));
  // A blank company is in BY_COMPANY (first); blank zip codes are left out of KZIP.
  EXPECT_EQ(order(CON::FILE, CON::BY_COMPANY),
            (std::vector<uint32_t>{jones, smith, smithers, smith_upper}));
  EXPECT_EQ(order(CON::FILE, CON::KZIP), (std::vector<uint32_t>{smithers, smith}));

  // In a unique key the two spellings collide: the images are equal.
  CON::REC.clear();
  CON::LASTNAME = "smith";
  auto lower = rt::key_image(CON::BY_LASTNAME, CON::REC.data());
  CON::LASTNAME = "SMITH";
  auto upper = rt::key_image(CON::BY_LASTNAME, CON::REC.data());
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(*lower, *upper);

  // The contact number is unique.
  CON::REC.clear();
  CON::LASTNAME = "Other";
  CON::NUMBER = 3;
  CON::FILE.add();
  EXPECT_EQ(rt::error_code(), rt::kDuplicateKey);
  EXPECT_EQ(CON::FILE.records(), 4u);
}

TEST_F(KeyEdgeCases, ADatelessScheduleItemIsNotInTheDateKey) {
  SCH::FILE.create();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  SCH::REC.clear();
  SCH::NUMBER = 1;
  SCH::ACTION = "CALL";
  SCH::FILE.add();
  uint32_t dateless = SCH::FILE.pointer();
  SCH::REC.clear();
  SCH::NUMBER = 1;
  SCH::DATE1 = 70000;
  SCH::TIME1 = "09:30";
  SCH::FILE.add();
  uint32_t dated = SCH::FILE.pointer();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(order(SCH::FILE, SCH::KDATE1), (std::vector<uint32_t>{dated}));
  // Keys with a non-blank component keep the dateless item.
  EXPECT_EQ(order(SCH::FILE, SCH::KNUMBER), (std::vector<uint32_t>{dateless, dated}));
  EXPECT_EQ(order(SCH::FILE, SCH::KACTION), (std::vector<uint32_t>{dated, dateless}));
}

TEST_F(KeyEdgeCases, FileSetZeroIsInTheSetNumberKey) {
  FIL::FILE.create();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  FIL::REC.clear();
  FIL::FILID = 1;
  FIL::NAME = "Sample";
  FIL::FILE.add();
  uint32_t one = FIL::FILE.pointer();
  FIL::REC.clear();  // set 0 without a name
  FIL::FILE.add();
  uint32_t zero = FIL::FILE.pointer();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(order(FIL::FILE, FIL::KFILID), (std::vector<uint32_t>{zero, one}));
  EXPECT_EQ(order(FIL::FILE, FIL::KNAME), (std::vector<uint32_t>{one}));
  FIL::REC.clear();
  FIL::FILE.add();  // a second set 0 collides
  EXPECT_EQ(rt::error_code(), rt::kDuplicateKey);
}

TEST_F(KeyEdgeCases, FileSetFilesLandUnderTheirSetsNames) {
  ASSERT_TRUE(data::set_file_set_names(12));
  CON::FILE.create();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CON::FILE.path(), rt::home_path("DATA\\CON_0012.DAT").string());
  EXPECT_TRUE(rt::engine().probe(CON::FILE.path()).ok());
  ASSERT_TRUE(data::set_file_set_names(1));
}

}  // namespace
