// CONENVRB, CONENVP, CONENVR: envelopes, one a page, the address at column 36.
#include "reports/envelopes.h"

#include "data/cfm.h"
#include "data/con.h"
#include "data/tok.h"
#include "data/zip.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/contact_lines.h"
#include "reports/labels.h"
#include "reports/print_order.h"
#include "reports/report_run.h"
#include "ui/registry/registry.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace reports {
namespace {

constexpr int kAddressColumn = 36;
constexpr int kAddressWidth = 50;
constexpr int kLinesBeforeAddress = 10;

// The lines of the envelope of the contact in the buffer, its T2 line last.
std::vector<std::string> envelope(bool capitals) {
  std::string first;
  place(first, 1, TOK::T1.str());
  place(first, 4, TOK::T4.str());
  place(first, 7, TOK::T25.str());
  std::vector<std::string> lines{first};
  // The new elements are empty strings, which print as the blank lines above the address.
  lines.resize(1 + kLinesBeforeAddress);
  look_up_zip();
  for (const std::string& text : composed_lines(Mailing::kEnvelope)) {
    std::string line;
    place(line, kAddressColumn, capitals ? rt::upper(text) : text, kAddressWidth);
    lines.push_back(rt::clip(line));
  }
  lines.emplace_back();
  lines.push_back(rt::clip(TOK::T2.str()));
  return lines;
}

// Runs `body` with the contacts file checked out for `procedure`.
template <class Body>
void with_contacts(const char* procedure, Body body) {
  // The body is a lambda, so a return inside it leaves only the body and CFM_EXIT still runs.
  const int level = CFM_INIT(procedure);
  CFM_CHECK(CON::FILE, "CONTACTS", level, procedure);
  body();
  CFM_EXIT(procedure, level);
}

}  // namespace
}  // namespace reports

// LBL_SINGLE, set by the caller, chooses between the contact already in the buffer and a run over
// the file. The upper case question comes first, so abandoning it ends before a report is set up.
void CONENVR() {
  using namespace reports;
  const bool capitals = ASK_OK("Use upper case") == 1;
  if (KEYEXIT()) return;
  LBL_CAPS = capitals ? kCapitals : 0;
  const bool single = LBL_SINGLE == 1;
  ReportRun run("CONENVR", {&CON::FILE, &ZIP::FILE, &TOK::FILE}, !single);
  if (!single && !ask_print_order()) return;
  TOK::FILE.get(1);
  rt::clear_error();
  run.open({});
  // An empty section that asks for a new page; printed after each envelope, it puts the next one
  // on a page of its own.
  const rt::Section new_page(0, {}, true);
  auto print_one = [&] {
    run.print(rt::Section(0, envelope(capitals), false));
    run.print(new_page);
  };
  if (single) {
    print_one();
  } else {
    while (next_in_order()) {
      // A cancelled batch returns without calling finish.
      if (run.cancelled()) return;
      // The order delivers contacts whether flagged or not, so the flag is tested here.
      if (CON::NFLAG.integer() != 0) print_one();
    }
  }
  run.finish();
}

// LBL_SINGLE is set only around the call, so a later batch does not start in single mode.
void CONENVP() {
  reports::LBL_SINGLE = 1;
  CONENVR();
  reports::LBL_SINGLE = 0;
}

void CONENVRB() {
  using reports::LBL_SINGLE;
  reports::with_contacts("CONENVRB", [] {
    const bool batch = ASK_OK("Print Batch of Envelopes") == 1;
    if (KEYEXIT()) return;
    if (!batch) {
      ctx::REQUEST = ctx::kSelect;
      ui::call_procedure("CONTU");
      const bool chosen = ctx::REQUEST == ctx::kNone;
      ctx::REQUEST = ctx::kNone;
      if (!chosen) return;
      LBL_SINGLE = 1;
      CONENVR();
    } else if (const bool continuous = ASK_OK("Print Continuously") == 1; KEYEXIT()) {
      // The question is asked in the initialiser of the condition above, so KEYEXIT judges that
      // answer and the branches below can still use `continuous`.
      return;
    } else if (continuous) {
      LBL_SINGLE = 0;
      CONENVR();
    } else {  // each envelope a report of its own
      // CONENVR runs in single mode for each flagged contact, so it asks about upper case again
      // for every envelope.
      LBL_SINGLE = 1;
      CON::FILE.set_start();
      for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
        if (CON::NFLAG.integer() == 0) continue;
        CONENVR();
      }
      rt::clear_error();
    }
  });
  // Stands after the lambda so that each early return in it also ends with the batch setting.
  LBL_SINGLE = 0;
}
