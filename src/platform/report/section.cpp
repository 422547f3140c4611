// Filling a section's fields and laying out its bytes.
#include "platform/report/section.h"

#include "platform/value/picture.h"
#include "platform/value/value.h"

namespace rt {
namespace {

// `text` cut or blank-padded to exactly `width` characters.
std::string fit(std::string text, int width) {
  // A negative width counts as 0; cast directly to size_t it would ask for a huge string.
  text.resize(static_cast<size_t>(width < 0 ? 0 : width), ' ');
  return text;
}

// Columns start at 1, and both callers reject smaller ones before coming here. Text past the
// line's end pads the gap: "XY" at column 5 of "AB" gives "AB  XY".
void overwrite(std::string& line, int column, const std::string& text) {
  size_t at = static_cast<size_t>(column - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace

SectionField SectionField::shown(int row, int column, Ref value, std::string_view picture) {
  SectionField f;
  f.row = row;
  f.column = column;
  f.value = value;
  f.picture = std::string(picture);
  f.width = Picture::parse(picture).width();
  return f;
}

SectionField SectionField::text(int row, int column, Ref value, int width) {
  SectionField f;
  f.row = row;
  f.column = column;
  f.value = value;
  f.width = width;
  return f;
}

// Leaves `value` without data, which is how set_piece() and render() tell a named piece from a
// variable.
SectionField SectionField::piece(std::string_view name, int row, int column, int width) {
  SectionField f;
  f.row = row;
  f.column = column;
  f.width = width;
  f.name = std::string(name);
  return f;
}

Section::Section(int line_feeds, std::vector<std::string> lines, bool form_feed,
                 std::vector<SectionField> fields)
    : line_feeds_(line_feeds < 0 ? 0 : line_feeds),
      lines_(std::move(lines)),
      form_feed_(form_feed),
      fields_(std::move(fields)) {}

// The single empty line gives the fields a row 1 to be written in; render() pads it as far as they
// reach and then adds `end`.
Section Section::in_place(std::vector<SectionField> fields, std::string_view end) {
  Section s(0, {""}, false, std::move(fields));
  s.line_end_ = std::string(end);
  s.advances_ = false;
  return s;
}

// Writes into the section's own lines, which is why the text lasts. The first piece of that name
// decides: if it lies outside the lines the result is false, and later pieces with the same name
// aren't tried.
bool Section::set_piece(std::string_view name, std::string_view text) {
  for (const SectionField& f : fields_) {
    if (f.value.data || f.name != name) continue;
    if (f.row < 1 || f.row > static_cast<int>(lines_.size()) || f.column < 1) return false;
    overwrite(lines_[f.row - 1], f.column, fit(std::string(text), f.width));
    return true;
  }
  return false;
}

std::string Section::render() const {
  // Variables are filled into a copy, so a long value from one printing can't remain in the next.
  std::vector<std::string> lines = lines_;
  for (const SectionField& f : fields_) {
    if (!f.value.data) continue;  // named pieces already stand in the text
    if (f.row < 1 || f.row > static_cast<int>(lines.size()) || f.column < 1) continue;
    // Read at each rendering, so the section shows what the variable holds now. Where fields
    // overlap, the later one in the list covers the earlier.
    Value v = load(f.value);
    std::string shown = f.picture.empty() ? fit(v.text(), f.width)
                                          : fit(format(Picture::parse(f.picture), v), f.width);
    overwrite(lines[f.row - 1], f.column, shown);
  }
  // Two line feeds and the lines "A" and "B" give LF LF A CR LF B CR LF, matching a line_count()
  // of 4. A closing form feed isn't counted there.
  std::string out(static_cast<size_t>(line_feeds_), '\n');
  for (const std::string& line : lines) out += line + line_end_;
  if (form_feed_) out += '\f';
  return out;
}

}  // namespace rt
