// The shipped help texts (share/help), compiled into the program.
#pragma once

#include <string_view>

namespace help {

// The text of the share/help file `name` ("Ordyle.HLP", "messages.txt"); empty when there is no
// such file. The text lives for the whole run.
std::string_view shipped_text(std::string_view name);

}  // namespace help
