// Envelopes: the layout of one envelope, and the three ways of the envelope dialogue.
#include "reports/envelopes.h"

#include "listings_fixture.h"
#include "platform/value/text.h"
#include "reports/labels.h"

namespace listings_test {
namespace {

using Lines = std::vector<std::string>;

class EnvelopesTest : public ListingsTest {
 protected:
  // Runs `procedure` with `answers`; every routed work file is kept, in order. A batch run
  // (`batch`) then finds no key waiting between its records; its order menu is
  // answered with Enter on "Last Name".
  Lines routed(void (*procedure)(), std::initializer_list<int> answers, bool batch = false) {
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &COD::FILE, &SCH::FILE}) f->close();
    screen.driver().keys(answers);
    if (batch) screen.driver().no_key_for(1);
    Lines files;
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      if (name == "ROUTE_FILE") files.push_back(read(dir() / args.at(0)));
      if (name == "CONTU") ctx::REQUEST = ctx::kNone;  // the contact in the buffer chosen
      return 0;
    });
    procedure();
    return files;
  }
};

TEST_F(EnvelopesTest, OneEnvelopeHasTheAddressAtColumn36AndEndsThePage) {
  add({"Adams", "Ann", "Acme;The", "62701", "12 Elm St"});
  const Lines files = routed(CONENVP, {'Y'});  // upper case
  ASSERT_EQ(files.size(), 1u);
  Lines lines = lines_of(files[0]);
  const std::string pad(35, ' ');
  const Lines address(lines.begin() + 11, lines.begin() + 16);
  EXPECT_EQ(address, (Lines{pad + "ANN ADAMS", pad + "THE ACME", pad + "12 ELM ST",
                            pad + "SPRINGFIELD IL  62701", pad + "USA"}));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(lines[i], "") << "line " << i;
  EXPECT_EQ(lines[16], "");
  EXPECT_NE(files[0].find('\f', files[0].find("USA")), std::string::npos)
      << "the next envelope starts on a new page";
  EXPECT_EQ(reports::LBL_SINGLE, 0);
}

// The dialogue's three ways over two flagged contacts and one not flagged: how many reports are
// routed and how many envelopes (one a page) they hold.
struct DialogueCase {
  std::initializer_list<int> answers;
  size_t reports;
  size_t envelopes;
  bool batch;
};

class EnvelopeDialogueTest : public EnvelopesTest {
 protected:
  void check(const DialogueCase& c) {
    add({"Adams", "Ann", "", "", "", "", "", true});
    add({"Baker", "Bob"});
    add({"Clark", "Cy", "", "", "", "", "", true});
    const Lines files = routed(CONENVRB, c.answers, c.batch);
    size_t feeds = 0;
    for (const std::string& f : files) feeds += std::count(f.begin(), f.end(), '\f');
    EXPECT_EQ(files.size(), c.reports);
    EXPECT_EQ(feeds, c.envelopes);
    EXPECT_EQ(reports::LBL_SINGLE, 0);
  }
};

TEST_F(EnvelopeDialogueTest, OnePickedContact) { check({{'N', 'N'}, 1, 1, false}); }
TEST_F(EnvelopeDialogueTest, EachFlaggedContactRoutedOnItsOwn) {
  check({{'Y', 'N', 'N', 'N'}, 2, 2, false});
}
TEST_F(EnvelopeDialogueTest, FlaggedContactsContinuously) {
  check({{'Y', 'Y', 'N', rt::key::kEnter}, 1, 2, true});
}

}  // namespace
}  // namespace listings_test
