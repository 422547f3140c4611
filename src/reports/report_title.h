// The "Report Title" window the two profile reports open before anything else.
#pragma once

#include <optional>
#include <string>

namespace reports {

// The contact profile's title: 71 characters as typed; the schedule profile's: 72 in capitals.
enum class TitleOf { kContactProfile, kScheduleProfile };

// Asks for the title in a full-width window and returns it left-trimmed; none when the user left
// with Esc, Ctrl-Esc or F7.
std::optional<std::string> ask_report_title(TitleOf report);

}  // namespace reports
