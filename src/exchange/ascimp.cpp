// ASCIMP: an exchange file into the contacts file.
#include "exchange/ascimp.h"

#include <string>

#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/xme.h"
#include "exchange/ascii_import.h"
#include "exchange/countscr.h"
#include "exchange/exchange_progress.h"
#include "exchange/filnamef.h"
#include "ext/file_names.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/message.h"

// Asks for a file name until one exists, then runs import_contacts on it with show_progress,
// through which Esc can stop the run. The contacts file has to be ready before anything is asked.
// KEYEXIT is tested straight after the form, before XME:PATH is used, so leaving the form imports
// nothing.
void ASCIMP() {
  ctx::HelpContext help("ASCImp", "VeltoProcess");
  CfmActivation files("ASCImp");
  files.check(CON::FILE);
  if (!data::file_ready(CON::FILE)) return;

  std::string name;
  for (;;) {
    FILNAMEF();
    if (KEYEXIT()) return;
    name = file_name_of(XME::PATH.str());
    if (FILEXISTS(name)) break;
    if (ASK_OK("File Not Found - Continue") != 1) return;
  }

  const exchange::ExchangeResult result = exchange::import_contacts(name, exchange::show_progress);
  MESSAGE(result.message);
  COUNTSCR(0, 0, 1);
}
