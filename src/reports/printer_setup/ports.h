// The port list of the printer-definition editor and its one-field form.
#pragma once

namespace reports::printer_setup {

// The ports by name; Ins adds one (LPT1..LPT4, COM1, COM2 or PRN, AUX), Del deletes.
void PORTU();

}  // namespace reports::printer_setup
