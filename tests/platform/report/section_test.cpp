// Report sections: fields filled to exactly their width, named pieces, the bytes printed.
#include "platform/report/section.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/value/value.h"

namespace rt {
namespace {

// Checks that a Section prints its template lines with the values of variables laid over them. The
// fields hold Refs to the tests' local variables, so changing a variable and calling render()
// again prints the new value. Those variables must live as long as the Section is rendered.
Ref long_ref(int32_t& v) { return Ref{reinterpret_cast<char*>(&v), Type::Long, 4}; }
Ref text_ref(char* buf, uint16_t size) { return Ref{buf, Type::String, size}; }

TEST(Section, FieldsAreFormattedIntoExactlyTheirWidth) {
  int32_t amount = 0;
  int32_t date = 0;
  char name[20];
  // Columns count from 1: the five characters of @n5 fill 9 to 13 and leave the bar at 15 alone.
  // "Day:" has only four characters, so its field at 6 stretches that line to 13.
  Section s(0, {"Amount:       |", "Name:       |", "Day:"}, false,
            {SectionField::shown(1, 9, long_ref(amount), "@n5"),
             SectionField::text(2, 7, text_ref(name, 20), 6),
             SectionField::shown(3, 6, long_ref(date), "@d1")});
  struct Case {
    int32_t amount;
    const char* name;
    int32_t date;
    const char* printed;
  };
  const Case cases[] = {
      {1234, "Smith", 0, "Amount: 1,234 |\r\nName: Smith |\r\nDay:         \r\n"},
      {0, "Worthington-Smythe", 70500,  // 5 January 1994
       "Amount:     0 |\r\nName: Worthi|\r\nDay:  1/05/94\r\n"},
      {12, "", 0, "Amount:    12 |\r\nName:       |\r\nDay:         \r\n"},
      {123456, "A", 0, "Amount: ##### |\r\nName: A     |\r\nDay:         \r\n"},
  };
  for (const Case& c : cases) {
    amount = c.amount;
    date = c.date;
    // Blanks, not a NUL, fill the text out, and they clear the longer name of the case before.
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, c.name, std::min(std::strlen(c.name), sizeof name));
    EXPECT_EQ(s.render(), c.printed) << c.amount << " " << c.name;
  }
}

TEST(Section, LineFeedsFormFeedAndLineCount) {
  Section s(2, {"Title", "-----"}, true);
  // Two line feeds and two text lines make 4; the form feed is not counted.
  EXPECT_EQ(s.line_count(), 4);
  EXPECT_EQ(s.render(), "\n\nTitle\r\n-----\r\n\f");
  EXPECT_EQ(Section(0, {}, true).render(), "\f");
  EXPECT_EQ(Section(0, {}, true).line_count(), 0);
}

TEST(Section, NamedPiecesAreOverwrittenCutOrPaddedAndStay) {
  int32_t page = 7;
  Section s(
      0, {"[          ] Page"}, false,
      {SectionField::piece("TITLE", 1, 2, 10), SectionField::shown(1, 18, long_ref(page), "@n3")});
  EXPECT_TRUE(s.set_piece("TITLE", "Contacts by Company"));
  EXPECT_EQ(s.render(), "[Contacts b] Page  7\r\n") << "a field past the end pads the line";
  // Four characters in a piece of ten: six blanks wipe out the rest of "Contacts b".
  EXPECT_TRUE(s.set_piece("TITLE", "Zips"));
  EXPECT_EQ(s.render(), "[Zips      ] Page  7\r\n");
  EXPECT_FALSE(s.set_piece("HEADING", "x"));
  EXPECT_EQ(s.render(), "[Zips      ] Page  7\r\n");
}

}  // namespace
}  // namespace rt
