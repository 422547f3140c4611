// CODLABED: the check of a label layout, the seven numbers a label-layout code keeps in its
// description ("06 00 00 01 01 96 00": height, margin, rows per page, start line, labels across,
// width, indent, each two digits at characters 1, 4, 7, 10, 13, 16 and 19).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contacts {

struct LabelFormat {
  int height = 6;  // lines of one label, at least 6
  int margin = 0;  // columns before the first label
  int rows = 0;    // label rows per page before a form feed; 0: continuous
  int start = 1;   // first printed line within the label
  int across = 1;  // labels side by side, 1 to 3
  int width = 96;  // columns of one label
  int indent = 0;  // columns left free on both sides of the text
  bool operator==(const LabelFormat&) const = default;
};

// The layout a new label-layout code starts with, and what an empty description becomes.
inline constexpr const char* kNewLabelLayout = "06 00 00 01 01 96 00";
inline constexpr const char* kEmptyLabelLayout = "06 00 00 01 03 30 01";
// The widest line a label row may take.
inline constexpr int kLabelLineWidth = 96;

// The seven numbers of a description; nullopt when a part is not numeric. Blank margin and rows
// count as 0; the numbers are read as they stand, uncorrected.
std::optional<LabelFormat> parse_label_format(std::string_view description);
// The numbers written back as two digits and a blank each ("06 00 00 01 01 96 00").
std::string format_label_layout(const LabelFormat& format);

struct LabelCheck {
  bool accepted = false;
  std::string description;            // the corrected layout (the input when refused)
  std::vector<std::string> messages;  // what the user is told, in order
};

// Checks and corrects a layout:
//   - empty: becomes kEmptyLabelLayout;
//   - a part not numeric: refused, "Entries must be numeric";
//   - height below 6 becomes 6, "Lines changed to the minimum";
//   - start 0 becomes 1, "Start Line Changed to 1"; a start too low for six text lines in the
//     label (start above height - 5) becomes height - 5, so that no line of the label is cut;
//   - across below 1 becomes 1, above 3 becomes 3 ("Number across changed to 1" / "... to 3");
//   - a margin of 96 or more leaves no room for a label: refused, "Margin leaves no room for a
//     label";
//   - width 0 becomes (96 - margin) / across; a width whose labels and margin exceed 96 columns
//     becomes (96 - margin) / across, "Width changed to " + the width; a width below 30 warns
//     "Width of " + width + " may be narrow";
//   - a printable width (width - 2 x indent) below 1 is refused, "Margin and indent leave no
//     room for the label text", so that the label report never cuts a line to nothing; below 28
//     it warns "Note: only " + that width + " characters will print".
LabelCheck check_label_format(std::string_view description);

}  // namespace contacts

// Checks the layout in COD:DESCRIPTION, writes the corrected numbers back into it and shows each
// message with MESSAGE. Returns false (the description unchanged) when the layout is refused.
bool CODLABED();
