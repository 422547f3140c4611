// The registry table of the contacts procedures.
#include "contacts/contacts_procedures.h"

#include <array>

#include "contacts/con_memo.h"
#include "contacts/con_mk.h"
#include "contacts/concomtu.h"
#include "contacts/conf.h"
#include "contacts/conlu.h"
#include "contacts/contu.h"

namespace contacts {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 8> kProcedures = {{
    {"CONTU",    CONTU,    "Contu",    "name list: contacts by last name"},
    {"CONCOMTU", CONCOMTU, "Concomtu", "company list: contacts by company"},
    {"CONLU",    CONLU,    "CONLU",    "contact picker: contacts by last name, to choose one"},
    {"CON_MK",   CON_MK,   "CON_MK",   "hand flag (Alt-M): flags or unflags the contact under the bar"},
    {"CONF",     CONF,     "Conf",     "contact form: one contact's record"},
    {"CON_MEMO", CON_MEMO, "Con_memo", "contact notes: the contact's notes in the memo editor"},
    {"CON_MEMN", CON_MEMN, "Con_memo", "Notes (action menu): the contact's notes, saved on Save Notes"},
    {"CONMEMN",  CONMEMN,  "Conmemn",  "Contact Notes (schedule item menu): the item's contact's notes"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable contacts_procedures() { return kProcedures; }

}  // namespace contacts
