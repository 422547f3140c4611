// A report written as a PDF: one monospace page for every page of the report work file.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// True for a disk file name that ends in ".pdf" (in any case).
bool is_pdf_name(std::string_view name);

// The text a work file prints: control tokens (BEL and the character after it) take no place, a
// carriage return alone makes what follows print over its line (the header of a letter page),
// line feeds and the form feeds that end pages are kept; trailing blanks are dropped.
std::string plain_pages(std::string_view work_file_bytes);

// Writes the work file `work_file` (a name in the home) as the PDF `destination` (a relative
// name lies in the home), replacing it: the plain pages in code page 437 set in Courier 10 on
// Letter pages of 66 lines by enscript, turned into PDF by ps2pdf. False, with `why` set, when a
// file cannot be read or written or either program is missing or fails; the destination is then
// left as it was.
bool write_pdf(std::string_view work_file, std::string_view destination, std::string& why);

}  // namespace reports
