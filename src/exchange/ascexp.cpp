// ASCEXP: the flagged contacts to an exchange file.
#include "exchange/ascexp.h"

#include <string>

#include "data/cfm.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/xme.h"
#include "exchange/ascii_export.h"
#include "exchange/conordp.h"
#include "exchange/countscr.h"
#include "exchange/exchange_progress.h"
#include "exchange/export_encoding.h"
#include "exchange/filnamef.h"
#include "ext/file_names.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/message.h"

// Settles whatever can still end the run (the contacts file, the export setting, the file name,
// append or empty, the order) before export_contacts is called, because that opens the file and,
// without append, empties it at once. The outcome message comes from there too.
void ASCEXP() {
  ctx::HelpContext help("ASCExp", "VeltoProcess");
  CfmActivation files("ASCExp");
  files.check(CON::FILE);
  if (!data::file_ready(CON::FILE)) return;

  const exchange::ExportSetting setting = exchange::export_setting();
  if (!setting.problem.empty()) return MESSAGE(setting.problem);

  FILNAMEF();
  if (KEYEXIT()) return;
  const std::string name = file_name_of(XME::PATH.str());
  bool append = false;
  if (FILEXISTS(name)) {
    if (ASK_OK("File Already Exists - Continue") != 1) return;
    append = ASK_OK("Append to existing file") == 1;
    // A No to appending means the file will be emptied, so leaving the question must be told apart
    // from it.
    if (KEYEXIT()) return;
  }
  CONORDP();
  if (KEYEXIT()) return;

  const exchange::ExchangeResult result =
      exchange::export_contacts(name, append, exchange::show_progress, setting.encoding);
  MESSAGE(result.message);
  COUNTSCR(0, 0, 1);
}
