// CODTU: the code list, showing the codes of the code context (contacts/code_context.h).
#pragma once

#include <string>

// A browse (ui/browse/browse.h) over the code file by COD:KCODE, locating on the code, with the
// form CODF. It shows only the codes whose type and category are the code context's (every code
// when the context has no type). Titled by the type ("Code" with the category's name from the
// control record below it, "People", "Action", "Action Plan", "Labels" with the legend
// "L I N S A W M"). With ctx::REQUEST 4 it opens at the code in COD:CODE and Enter returns the
// chosen code in COD's buffer with ctx::REQUEST 0; leaving keeps 4.
void CODTU();

namespace contacts {

// The list title of a code type, and the line below it for a type and category (the name of
// the category from the control record buffer, or the label legend); blank for other types.
std::string code_list_title(const std::string& type);
std::string code_list_subtitle(const std::string& type, const std::string& category);

}  // namespace contacts
