// The progress shared by ASCEXP and ASCIMP: COUNTSCR on the top row, Esc stops.
#pragma once

#include "exchange/ascii_import.h"

namespace exchange {

// Shows the counts with COUNTSCR; false when Esc was typed meanwhile (other keys are dropped,
// as in every batch).
bool show_progress(const ExchangeCount& count);

}  // namespace exchange
