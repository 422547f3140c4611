// CODLUP: checking a code typed into a form against the code file, or letting the user pick one.
#pragma once

#include <string>
#include <string_view>

// Returns the code (six characters, blank-padded) for `code` typed into a code field, of code
// type `type` and category `category` (contacts/code_context.h):
//   - a blank `code` is returned at once, blank;
//   - a code of that type and category exists (compared as the code key does, upper case):
//     its code as stored;
//   - otherwise the code list CODTU of that type and category opens for choosing, on the first
//     code not less than `code`: the chosen code, or blank when the user leaves the list.
// In every case COD's record buffer (and its current record), the code context and ctx::REQUEST
// are as they were on entry when CODLUP returns.
std::string CODLUP(std::string_view code, std::string_view type, std::string_view category);

namespace contacts {

// The code list CODTU of `type` and `category` opened for choosing, on the first code not less
// than `from`: the chosen code, or blank when the user leaves the list. Restores what CODLUP
// restores. For fields whose Ctrl-L (or an empty value) asks for the list at once.
std::string choose_code(std::string_view type, std::string_view category,
                        std::string_view from = {});

}  // namespace contacts
