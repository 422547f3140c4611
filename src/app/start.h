// Running the program on a terminal: takes the terminal, prepares the home and calls PC.
#pragma once

#include <functional>
#include <string>

// Takes the home's set-up lock, waiting while another station holds it (`on_wait` is called first
// to say so), converts the data files an earlier build stored (convert_home), and gives
// rt::home() its folders, the supplied data files, the help files and the documents that it
// lacks; a home that has everything is left as it is. Returns "" when the home is ready, else what is wrong (UTF-8,
// for stderr). The lock stays held until end_home_setup(), so that start-up also makes the
// home's first records (the current file set, its control record) before the next station looks:
// stations started together on a new home then each find it complete.
std::string prepare_home(const std::function<void()>& on_wait = {});
// Releases the set-up lock; MAIN calls it once the current file set is set up. Harmless when the
// lock is not held.
void end_home_setup();

// Chooses the store engine from the settings (which only reads them), then takes the terminal
// before the home is touched (so that a start without one creates nothing), prepares the home,
// starts the screen, runs PC and gives the terminal back. Returns the process exit status;
// problems that keep the program from starting are written to stderr once the terminal is back.
int run_on_terminal();
