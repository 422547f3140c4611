// A tiny program on the terminal driver for the tmux tests: it shows a fixed picture of CP437
// glyphs and colours, then writes every key code it reads to a log file, one a line.
//
// Usage: terminal_probe LOG [--report-end]. Ctrl-R suspends and resumes the driver (logging
// "resumed"), Ctrl-T does so with a SIGINT while suspended ("survived"), Ctrl-X ends the program
// normally and Ctrl-E by exit(3) with the driver alive. With --report-end the driver runs in a
// child process, whose pid is logged first ("pid N"), and the parent logs how it ended
// ("ended status N" or "ended signal N") and waits to be ended.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/screen/keys.h"
#include "platform/terminal/terminal_driver.h"

namespace {

void put(rt::CellGrid& cells, int row, int col, const std::string& codes, uint8_t attr) {
  for (unsigned char c : codes) cells[row][col++] = rt::Cell{c, attr};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: terminal_probe LOG [--report-end]\n");
    return 2;
  }
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);  // the tests crash it on purpose
  if (argc == 3 && std::string(argv[2]) == "--report-end") {
    pid_t child = fork();
    if (child > 0) {
      int status = 0;
      waitpid(child, &status, 0);
      std::ofstream(argv[1], std::ios::app)
          << (WIFSIGNALED(status) ? "ended signal " : "ended status ")
          << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)) << std::endl;
      pause();  // keeps the pane alive, as the shell would, until the test ends it
      return 0;
    }
  }
  std::ofstream log(argv[1], std::ios::app);
  log << "pid " << getpid() << std::endl;
  rt::TerminalDriver driver;

  rt::CellGrid cells{};
  put(cells, 0, 0, "ORDYLE PROBE", 0x1E);
  put(cells, 1, 0, "\xDA\xC4\xC4\xBF", 0x4F);      // a box top
  put(cells, 2, 0, "\xDB\xDF\xDC\xDD\xDE", 0x0A);  // blocks
  put(cells, 3, 0, "\x18\x19\x1A\x1B", 0x07);      // arrows
  put(cells, 4, 0, "BLINK", 0x8C);
  // Characters the code page lacks, as a message naming one shows them; the wide one covers the
  // blank after it.
  cells[5][0] = rt::Cell{'?', 0x07, U'\u0141'};
  cells[5][1] = rt::Cell{'?', 0x07, U'\u20AC'};
  cells[5][2] = rt::Cell{'?', 0x07, U'\u65E5'};
  put(cells, 5, 4, "X", 0x07);
  put(cells, 6, 0, "FIELD", 0x71);   // a selected field on a light grey on blue window
  put(cells, 24, 79, "\xFE", 0x70);  // the last cell
  // Reading with a time-out and nothing typed must come back empty.
  log << "first " << driver.read_key(5) << std::endl;
  driver.present(cells, 5, 3, true);
  log << "ready" << std::endl;

  for (;;) {
    int key = driver.read_key(-1);
    log << key << std::endl;
    if (key == rt::key::ctrl('X')) break;
    if (key == rt::key::ctrl('E')) std::exit(3);
    if (key == rt::key::ctrl('R')) {
      driver.suspend();
      driver.resume();
      log << "resumed" << std::endl;
    }
    if (key == rt::key::ctrl('T')) {  // as if the user pressed Ctrl-C in an external program
      driver.suspend();
      raise(SIGINT);
      driver.resume();
      log << "survived" << std::endl;
    }
    put(cells, 23, 0, "last key: " + std::to_string(key) + "      ", 0x07);
    driver.present(cells, 5, 3, true);
  }
  return 0;
}
