// Dates on the command line and in its output: ISO 8601 (2027-03-01).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cli {

// The day number of "YYYY-MM-DD" (a valid date from 1801 to 2099) or of "today"; nullopt else.
std::optional<int32_t> parse_date(const std::string& text);
// "2027-03-01"; "" for no date.
std::string iso_date(int32_t date);

}  // namespace cli
