// The shipped documents (share/DOC) compiled into the program (ordyle_embed_texts in cmake/Ordyle.cmake).
#pragma once

#include <string_view>

namespace reports {

// The text of share/DOC/`name` as written there (UTF-8, LF line ends); empty when there is none.
std::string_view shipped_doc(std::string_view name);

}  // namespace reports
