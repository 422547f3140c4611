// The registry table of the contacts procedures.
#include "contacts/contacts_procedures.h"

#include <array>

#include "contacts/cntmodef.h"
#include "contacts/con_memo.h"
#include "contacts/con_mk.h"
#include "contacts/concomtu.h"
#include "contacts/condelp.h"
#include "contacts/condial.h"
#include "contacts/conf.h"
#include "contacts/conlu.h"
#include "contacts/conpt.h"
#include "contacts/contu.h"
#include "contacts/flag_batches.h"
#include "contacts/fltctu.h"
#include "contacts/fltf.h"
#include "contacts/fltf2.h"
#include "contacts/fltsf.h"

namespace contacts {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 26> kProcedures = {{
    {"CONTU",    CONTU,    "Contu",    "name list: contacts by last name"},
    {"CONCOMTU", CONCOMTU, "Concomtu", "company list: contacts by company"},
    {"CONLU",    CONLU,    "CONLU",    "contact picker: contacts by last name, to choose one"},
    {"CON_MK",   CON_MK,   "CON_MK",   "hand flag (Alt-M): flags or unflags the contact under the bar"},
    {"CONF",     CONF,     "Conf",     "contact form: one contact's record"},
    {"CON_MEMO", CON_MEMO, "Con_memo", "contact notes: the contact's notes in the memo editor"},
    {"CON_MEMN", CON_MEMN, "Con_memo", "Notes (action menu): the contact's notes, saved on Save Notes"},
    {"CONMEMN",  CONMEMN,  "Conmemn",  "Contact Notes (schedule item menu): the item's contact's notes"},
    {"CODFLTN",  CODFLTN,  "FltCTU",   "contact filters: the filter list, to choose, add or change one"},
    {"CODFLTSN", CODFLTSN, "FltCTU",   "schedule filters: the filter list, to choose, add or change one"},
    {"FLTCTU",   FLTCTU,   "FltCTU",   "filter list: the filters of the current kind by code"},
    {"FLTF",     FLTF,     "FltF",     "filter form: a filter's code and name, then its criteria"},
    {"FLTFN",    FLTFN,    "FltF",     "criteria step: the criteria form of the filter's kind"},
    {"FLTF2_",   FLTF2_,   "FltF2_",   "contact criteria: flag, codes, zip range, search texts"},
    {"FLTSF",    FLTSF,    "FLTSF",    "schedule criteria: flag, item type, dates, codes, documents"},
    {"CONFLTMK", CONFLTMK, "ConFltMk", "Flag Contacts: flags every contact the filter passes"},
    {"CONFLTUM", CONFLTUM, "ConFltUm", "Unflag: unflags every contact the filter passes"},
    {"CONUNMK",  CONUNMK,  "CONUNMK",  "Unflag All: unflags every contact"},
    {"CONPT",    CONPT,    "ConPT",    "tagged-records batch: the chosen operation on each tagged contact"},
    {"CONFLGN",  CONFLGN,  "ConPT",    "Flag: flags the tagged contacts"},
    {"CONFLIPN", CONFLIPN, "ConPT",    "Reverse Flags: inverts the flags of the tagged contacts"},
    {"CONCLRFN", CONCLRFN, "ConPT",    "Clear Flags: unflags the tagged contacts"},
    {"CONDELN",  CONDELN,  "ConPT",    "Delete: deletes the tagged contacts with their schedule items"},
    {"CONDELP",  CONDELP,  "CONDELP",  "Delete: deletes the flagged contacts with their schedule items"},
    {"CONDIAL",  CONDIAL,  "CONDIAL",  "Dial: the contact's two numbers, Enter dials one through the modem"},
    {"CNTMODEF", CNTMODEF, "CntModeF", "Modem: tone or pulse, the port and the ; suffix option"},
}};
// clang-format on

}  // namespace

// The rows live in a constexpr array, so the table is ready before any code runs and stays valid
// for the whole program. Each row pairs the name a caller asks for with the function to run, its
// help identifier and a one-line description. The identifier need not match the name: CODFLTN and
// CODFLTSN share "FltCTU" with the list they open, and CONFLGN, CONFLIPN, CONCLRFN and CONDELN
// share "ConPT". The array's size is written out as 26, so change it together with the rows: one
// row too many does not compile, while one too few leaves an empty entry at the end.
ui::ProcedureTable contacts_procedures() { return kProcedures; }

}  // namespace contacts
