// CODLABED: checking and correcting label layouts.
#include "contacts/codlabed.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/cod.h"
#include "platform/value/text.h"
#include "ui/shared/message.h"

namespace contacts {
namespace {

// Reads a label layout of seven two-digit numbers, corrects what can be corrected and writes it
// back in the same fixed positions. CODLABED() passes the description in COD's buffer to
// check_label_format(), shows the messages it collects and stores the result only if accepted. The
// checks build on each other, so their order matters: height limits the start line, and margin and
// number across limit the width.
constexpr int kMinHeight = 6;
constexpr int kTextLines = 6;  // lines a label prints after its start line
constexpr int kMaxAcross = 3;
constexpr int kNarrowWidth = 30;
constexpr int kNarrowText = 28;
constexpr int kParts = 7;
// Character positions (1-based) of the seven two-digit numbers.
constexpr std::array<int, kParts> kPartAt = {1, 4, 7, 10, 13, 16, 19};
// Margin and rows per page may be left blank.
constexpr bool blank_allowed(int part) { return part == 1 || part == 2; }

std::optional<int> number_of(std::string_view text) {
  // Blanks on either side are dropped, so " 6" and "6 " both give 6.
  const std::string t = rt::clip(rt::left(text));
  if (t.empty()) return std::nullopt;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<LabelFormat> parse_label_format(std::string_view description) {
  std::array<int, kParts> n{};
  for (int i = 0; i < kParts; ++i) {
    const std::string part = rt::sub(description, kPartAt[i], 2);
    std::optional<int> value = number_of(part);
    // Only a truly blank margin or rows part becomes 0; one holding a letter still fails.
    if (!value && blank_allowed(i) && rt::clip(part).empty()) value = 0;
    if (!value) return std::nullopt;
    n[i] = *value;
  }
  return LabelFormat{n[0], n[1], n[2], n[3], n[4], n[5], n[6]};
}

std::string format_label_layout(const LabelFormat& f) {
  std::string out;
  for (int n : {f.height, f.margin, f.rows, f.start, f.across, f.width, f.indent}) {
    char part[8];
    // Clamping to 99 keeps each number two digits wide, so parse_label_format() finds the next one
    // at its position.
    std::snprintf(part, sizeof part, "%02d ", std::clamp(n, 0, 99));
    out += part;
  }
  out.pop_back();  // the last blank does not fit the 20-character description
  return out;
}

LabelCheck check_label_format(std::string_view description) {
  LabelCheck check;
  check.description = std::string(description);
  if (rt::clip(description).empty()) {
    check.accepted = true;
    check.description = kEmptyLabelLayout;
    return check;
  }
  std::optional<LabelFormat> parsed = parse_label_format(description);
  if (!parsed) {
    check.messages.push_back("Entries must be numeric");
    return check;
  }
  LabelFormat f = *parsed;
  auto tell = [&check](std::string text) { check.messages.push_back(std::move(text)); };

  if (f.height < kMinHeight) {
    f.height = kMinHeight;
    tell("Lines changed to the minimum");
  }
  if (f.start == 0) {
    f.start = 1;
    tell("Start Line Changed to 1");
  }
  // Six text lines must fit between the start line and the label's last line.
  f.start = std::min(f.start, f.height - (kTextLines - 1));
  if (f.across < 1) {
    f.across = 1;
    tell("Number across changed to 1");
  } else if (f.across > kMaxAcross) {
    f.across = kMaxAcross;
    tell("Number across changed to 3");
  }
  // The number across is 1 to 3 by now, so the divisions below cannot be by zero.
  const int room = kLabelLineWidth - f.margin;
  if (room < 1) {
    tell("Margin leaves no room for a label");
    // Earlier messages tell of corrections that a refused layout does not keep, so only the reason
    // remains.
    check.messages = {check.messages.back()};
    return check;
  }
  if (f.width == 0) {
    f.width = room / f.across;
  } else if (f.width * f.across + f.margin > kLabelLineWidth) {
    // The division rounds down: a room of 2 for 3 labels gives width 0, which the text check below
    // refuses.
    f.width = room / f.across;
    tell("Width changed to " + std::to_string(f.width));
  }
  if (f.width < kNarrowWidth) tell("Width of " + std::to_string(f.width) + " may be narrow");
  // The indent is taken off both sides: width 30 with indent 2 leaves 26 characters, enough to
  // pass but with a note.
  const int text = f.width - 2 * f.indent;
  if (text < 1) {  // the label report would cut its lines to nothing or less
    check.messages = {"Margin and indent leave no room for the label text"};
    return check;
  }
  if (text < kNarrowText) tell("Note: only " + std::to_string(text) + " characters will print");

  check.accepted = true;
  check.description = format_label_layout(f);
  return check;
}

}  // namespace contacts

bool CODLABED() {
  const contacts::LabelCheck check = contacts::check_label_format(COD::DESCRIPTION.str());
  for (const std::string& text : check.messages) MESSAGE(text);
  // A refused description stays as typed, so the user can correct it.
  if (check.accepted) COD::DESCRIPTION = check.description;
  return check.accepted;
}
