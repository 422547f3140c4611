// The values of the merge variables: what "{" + name + "}" becomes for the contact, the schedule
// item, the document and the control record in their record buffers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/var.h"

namespace documents {

// Where a zip code lies, from the zip file; all blank for a code the file does not hold. Reading
// it leaves ZIP's record buffer as it was.
struct Place {
  std::string city;
  std::string state;
  std::string country;
};
Place place_of(const rt::Var& zip);

// A day in the long form ("January 05, 1995"); blank for no date.
std::string long_date(int32_t day);

// The value of variable `name` without trailing blanks; nothing for a name that no value rule
// covers (the variable then stays in the text). The zip and codes files must be in use.
std::optional<std::string> merge_value(std::string_view name);

// True for the variables that take their value from the schedule item in its buffer.
bool is_schedule_variable(std::string_view name);

// A company stored as "Acme Inc;The" turned round at its first semicolon: "The Acme Inc".
std::string company_turned_round(std::string_view company);

}  // namespace documents
