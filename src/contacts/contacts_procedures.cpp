// The registry table of the contacts procedures.
#include "contacts/contacts_procedures.h"

#include <array>

#include "contacts/con_mk.h"
#include "contacts/concomtu.h"
#include "contacts/conf.h"
#include "contacts/conlu.h"
#include "contacts/contu.h"

namespace contacts {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 5> kProcedures = {{
    {"CONTU",    CONTU,    "Contu",    "name list: contacts by last name"},
    {"CONCOMTU", CONCOMTU, "Concomtu", "company list: contacts by company"},
    {"CONLU",    CONLU,    "CONLU",    "contact picker: contacts by last name, to choose one"},
    {"CON_MK",   CON_MK,   "CON_MK",   "hand flag (Alt-M): flags or unflags the contact under the bar"},
    {"CONF",     CONF,     "Conf",     "contact form: one contact's record"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable contacts_procedures() { return kProcedures; }

}  // namespace contacts
