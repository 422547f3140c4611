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

// Makes the code and zip code procedures callable by name through one constant table. Most entries
// point straight at a function that takes no arguments and returns nothing. CODLUP and CODLABED
// have other signatures, so small adapters translate between them and the registry's argument list
// and integer result. A new procedure needs a row in the table and a matching array size, and an
// adapter when its signature differs.
int32_t codlup_by_name(ui::Arguments& args) {
  // A caller may pass fewer than three arguments; resizing first makes all three indices valid,
  // and drops any beyond the third.
  args.resize(3);
  args[0] = CODLUP(args[0], args[1], args[2]);
  return 0;
}

// The arguments are ignored, because CODLABED works on the description in COD's record buffer.
int32_t codlabed_by_name(ui::Arguments&) { return CODLABED() ? 1 : 0; }

// clang-format off
constexpr std::array<ui::Procedure, 22> kProcedures = {{
    {"CODPEON",  CODPEON,          "Codtu",   "Names: the list of persons (codes of type P)"},
    {"CODACTN",  CODACTN,          "Codtu",   "Actions: the list of actions (codes of type A)"},
    {"CODLABN",  CODLABN,          "Codtu",   "Labels: the list of label layouts (codes of type E)"},
    {"CODPTU",   CODPTU,           "Codtu",   "Edit Action Plans: the list of plans (codes of type L)"},
    {"C1LU",     C1LU,             "Codtu",   "Begin 1: the codes of code category 1"},
    {"C2LU",     C2LU,             "Codtu",   "Begin 2: the codes of code category 2"},
    {"C3LU",     C3LU,             "Codtu",   "Begin 3: the codes of code category 3"},
    {"C4LU",     C4LU,             "Codtu",   "Begin 4: the codes of code category 4"},
    {"C5LU",     C5LU,             "Codtu",   "Begin 5: the codes of code category 5"},
    {"C6LU",     C6LU,             "Codtu",   "Begin 6: the codes of code category 6"},
    {"C7LU",     C7LU,             "Codtu",   "Begin 7: the codes of code category 7"},
    {"C8LU",     C8LU,             "Codtu",   "Begin 8: the codes of code category 8"},
    {"C9LU",     C9LU,             "Codtu",   "Begin 9: the codes of code category 9"},
    {"C10LU",    C10LU,            "Codtu",   "Begin 0: the codes of code category 10"},
    {"CODTU",    CODTU,            "Codtu",   "code list: the codes of the current type and category"},
    {"CODF",     CODF,             "Codf",    "code form: one code and its description"},
    {"CODLUP",   codlup_by_name,   "Codtu",   "code look-up: checks a typed code or lets the user pick one"},
    {"CODLABED", codlabed_by_name, "Codf",    "label layout check: the seven numbers of a label layout"},
    {"CNTF",     CNTF,             "Cntf",    "Code Categories: the names of the ten code categories"},
    {"ZIPLU",    ZIPLU,            "Ziplu",   "zip code list: also the zip code look-up of the forms"},
    {"ZIPF",     ZIPF,             "Zipf",    "zip code form: a zip code with its city, state and country"},
    {"ZIPIMPF",  ZIPIMPF,          "Zipimpf", "zip code import (Ctrl-L): reads in a postal code list"},
}};
// clang-format on

}  // namespace

// The table is a constant with static storage, so it exists for the whole run and the result may
// refer to it at any time.
ui::ProcedureTable codes_procedures() { return kProcedures; }

}  // namespace contacts
