// Report sections: fixed lines of text with places that printing fills from variables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value/field.h"

namespace rt {

// A place in a section's text. Either a variable shown with a picture ("@n5", "@d1") or as text
// of `width` characters, or a named piece of the section's own text that the procedure may
// overwrite before printing (set_piece). Rows and columns are 1-based within the section's
// lines (leading line feeds not counted).
struct SectionField {
  int row = 1;
  int column = 1;
  int width = 0;        // cells filled; a picture's own width when a picture is given
  Ref value{};          // the variable shown; none (null data) for a named piece
  std::string picture;  // empty: the variable's text cut or padded to `width`
  std::string name;     // a named piece's name

  static SectionField shown(int row, int column, Ref value, std::string_view picture);
  static SectionField text(int row, int column, Ref value, int width);
  static SectionField piece(std::string_view name, int row, int column, int width);
};

class Section {
 public:
  // `line_feeds` line feeds that move down the page first, then `lines` (each printed with CR
  // LF), then a form feed when `form_feed`. A field beyond the end of its line pads the line
  // with blanks; a field outside the lines is never shown.
  Section(int line_feeds, std::vector<std::string> lines, bool form_feed,
          std::vector<SectionField> fields = {});

  // A section that advances no line: one line printed with `end` in place of CR LF ("\r" leaves
  // the head at the start of that line, "\r\f" then ends the page); its line_count() is 0.
  static Section in_place(std::vector<SectionField> fields, std::string_view end);

  // How many lines printing the section advances the page: its line feeds and its lines.
  int line_count() const { return advances_ ? line_feeds_ + static_cast<int>(lines_.size()) : 0; }

  // Overwrites the named piece with `text`, cut or blank-padded to the piece's width; the change
  // stays for every later printing. False (nothing changed) when there is no piece of that name.
  bool set_piece(std::string_view name, std::string_view text);

  // The bytes the section prints now: each variable formatted into exactly its width.
  std::string render() const;

 private:
  int line_feeds_;
  std::vector<std::string> lines_;
  bool form_feed_;
  std::vector<SectionField> fields_;
  std::string line_end_ = "\r\n";
  bool advances_ = true;
};

}  // namespace rt
