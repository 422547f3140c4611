// The export reads the contacts in the reports' print order: no flagged contact is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/ascii_export.h"
#include "exchange_fixture.h"
#include "reports/print_order.h"

namespace exchange_test {
namespace {

// The last names in the exported lines (the fourth value), in order.
std::vector<std::string> last_names(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    size_t at = 0;
    for (int i = 0; i < 3; ++i) at = line.find("\",\"", at) + 3;
    names.push_back(line.substr(at, line.find('"', at) - at));
  }
  return names;
}

TEST_F(ExchangeTest, EveryOrderExportsEveryFlaggedContactTheBlankZipCodesFirstByZip) {
  add({1, "Dunn", "Zeta", true, 0, "90210"});
  add({2, "Adams", "Birch", true, 0, ""});
  add({3, "Clark", "Acme", false, 0, "10001"});
  add({4, "Baker", "Cedar", true, 0, "10001"});
  add({5, "Evans", "Delta", true, 0, ""});
  struct Case {
    reports::PrintOrder order;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {reports::PrintOrder::kLastName, {"Adams", "Baker", "Dunn", "Evans"}},
      {reports::PrintOrder::kCompany, {"Adams", "Baker", "Evans", "Dunn"}},
      {reports::PrintOrder::kZip, {"Adams", "Evans", "Baker", "Dunn"}},
  };
  for (const Case& c : cases) {
    reports::start_order(c.order);
    const exchange::ExchangeResult out = exchange::export_contacts(file(), false);
    EXPECT_TRUE(out.ok) << out.message;
    EXPECT_EQ(last_names(lines(file())), c.expected);
  }
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace exchange_test
