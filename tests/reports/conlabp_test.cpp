// The label dialogue: its questions in order, the labels printed and the history entries made.
#include "reports/conlabp.h"

#include "listings_fixture.h"
#include "platform/value/text.h"
#include "reports/labels.h"

namespace listings_test {
namespace {

class ConlabpTest : public ListingsTest {
 protected:
  // Runs the dialogue with `answers` to its questions; the contact list picks `contact`, the code
  // list the layout `layout`. Returns the names of the procedures called, in order.
  std::vector<std::string> dialogue(const std::vector<int>& answers, uint32_t contact,
                                    const char* layout) {
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE, &SCH::FILE}) f->close();
    for (int answer : answers) screen.driver().key(answer);
    screen.driver().no_key_for(1);
    std::vector<std::string> calls;
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      calls.push_back(name);
      if (name == "CONTU") {
        CON::FILE.get(contact);
        ctx::REQUEST = ctx::kNone;
      } else if (name == "CODTU") {
        COD::DESCRIPTION = layout;
        ctx::REQUEST = ctx::kNone;
      } else if (name == "ROUTE_FILE") {
        routed = read(dir() / args.at(0));
      }
      return 0;
    });
    CONLABP();
    return calls;
  }
  // The schedule items as "flag:number:flags:comment".
  static std::vector<std::string> items() {
    std::vector<std::string> out;
    SCH::FILE.open();
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
      out.push_back(rt::clip(SCH::FLAG.str()) + ":" + std::to_string(SCH::NUMBER.integer()) + ":" +
                    std::to_string(SCH::FLAGS.integer()) + ":" + rt::clip(SCH::SUBCOM.str()) + ":" +
                    std::to_string(SCH::DATE1.integer() == rt::date(22, 12, 2026)));
    }
    rt::clear_error();
    SCH::FILE.close();
    return out;
  }
  std::string routed = "<not routed>";
};

TEST_F(ConlabpTest, OneContactsLabelWithHistory) {
  add({"Adams", "Ann", "Acme;The", "62701"});
  CON::NUMBER = rt::Value(int32_t{7});
  CON::FILE.put();
  const uint32_t baker = add({"Baker", "Bob"});
  CON::NUMBER = rt::Value(int32_t{8});
  CON::FILE.put();
  // Print Batch: No; Capitalize: Yes; Print Sample: No; Add to History: Yes; Print Labels: Yes;
  // Update history: Yes.
  const auto calls = dialogue({'N', 'Y', 'N', 'Y', 'Y', 'Y'}, baker, "06 00 00 01 01 40 00");
  EXPECT_EQ(calls, (std::vector<std::string>{"CONTU", "CODTU", "ROUTE_FILE"}));
  const std::vector<std::string> lines = lines_of(routed);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "BOB BAKER");
  EXPECT_EQ(items(), std::vector<std::string>{"H:8:64:Label Printed:1"});
  EXPECT_EQ(reports::LBL_SINGLE, 0);
}

TEST_F(ConlabpTest, NoHistoryWhenTheUserSaysNoOrLeaves) {
  const uint32_t adams = add({"Adams", "Ann"});
  struct Case {
    const char* name;
    std::vector<int> answers;  // a list, not an initializer_list, whose array would not outlive it
    bool printed;
  };
  const std::vector<Case> cases = {
      {"history not wanted", {'N', 'N', 'N', 'N', 'Y'}, true},
      {"Esc at capitals", {'N', rt::key::kEsc}, false},
  };
  for (const Case& c : cases) {
    routed = "<not routed>";
    dialogue(c.answers, adams, "06 00 00 01 01 40 00");
    EXPECT_EQ(routed != "<not routed>", c.printed) << c.name;
    EXPECT_TRUE(items().empty()) << c.name;
  }
}

}  // namespace
}  // namespace listings_test
