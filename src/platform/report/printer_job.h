// Output sent straight to the report printer port: free sections, plain text, and reports
// without a device of their own.
#pragma once

#include <string_view>

#include "platform/report/section.h"

namespace rt {

// The printer port (0..3 for LPT1..LPT4) that reports without a device variable, reports whose
// device cannot be opened, free sections and plain text go to. LPT1 until set.
void set_report_printer(int port);
int report_printer();

// Writes a free section (filled now) or `text` unchanged to the report printer at once. The
// bytes join one print job that ends after a form feed or at end_printer_job(), so that a
// printer queue gets whole pages rather than a job per line. False with the error set when the
// printer cannot be opened or written; the error is left alone on success.
bool print_free(const Section& section);
bool print_text(std::string_view text);

// Ends the print job under way (a queue prints it now). True when there was none.
bool end_printer_job();

}  // namespace rt
