// The display's colours on a terminal that shows none.
#include "platform/terminal/monochrome.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/screen/colour.h"

namespace rt {

// The test framework finds this function through the namespace of MonoLook, so it has to stand in
// rt itself. Inside the unnamed namespace below it would not be found, and failures would print
// raw bytes.
void PrintTo(const MonoLook& look, std::ostream* os) {
  *os << (look.bold ? "bold " : "") << (look.reverse ? "reverse " : "")
      << (look.underline ? "underline" : "")
      << ((look.bold || look.reverse || look.underline) ? "" : "plain");
}

namespace {

TEST(MonoLook, TheScreensColoursKeepTheirRoles) {
  // The low four bits are the ink and the next three the background. 0x1F has bright ink on blue
  // and turns bold; 0x71 has blue ink on light grey and turns reverse with an underline.
  const struct {
    uint8_t attr;
    const char* what;
    MonoLook look;
  } cases[] = {
      {0x07, "light grey on black", {}},
      {0x17, "a window in light grey on blue", {}},
      {0x1F, "white on blue", {.bold = true}},
      {0x1A, "a light green frame on blue", {.bold = true}},
      {0x4F, "a message in white on red", {.bold = true}},
      {0x3F, "the key line, white on cyan", {.bold = true}},
      {0x70, "the bar, black on light grey", {.reverse = true}},
      {0x71, "a field selected in a 17 window", {.reverse = true, .underline = true}},
      {0x74, "the bar over a table in 47", {.reverse = true}},
      {0x30, "a status line, black on cyan", {.reverse = true}},
      {0x78, "dark grey on light grey", {.reverse = true}},
      {0x08, "a shadow: dark grey is not bold", {}},
      {0x6E, "yellow on brown", {.bold = true}},
      {0x01, "blue ink on black", {.underline = true}},
      {0x8F, "blinking white (the blink bit is the driver's)", {.bold = true}},
  };
  for (const auto& c : cases) EXPECT_EQ(mono_look(c.attr), c.look) << c.what;
}

// A selected field or menu item, and the bar, take the reverse of their normal colours: they must
// never look like them.
TEST(MonoLook, AnAttributeAndItsReverseAlwaysDifferUnlessBothColoursAreOne) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int a = 0; a < 256; ++a) {
    const auto attr = static_cast<uint8_t>(a);
    // The bright bit is left out of the comparison, so 0x19, light blue on blue, is passed over
    // too.
    if ((attr & 0x07) == ((attr >> 4) & 0x07)) continue;
    EXPECT_NE(mono_look(attr).reverse, mono_look(reverse_attr(attr)).reverse) << std::hex << a;
  }
}

TEST(MonoLook, NoColorAsksForNoColoursWhenNotEmpty) {
  // Null is what getenv returns for a variable that is not set, and it counts the same as an empty
  // value.
  EXPECT_FALSE(no_colour_asked(nullptr));
  EXPECT_FALSE(no_colour_asked(""));
  EXPECT_TRUE(no_colour_asked("1"));
  EXPECT_TRUE(no_colour_asked("0"));  // any value at all
}

}  // namespace
}  // namespace rt
