// Printing every token of a definition so that the user sees what each control string does.
#include "reports/printer_setup/test_print.h"

#include <memory>

#include "data/context.h"
#include "data/por.h"
#include "data/prn.h"
#include "platform/system/printer.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/printer_setup/control_notation.h"
#include "reports/vupntr.h"
#include "ui/shared/message.h"

namespace reports::printer_setup {

// Builds a page from the definition in the PRN buffer and sends it to a port the user picks.
// test_print composes the page before it opens the port list, then takes the port's name from the
// POR buffer.
std::string test_page() {
  std::string page = "Test of printer definition " + PRN::NAME.clip() + "\r\n\r\n";
  for (int n = 1; n <= PRN::CODES; ++n) {
    const std::string code = PRN::CODE(PRN::code_of_token(n))->clip();
    // The notation goes out ahead of the raw bytes, so a token's label is printed before its own
    // control string takes effect.
    page += "Token " + rt::right(std::to_string(n), 2) + " " + to_notation(code) + ": ";
    page += code + "Sample text 0123456789\r\n";
  }
  return page + "\f";
}

void test_print() {
  const std::string page = test_page();
  const uint8_t request = ctx::REQUEST;
  ctx::REQUEST = ctx::kSelect;
  VUPORT();
  // Must be read before the next line puts the caller's request back over it.
  const bool chosen = ctx::REQUEST == ctx::kNone;
  ctx::REQUEST = request;
  if (!chosen) return;
  const std::string port = POR::PORT.clip();
  std::unique_ptr<rt::Output> out = rt::open_port_output(port);
  if (out && out->write(page) && out->close()) {
    MESSAGE("Test page sent to " + out->name());
  } else {
    MESSAGE("Test page not printed on " + port + ": " + rt::error_text());
  }
}

}  // namespace reports::printer_setup
