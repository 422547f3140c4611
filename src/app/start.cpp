// Running the program on a real terminal.
#include "app/start.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/convert_home.h"
#include "app/pc.h"
#include "data/cfm.h"
#include "data/supplied_files.h"
#include "platform/screen/display.h"
#include "platform/screen/fatal_stop.h"
#include "platform/store/engine_choice.h"
#include "platform/system/home.h"
#include "platform/system/home_lock.h"
#include "platform/system/port_settings.h"
#include "platform/terminal/terminal_driver.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/doc_files.h"
#include "ui/help/help_display.h"
#include "ui/help/install_help.h"
#include "ui/shared/message.h"

namespace {

// Every Program Stop is appended to this file in the home.
constexpr const char* kLogFile = "ordyle.log";

rt::HomeLock& setup_lock() {
  static rt::HomeLock lock;
  return lock;
}

}  // namespace

std::string prepare_home(const std::function<void()>& on_wait) {
  std::error_code ec;
  std::filesystem::create_directories(rt::home(), ec);
  if (ec) return "cannot create " + rt::home().string() + ": " + ec.message();
  if (!setup_lock().take(rt::home(), on_wait)) return rt::error_text();
  std::filesystem::create_directories(rt::home_path("DATA"), ec);
  if (ec) return "cannot create " + rt::home_path("DATA").string() + ": " + ec.message();
  // Before anything opens a file: one an earlier build stored would not open.
  if (std::string problem = convert_home(); !problem.empty()) return problem;
  if (!data::install_supplied_files() || !help::install_help_files() ||
      !reports::install_doc_files()) {
    return rt::cp437_to_utf8(rt::error_text());
  }
  return "";
}

void end_home_setup() { setup_lock().release(); }

int run_on_terminal() {
  std::string problem;
  // The engine is chosen first: it only reads the settings, and a home whose data lies elsewhere
  // must not be filled here.
  if (!rt::choose_engine(rt::home(), &problem)) {
    std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
    return 1;
  }
  try {
    rt::TerminalDriver driver;
    rt::start_screen(driver);
    problem = prepare_home([] {
      rt::show(13, 1, rt::center("Waiting for another station to set up this home", rt::kCols));
      rt::refresh();
    });
    if (problem.empty()) {
      const std::vector<std::string> port_problems = rt::load_port_settings(rt::home());
      rt::install_fatal_stop({.restore = [] { rt::restore_terminal(); },
                              .log = rt::home() / kLogFile,
                              .program = "ordyle " ORDYLE_VERSION});
      help::install_help_display();
      set_cfm_message([](const std::string& text) { MESSAGE(text); });
      for (const std::string& p : port_problems) MESSAGE(rt::utf8_to_cp437(p));
      PC();
    }
    rt::stop_screen();
  } catch (const std::runtime_error& e) {
    problem = e.what();
  }  // the driver has given the terminal back here
  end_home_setup();
  rt::report_program_stops();  // stops the user went on after
  if (problem.empty()) return 0;
  std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
  return 1;
}
