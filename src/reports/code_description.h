// The description of a code in the codes file, for the reports that print codes with their names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reports {

// COD:DESCRIPTION (trailing blanks removed) of the code of type `type` ("A" tasks, "P" persons,
// "C" contact codes), category `category` ("" or "C1" .. "C10") and value `code`; none when the
// codes file has no such code. COD's buffer is left as that read left it.
std::optional<std::string> code_description(std::string_view type, std::string_view category,
                                            std::string_view code);

}  // namespace reports
