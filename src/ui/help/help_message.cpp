// Help messages: conversions to and from the record buffer, the stand-ins for missing messages,
// and the bottom lines.
#include "ui/help/help_message.h"

#include "data/hlp.h"
#include "platform/screen/display.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace help {

rt::String<1> EDIT_MODE{"N"};

namespace {

constexpr int kProcWidth = 12;
constexpr int kLabelWidth = 18;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kLightGreen = 10;
// Single-line box characters in code page 437.
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';

// `text` cut or padded with blanks to `width`, leading blanks kept.
std::string pad(std::string_view text, int width) {
  std::string s(text.substr(0, static_cast<size_t>(width)));
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

std::string where(std::string_view proc, std::string_view label) {
  return "Help page not found: (" + rt::clip(proc) + "/" + rt::clip(label) + ")";
}

}  // namespace

// Fixed widths keep the label at the 13th character whatever the length of the procedure, so keys
// of different procedures cannot run together.
std::string help_key(std::string_view proc, std::string_view label) {
  return pad(proc, kProcWidth) + pad(label, kLabelWidth);
}

HelpMessage message_from_buffer() {
  HelpMessage m;
  m.proc = HLP::PROCNAME.clip();
  m.label = HLP::LABELNAME.clip();
  // Colours outside the range are reduced to their low bits: a stored foreground of 23 becomes 7.
  m.fg = static_cast<uint8_t>(HLP::COLORFG.integer() & 0x0F);
  m.bg = static_cast<uint8_t>(HLP::COLORBG.integer() & 0x07);
  m.line1 = HLP::LINE1.clip();
  m.line2 = HLP::LINE2.clip();
  m.line3 = HLP::LINE3.clip();
  m.select = HLP::SELECT.str();
  return m;
}

void message_to_buffer(const HelpMessage& m) {
  HLP::PROCNAME = m.proc;
  HLP::LABELNAME = m.label;
  HLP::COLORFG = m.fg;
  HLP::COLORBG = m.bg;
  HLP::LINE1 = m.line1;
  HLP::LINE2 = m.line2;
  HLP::LINE3 = m.line3;
  HLP::SELECT = m.select;
}

HelpMessage not_found_message(std::string_view proc, std::string_view label) {
  return boxed_message(proc, label, where(proc, label));
}

HelpMessage boxed_message(std::string_view proc, std::string_view label, std::string_view shown) {
  HelpMessage m;
  m.proc = rt::clip(proc);
  m.label = rt::clip(label.substr(0, kLabelWidth));
  m.fg = kYellow;
  m.bg = 0;
  // The box is centred on the 80 columns; a long text is cut so that the third line, the
  // shortest, still holds the whole box.
  const std::string text = rt::clip(shown.substr(0, 70));
  const int width = static_cast<int>(text.size()) + 2;
  const std::string indent(static_cast<size_t>((80 - width - 2) / 2), ' ');
  const std::string rule(static_cast<size_t>(width), kHorizontal);
  m.line1 = indent + kTopLeft + rule + kTopRight;
  m.line2 = indent + kVertical + " " + text + " " + kVertical;
  m.line3 = indent + kBottomLeft + rule + kBottomRight;
  return m;
}

HelpMessage new_message(std::string_view proc, std::string_view label) {
  HelpMessage m;
  m.proc = rt::clip(proc);
  m.label = rt::clip(label.substr(0, kLabelWidth));
  m.fg = kLightGreen;
  m.bg = 0;
  // pad cuts the line to 79 characters, and clip then removes the blanks it may have added.
  m.line1 = rt::clip(pad("      " + where(proc, label), 79));
  m.line2 = "  You may create one now.  Press Alt-F1 to activate Help Editing";
  return m;
}

void show_message(const HelpMessage& m) {
  const uint8_t before = rt::current_colour();
  rt::set_colour(m.attr());
  // The rows are blanked after the colour is set, so that column 80 of the last row, which no text
  // below reaches, has the message's colour too.
  rt::blank(23, 1, 3, 80);
  rt::show(23, 1, pad(m.line1, 79) + " ");
  rt::show(24, 1, pad(m.line2, 79) + " ");
  rt::show(25, 1, pad(m.line3, 77) + " ");
  rt::show(25, 79, pad(m.select, 1));
  rt::set_colour(before);
}

bool open_help_file() {
  if (HLP::FILE.is_open()) return true;
  HLP::FILE.share();
  if (rt::error_code() == rt::kFileNotFound) {
    HLP::FILE.create();
    if (rt::error_code() != 0) return false;
    // Creating the file does not count as opening it here, so it is shared a second time and that
    // result decides.
    HLP::FILE.share();
  }
  return rt::error_code() == 0;
}

}  // namespace help
