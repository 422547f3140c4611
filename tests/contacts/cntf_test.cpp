// The code category names form: the control record changed, or created by the first save.
#include "contacts/cntf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes_fixture.h"

namespace codes_test {
namespace {

class CntfTest : public CodesTest {
 protected:
  // Every control record as its ten names joined by "|", trailing empty names left out.
  static std::vector<std::string> control_records() {
    const rt::StrField* names[] = {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5,
                                   &CNT::C6, &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10};
    std::vector<std::string> rows;
    CNT::FILE.set_start();
    for (CNT::FILE.next(); rt::error_code() == 0; CNT::FILE.next()) {
      std::string row;
      for (const rt::StrField* n : names) row += n->clip() + "|";
      while (row.ends_with("||")) row.pop_back();
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(CntfTest, AnEmptyControlFileGetsItsRecordOnTheFirstSave) {
  CNT::FILE.clear();
  keys().type("Region").key(key::kEnter).type("Source").key(key::kCtrlEnter);
  CNTF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(control_records(), std::vector<std::string>{"Region|Source|"});
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(CntfTest, TheControlRecordIsChangedInPlaceAndKeepsItsOtherFields) {
  CNT::FILE.clear();
  CNT::C1 = "Undefined";
  CNT::C10 = "Last";
  CNT::COMPANY = "Own Company";
  CNT::FILE.add();
  CNT::FILE.clear();  // the form reads the record from the file
  keys().keys({key::kDown, key::kDown}).type("Third").key(key::kCtrlEnter);
  CNTF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(control_records(), std::vector<std::string>{"Undefined||Third|||||||Last|"});
  EXPECT_EQ(CNT::COMPANY.clip(), "Own Company");

  keys().type("Lost").key(key::kCtrlEsc);
  CNTF();
  EXPECT_EQ(ctx::REQUEST, ctx::kChange) << "abandoned";
  EXPECT_EQ(control_records(), std::vector<std::string>{"Undefined||Third|||||||Last|"});
}

}  // namespace
}  // namespace codes_test
