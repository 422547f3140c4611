// The one print job kept open on the report printer port.
#include "platform/report/printer_job.h"

#include <memory>

#include "platform/system/printer.h"

namespace rt {
namespace {

struct Job {
  int port = 0;
  std::unique_ptr<Output> out;
};

Job& job() {
  static Job j;
  return j;
}

}  // namespace

void set_report_printer(int port) {
  if (port == job().port) return;
  end_printer_job();
  job().port = port;
}

int report_printer() { return job().port; }

bool print_text(std::string_view text) {
  Job& j = job();
  if (!j.out) j.out = open_printer_output(j.port);
  if (!j.out) return false;
  if (!j.out->write(text)) {
    j.out.reset();  // start afresh next time: the device may be back
    return false;
  }
  if (!text.empty() && text.back() == '\f') return end_printer_job();
  return true;
}

bool print_free(const Section& section) { return print_text(section.render()); }

bool end_printer_job() {
  Job& j = job();
  if (!j.out) return true;
  bool ok = j.out->close();
  j.out.reset();
  return ok;
}

}  // namespace rt
