// CONFILT, the contact filter test, and the show mode that applies it in the contact lists.
#include "contacts/contact_filter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/con.h"
#include "data/flt.h"

namespace {

// Checks CONFILT with a table of cases, then the show mode that decides whether CONFILT counts at
// all. A case carries two functions, one writing criteria to the global FLT record and one writing
// fields to the global CON record, and the answer expected. Both records are shared by all the
// tests here, so each test clears them before it sets anything.
struct Case {
  const char* name;
  std::function<void()> filter;   // sets criteria in FLT:
  std::function<void()> contact;  // sets fields in CON:
  bool passes;
};

// GoogleTest finds this overload through the namespace of Case, so it must stay beside the struct.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ConfiltTest : public ::testing::TestWithParam<Case> {};

TEST_P(ConfiltTest, PassesExactlyWhenEveryConditionSetHolds) {
  FLT::REC.clear();
  CON::REC.clear();
  // The notes are held apart from the record's fields and are cleared by their own call, so that
  // the text of one case can't satisfy the next.
  CON::MEMO.clear();
  // Set after the clear, which would wipe it, and before the case's own criteria.
  FLT::FILECODE = "C";
  GetParam().filter();
  GetParam().contact();
  EXPECT_EQ(CONFILT(), GetParam().passes);
}

// Puts `at` dots before the text, so the text starts at character at + 1. With "Golf", 251 fills
// characters 252 to 255, the last place wholly within the first 255; 252 makes the word run over
// to character 256; 3812 ends it at 3816.
std::string notes_with_text_at(size_t at, const char* text) { return std::string(at, '.') + text; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ConfiltTest, ::testing::Values(
    Case{"no criteria",           [] {},                      [] {},                          true},
    Case{"flagged wanted, set",   [] { FLT::FLAGGED = "Y"; }, [] { CON::NFLAG = 1; },         true},
    Case{"flagged wanted, clear", [] { FLT::FLAGGED = "Y"; }, [] { CON::NFLAG = 0; },         false},
    Case{"unflagged wanted, set", [] { FLT::FLAGGED = "n"; }, [] { CON::NFLAG = 2; },         false},
    Case{"unflagged, clear",      [] { FLT::FLAGGED = "N"; }, [] { CON::NFLAG = 0; },         true},
    Case{"flag All",              [] { FLT::FLAGGED = "A"; }, [] { CON::NFLAG = 1; },         true},
    Case{"code in any case",      [] { FLT::TC3 = "abc"; },   [] { CON::C3 = "ABC"; },        true},
    Case{"code differs",          [] { FLT::TC3 = "ABC"; },   [] { CON::C3 = "ABD"; },        false},
    Case{"code of another cat.",  [] { FLT::TC3 = "ABC"; },   [] { CON::C4 = "ABC"; },        false},
    Case{"tenth code",            [] { FLT::TC10 = "Z1"; },   [] { CON::C10 = "z1"; },        true},
    Case{"zip within range",      [] { FLT::ZIPB = "10000"; FLT::ZIPE = "19999"; },
                                  [] { CON::ZIP = "12345"; },                                 true},
    Case{"zip above range",       [] { FLT::ZIPB = "10000"; FLT::ZIPE = "19999"; },
                                  [] { CON::ZIP = "20000"; },                                 false},
    Case{"zip below first",       [] { FLT::ZIPB = "10000"; }, [] { CON::ZIP = "09999"; },    false},
    Case{"blank zip, last only",  [] { FLT::ZIPE = "19999"; }, [] { CON::ZIP = ""; },         true},
    Case{"comment found",         [] { FLT::COMFILT = "vip"; },
                                  [] { CON::COMMENT = "Our VIP customer"; },                  true},
    Case{"comment missing",       [] { FLT::COMFILT = "vip"; },
                                  [] { CON::COMMENT = "Our customer"; },                      false},
    Case{"note in first 255",     [] { FLT::MEMFILT = "golf"; },
                                  [] { CON::MEMO = notes_with_text_at(251, "Golf"); },        true},
    Case{"note past 255",         [] { FLT::MEMFILT = "golf"; },
                                  [] { CON::MEMO = notes_with_text_at(252, "Golf"); },        true},
    Case{"note on the last line", [] { FLT::MEMFILT = "golf"; },
                                  [] { CON::MEMO = notes_with_text_at(3812, "GOLF"); },       true},
    Case{"note missing",          [] { FLT::MEMFILT = "golf"; },
                                  [] { CON::MEMO = notes_with_text_at(3000, "Gol"); },        false},
    Case{"all hold",              [] { FLT::FLAGGED = "Y"; FLT::TC1 = "A"; FLT::COMFILT = "x"; },
                                  [] { CON::NFLAG = 1; CON::C1 = "A"; CON::COMMENT = "x"; },  true},
    Case{"one of all fails",      [] { FLT::FLAGGED = "Y"; FLT::TC1 = "A"; FLT::COMFILT = "x"; },
                                  [] { CON::NFLAG = 1; CON::C1 = "A"; CON::COMMENT = "y"; },  false}));
// clang-format on

TEST(ContactShown, OnlyFilteredModeWithAContactFilterAppliesTheTest) {
  FLT::REC.clear();
  CON::REC.clear();
  // As CONFILT fails for this contact throughout, a row that expects `shown` to be true proves
  // that the test was not applied.
  FLT::FLAGGED = "Y";  // the contact is not flagged: CONFILT fails
  FLT::DESCRIPTION = "Flagged";
  struct {
    const char* mode;
    const char* kind;
    bool shown;
    // Depends on the filter's kind and not on the mode: "A" with "C" still gives the text. It is
    // 21 characters wide, so the 7 letters of "Flagged" get 7 blanks on each side, and other kinds
    // give 21 blanks.
    const char* description;
  } const cases[] = {
      {"A", "C", true, "       Flagged       "},  {"F", "C", false, "       Flagged       "},
      {"F", "c", false, "       Flagged       "}, {"F", "S", true, "                     "},
      {"F", " ", true, "                     "},
  };
  // Only mode "F" together with kind "C", in either case of the letter, hides the contact. A
  // schedule filter or a blank kind lets it through even in mode "F".
  for (const auto& c : cases) {
    contacts::SHOW_MODE = c.mode;
    FLT::FILECODE = c.kind;
    EXPECT_EQ(contacts::contact_shown(), c.shown) << c.mode << " " << c.kind;
    EXPECT_EQ(contacts::filter_description(), c.description) << c.kind;
  }
  // The mode and the filter are globals that outlive this test, so they are put back for whichever
  // test runs next in the same program.
  contacts::SHOW_MODE = "A";
  FLT::REC.clear();
}

}  // namespace
