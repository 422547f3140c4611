// Running the program on a real terminal.
#include "app/start.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/pc.h"
#include "data/cfm.h"
#include "data/supplied_files.h"
#include "platform/screen/display.h"
#include "platform/screen/fatal_stop.h"
#include "platform/store/engine_choice.h"
#include "platform/system/home.h"
#include "platform/system/port_settings.h"
#include "platform/terminal/terminal_driver.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "reports/doc_files.h"
#include "ui/help/help_display.h"
#include "ui/help/install_help.h"
#include "ui/shared/message.h"

namespace {

// Every Program Stop is appended to this file in the home.
constexpr const char* kLogFile = "ordyle.log";

bool fail(const std::string& what) {
  std::fprintf(stderr, "ordyle: %s\n", what.c_str());
  return false;
}

// A new home gets its folders, the supplied data files and the help files; an existing one keeps
// what it has and gets only what is missing.
bool prepare_home() {
  std::error_code ec;
  std::filesystem::create_directories(rt::home_path("DATA"), ec);
  if (ec) return fail("cannot create " + rt::home_path("DATA").string() + ": " + ec.message());
  if (!data::install_supplied_files()) return fail(rt::cp437_to_utf8(rt::error_text()));
  if (!help::install_help_files()) return fail(rt::cp437_to_utf8(rt::error_text()));
  if (!reports::install_doc_files()) return fail(rt::cp437_to_utf8(rt::error_text()));
  return true;
}

}  // namespace

int run_on_terminal() {
  std::string engine_problem;
  if (!rt::choose_engine(rt::home(), &engine_problem)) {
    fail(engine_problem);
    return 1;
  }
  if (!prepare_home()) return 1;
  const std::vector<std::string> port_problems = rt::load_port_settings(rt::home());

  try {
    rt::TerminalDriver driver;
    rt::start_screen(driver);
    rt::install_fatal_stop({.restore = [] { rt::restore_terminal(); },
                            .log = rt::home() / kLogFile,
                            .program = "ordyle " ORDYLE_VERSION});
    help::install_help_display();
    set_cfm_message([](const std::string& text) { MESSAGE(text); });
    for (const std::string& problem : port_problems) MESSAGE(rt::utf8_to_cp437(problem));
    PC();
    rt::stop_screen();
  } catch (const std::runtime_error& e) {
    fail(e.what());
    rt::report_program_stops();
    return 1;
  }
  rt::report_program_stops();  // the terminal is back: stops the user went on after
  return 0;
}
