// Colour attributes: one byte per cell (bits 0-3 foreground, 4-6 background, 7 blink), a colour
// that may instead inherit what the display already shows, and the blink/bright/reverse modifiers.
#pragma once

#include <cstdint>

namespace rt {

// Swaps foreground and background colours, keeping the bright (3) and blink (7) bits.
constexpr uint8_t reverse_attr(uint8_t attr) {
  return static_cast<uint8_t>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07) | (attr & 0x88));
}

// The colour of a screen or a field: an explicit attribute or inherit, plus modifiers that are
// applied when it is drawn.
struct Colour {
  int16_t attr = -1;  // -1: inherit the attribute at the first cell when drawn
  bool blink = false;
  bool bright = false;
  bool reverse = false;

  constexpr Colour() = default;
  constexpr Colour(int attribute) : attr(static_cast<int16_t>(attribute & 0xFF)) {}  // NOLINT
  static constexpr Colour inherit() { return Colour(); }

  constexpr Colour with_blink() const {
    Colour c = *this;
    c.blink = true;
    return c;
  }
  constexpr Colour with_bright() const {
    Colour c = *this;
    c.bright = true;
    return c;
  }
  constexpr Colour with_reverse() const {
    Colour c = *this;
    c.reverse = true;
    return c;
  }
  constexpr bool inherits() const { return attr < 0; }

  // The attribute drawn: the own attribute (or `on_display` when inheriting), then blink sets
  // bit 7, bright sets bit 3, reverse swaps the colours.
  constexpr uint8_t resolve(uint8_t on_display) const {
    uint8_t a = inherits() ? on_display : static_cast<uint8_t>(attr);
    if (blink) a |= 0x80;
    if (bright) a |= 0x08;
    if (reverse) a = reverse_attr(a);
    return a;
  }
};

// The attribute of an active entry field, menu item or selection bar: an explicit attribute, or
// reverse video of the normal one (also when the explicit attribute equals the normal one).
struct SelectedColour {
  int16_t attr = -1;  // -1: reverse

  constexpr SelectedColour() = default;
  constexpr SelectedColour(int attribute)
      : attr(static_cast<int16_t>(attribute & 0xFF)) {}  // NOLINT
  static constexpr SelectedColour reverse() { return SelectedColour(); }

  constexpr uint8_t resolve(uint8_t normal) const {
    if (attr < 0 || attr == normal) return reverse_attr(normal);
    return static_cast<uint8_t>(attr);
  }
};

}  // namespace rt
