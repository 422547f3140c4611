// The one-time conversion, at start-up, of the data files an earlier build stored.
#pragma once

#include <string>

#include "data/outdated_files.h"

// Converts every data file of the home that an earlier build stored (data::outdated_files()),
// showing a progress window while it works; a home without such files is left alone and shows
// nothing. Returns "" when the home is ready, else what went wrong (UTF-8): the files not yet
// converted stay as they were, and the next start goes on with them. `watch` (tests) is told
// each step after the window shows it.
std::string convert_home(const data::ConversionProgress& watch = {});
