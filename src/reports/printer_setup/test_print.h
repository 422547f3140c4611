// The test print of a printer definition: every token's control string on a port.
#pragma once

#include <string>

namespace reports::printer_setup {

// The page sent: one line per token 1..35 ("Token 12 ^L" and then the control string itself,
// then a sample text), CR LF line ends, a form feed at the end. Made from the PRN buffer.
std::string test_page();

// Asks a port from the port list and sends test_page() to it; a message says where it went or
// why it could not.
void test_print();

}  // namespace reports::printer_setup
