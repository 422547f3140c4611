// The procedures of the code and zip code files, called by name.
#pragma once

#include "ui/registry/registry.h"

namespace contacts {

// CODPEON, CODACTN, CODLABN, CODPTU, C1LU .. C10LU, CODTU, CODF, CODLUP, CODLABED, CNTF, ZIPLU,
// ZIPF and ZIPIMPF. Called by name, CODLUP takes the arguments code, type and category and
// leaves its result in the first; CODLABED returns 1 when the layout was accepted.
ui::ProcedureTable codes_procedures();

}  // namespace contacts
