// The printer-definition editor: the list of printer definitions and what it leads to.
#pragma once

namespace reports::printer_setup {

// The full-screen list of printer definitions by name: Enter changes one, Ins adds, Del
// deletes (each in the definition form), Ctrl-O edits the ports, Ctrl-T prints every token of
// the definition under the bar on a port chosen from the port list, Ctrl-K writes the token file
// afresh. The token file is made whole first when a token is missing or wrong.
void edit_printers();

}  // namespace reports::printer_setup
