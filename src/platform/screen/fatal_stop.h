// The run-time's fatal stop on the screen: a "Program Stop" window with the whole text, asking
// "Press Esc to quit program, Enter to continue"; every stop is also appended to a log file and
// told on standard error once the terminal is back.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct FatalStopSettings {
  // Gives the terminal back; called before the program ends after Esc.
  std::function<void()> restore;
  // Each stop is appended to this file as one line: the local date and time, `program` and the
  // text (UTF-8). Empty: no log.
  std::filesystem::path log;
  std::string program;  // the program's name and version, such as "ordyle 0.1.0"
};

// Installs the fatal handler (error.h). A stop is first appended to the log, then the window
// opens over whatever is shown. Enter closes it and the program continues (the last key code is
// left as it was); Esc calls `restore`, writes every stop of this run to stderr and ends the
// program with exit status 1. Without a started screen, or during a fatal stop, the Esc path is
// taken at once.
void install_fatal_stop(FatalStopSettings settings);

// Writes to stderr the stops of this run that the user went on after (once; nothing when there
// were none), with a line saying where they are logged. For the program's normal end, after the
// terminal is given back.
void report_program_stops();

// The window's own part, for the handler and its tests: shows `text` (code page 437) wrapped over
// as many lines as it needs and waits for Esc (true) or Enter (false). The answer is read straight
// from the keyboard: no idle procedure runs meanwhile, keys typed before the window opened are
// kept for the program after it (never taken as the answer), and other keys are ignored.
bool ask_program_stop(const std::string& text);

// `text` broken into lines of at most `width` characters at blanks, the words of a line one blank
// apart; a word longer than a line is cut where the line ends and goes on in the next.
std::vector<std::string> wrap_text(std::string_view text, int width);

}  // namespace rt
