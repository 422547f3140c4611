// A contact of the CON buffer as the command line shows it (UTF-8), and fields set from UTF-8.
#pragma once

#include <string>

#include "platform/value/record.h"

namespace cli {

// "Ann B. Smith Jr." from the name fields, without the blanks of empty ones.
std::string full_name();
// The e-mail address in the comment line (its first word holding an @, without <>,;), "" when
// there is none.
std::string email_address();
// A field's text without trailing blanks, in UTF-8.
std::string utf8(const std::string& cp437);
// Sets `field` to UTF-8 text in code page 437, cut to the field's width.
void set_text(rt::StrField& field, const std::string& utf8_text);

}  // namespace cli
