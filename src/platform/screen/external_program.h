// Running an external program on the terminal the screen uses.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Runs argv[0] with the arguments argv[1..] exactly as given (rt::run_program: execvp, never a
// shell): the display is given up while the program has the terminal and drawn again, cell for
// cell as it was, when it ends. Returns what run_program returns, with its error state.
int run_external_program(const std::vector<std::string>& argv);

}  // namespace rt
