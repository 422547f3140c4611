// The documents of the Reporter menu: their program file names and their installation.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace reports {

// The documents in the Reporter menu's order: Manual, Read Me, Packing List, Warranty, License,
// History and the page on the program. Program file names, mapped with rt::home_path.
inline constexpr std::array<std::string_view, 7> kDocFiles = {
    "DOC\\Ordyle.DOC",  "DOC\\README",      "DOC\\PACKING.LST",  "DOC\\WARRANTY.DOC",
    "DOC\\LICENSE.DOC", "DOC\\HISTORY.DOC", "DOC\\PRODUCTS.DOC",
};

// The shipped text of document `file` (one of kDocFiles) as it is installed: UTF-8 with LF line
// ends, so that any pager or editor reads it. Empty for a name that is not shipped.
std::string doc_file_text(std::string_view file);

// Writes every document of kDocFiles that is missing under rt::home() (creating DOC/ when
// needed), from the texts compiled into the program. A document that exists is left as it is,
// even when the user has changed it. True when all seven exist afterwards. On failure stops at
// the first file that could not be written, removes what it had written of it (so the next start
// tries again), leaves the run-time error set with a text naming the file and the cause, and
// returns false.
bool install_doc_files();

}  // namespace reports
