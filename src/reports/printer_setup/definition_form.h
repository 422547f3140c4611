// PRNF: one printer definition, its name and its 35 control strings in the readable notation.
#pragma once

namespace reports::printer_setup {

// Runs on the PRN record buffer and ctx::REQUEST (add, change, delete) as forms do. A control
// string whose notation cannot be read, or that is longer than its field, is refused with a
// message naming the token.
void PRNF();

}  // namespace reports::printer_setup
