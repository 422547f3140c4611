/*
 * Starts the SQL shell for the user's own reports. An empty command shows the reason reported with
 * it, and a negative result from the run shows the run-time error text.
 */
#include "reports/extrptw.h"

#include <string>
#include <vector>

#include "data/sql_shell.h"
#include "platform/screen/external_program.h"
#include "platform/value/error.h"
#include "ui/shared/engine_calls.h"

namespace reports {

void EXTRPTW() {
  std::string problem;
  const std::vector<std::string> shell = data::sql_shell_command(&problem);
  if (shell.empty()) {
    ui::engine_calls::message(problem);
    return;
  }
  if (rt::run_external_program(shell) < 0) {
    ui::engine_calls::message("Cannot run " + shell.front() + ": " + rt::error_text());
  }
}

}  // namespace reports
