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
    {"CONTU",    CONTU,    "Contu"},
    {"CONCOMTU", CONCOMTU, "Concomtu"},
    {"CONLU",    CONLU,    "CONLU"},
    {"CON_MK",   CON_MK,   "CON_MK"},
    {"CONF",     CONF,     "Conf"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable contacts_procedures() { return kProcedures; }

}  // namespace contacts
