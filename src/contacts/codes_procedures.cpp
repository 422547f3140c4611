// The registry table of the code and zip code procedures.
#include "contacts/codes_procedures.h"

#include <array>

#include "contacts/cntf.h"
#include "contacts/code_lists.h"
#include "contacts/codf.h"
#include "contacts/codlabed.h"
#include "contacts/codlup.h"
#include "contacts/codtu.h"
#include "contacts/zip_import_form.h"
#include "contacts/zipf.h"
#include "contacts/ziplu.h"

namespace contacts {
namespace {

int32_t codlup_by_name(ui::Arguments& args) {
  args.resize(3);
  args[0] = CODLUP(args[0], args[1], args[2]);
  return 0;
}

int32_t codlabed_by_name(ui::Arguments&) { return CODLABED() ? 1 : 0; }

// clang-format off
constexpr std::array<ui::Procedure, 22> kProcedures = {{
    {"CODPEON",  CODPEON,          "Codtu"},
    {"CODACTN",  CODACTN,          "Codtu"},
    {"CODLABN",  CODLABN,          "Codtu"},
    {"CODPTU",   CODPTU,           "Codtu"},
    {"C1LU",     C1LU,             "Codtu"},
    {"C2LU",     C2LU,             "Codtu"},
    {"C3LU",     C3LU,             "Codtu"},
    {"C4LU",     C4LU,             "Codtu"},
    {"C5LU",     C5LU,             "Codtu"},
    {"C6LU",     C6LU,             "Codtu"},
    {"C7LU",     C7LU,             "Codtu"},
    {"C8LU",     C8LU,             "Codtu"},
    {"C9LU",     C9LU,             "Codtu"},
    {"C10LU",    C10LU,            "Codtu"},
    {"CODTU",    CODTU,            "Codtu"},
    {"CODF",     CODF,             "Codf"},
    {"CODLUP",   codlup_by_name,   "Codtu"},
    {"CODLABED", codlabed_by_name, "Codf"},
    {"CNTF",     CNTF,             "Cntf"},
    {"ZIPLU",    ZIPLU,            "Ziplu"},
    {"ZIPF",     ZIPF,             "Zipf"},
    {"ZIPIMPF",  ZIPIMPF,          "Zipimpf"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable codes_procedures() { return kProcedures; }

}  // namespace contacts
