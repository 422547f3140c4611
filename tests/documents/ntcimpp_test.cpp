// NTCIMPP: a document imported from a file replaces the whole text, and the two questions, a
// file that is not text and a file too long decide what is added.
#include "documents/ntcimpp.h"

#include <optional>

#include "letters_fixture.h"

namespace letters_test {
namespace {

class NtcimppTest : public LettersTest {
 protected:
  std::string write_file(const std::string& name, const std::string& bytes) {
    std::ofstream(dir() / name, std::ios::binary) << bytes;
    return (dir() / name).string();
  }
  static std::string numbered_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Line " + std::to_string(i) + "\r\n";
    return text;
  }
  // Types the code, the subject and `file` into the form.
  void fill_in(const std::string& file) {
    screen.driver().type("IMPORTED").key(key::kEnter).type("From a file").key(key::kEnter);
    screen.driver().type(file).key(key::kEnter);
  }
  // The text of the document IMPORTED as stored, trailing blank lines left out; nothing when
  // the documents file does not hold it.
  std::optional<Lines> imported() {
    CfmActivation files("TEST");
    files.check(NTC::FILE);
    NTC::FILE.clear();
    NTC::NOTICE_CODE = "IMPORTED";
    NTC::FILE.get(NTC::KNOTICE);
    if (rt::error_code() != 0) return std::nullopt;
    Lines lines;
    for (size_t at = 0; at < NTC::MEMO.size(); at += 72)
      lines.push_back(rt::clip(NTC::MEMO.substr(at, 72)));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
};

TEST_F(NtcimppTest, ATenLineFileAfterAFortyLineLetterKeepsNothingOfTheLetter) {
  Lines letter;
  for (int i = 1; i <= 40; ++i) letter.push_back("Letter line " + std::to_string(i));
  NTC::MEMO = text_of(letter);  // the document last in the buffer
  fill_in(write_file("ten.txt", numbered_lines(10)));
  run(NTCIMPP);
  Lines expected;
  for (int i = 1; i <= 10; ++i) expected.push_back("Line " + std::to_string(i));
  ASSERT_TRUE(imported().has_value()) << rt_test::screens(screen.driver());
  EXPECT_EQ(*imported(), expected);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
}

TEST_F(NtcimppTest, WhatTheFileFieldDecides) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<int> then;  // keys after the file name
    const char* said;       // a question ("?" added) or a message seen
    bool added;
  };
  const std::string text = write_file("ok.txt", "Hello\r\n");
  const Case cases[] = {
      {"missing, No", (dir() / "none.txt").string(), {'N'}, "File not found.  Reenter?", false},
      {"not a file name, No",
       (dir() / "sub/").string(),
       {'N'},
       "Invalid file spec.  Reenter?",
       false},
      {"missing, Yes, then a file", (dir() / "none.txt").string(), {'Y', key::ctrl('Y')}, "", true},
      {"too long, No",
       write_file("long.txt", numbered_lines(170)),
       {'N'},
       "Document too long. Continue?",
       false},
      {"too long, Yes", write_file("long2.txt", numbered_lines(170)), {'Y'}, "", true},
      {"not text",
       write_file("bin.dat", std::string("MZ\0\x01\x02", 5)),
       {key::kEnter, key::kCtrlEsc, 'Y'},
       "is not a text file",
       false},
  };
  for (const Case& c : cases) {
    {
      CfmActivation files("TEST");
      files.check(NTC::FILE);
      NTC::FILE.clear();
      NTC::NOTICE_CODE = "IMPORTED";
      NTC::FILE.get(NTC::KNOTICE);
      if (rt::error_code() == 0) NTC::FILE.erase();
      rt::clear_error();
    }
    fill_in(c.file);
    for (int k : c.then) screen.driver().key(k);
    if (std::string(c.what).starts_with("missing, Yes")) {
      screen.driver().type(text).key(key::kEnter);
    }
    const size_t seen = screen.driver().seen().size();
    run(NTCIMPP);
    if (*c.said) {
      EXPECT_TRUE(rt_test::ever_seen(screen.driver(), c.said, seen)) << c.what;
    }
    EXPECT_EQ(imported().has_value(), c.added) << c.what;
  }
}

}  // namespace
}  // namespace letters_test
