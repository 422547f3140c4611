// The run-time's fatal stop on the screen: a "Program Stop" window with the text, asking "Press
// Esc to quit program, Enter to continue".
#pragma once

#include <functional>
#include <string>

namespace rt {

// Installs the fatal handler (error.h). When a fatal stop comes, the window opens over whatever is
// shown; Enter closes it and the program continues (the last key code is left as it was); Esc
// calls `quit` (the program restores the terminal and ends there) and, should `quit` return,
// ends the program with exit status 1. Without a started screen, or during a fatal stop, the text
// goes to stderr and the Esc path is taken at once.
void install_fatal_stop(std::function<void()> quit);

// The window's own part, for the handler and its tests: shows `text` and waits for Esc (true) or
// Enter (false). Other keys are ignored.
bool ask_program_stop(const std::string& text);

}  // namespace rt
