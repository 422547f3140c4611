// Running the program on a terminal: prepares the home, takes the terminal and calls PC.
#pragma once

// Fills a new home with the supplied files, starts the screen on the terminal, runs PC and gives
// the terminal back. Returns the process exit status; problems that keep the program from
// starting are written to stderr.
int run_on_terminal();
