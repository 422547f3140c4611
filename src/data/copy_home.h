// Copies every data file of a home between two store engines (a home's SQLite files into a
// PostgreSQL database, or back): the files every set shares and the six files of each file set.
#pragma once

#include <functional>
#include <string>

#include "platform/store/engine.h"

namespace data {

// Copies the files of the home from `from` into `to`, telling `progress` one line a file
// ("DATA\CON_0001: 1200 records"). Refuses, copying nothing, when `to` already holds the file
// sets of a home (their list, FIL), so that no data there is replaced. False with the reason in
// *problem on the first failure (the files copied until then stay in `to`).
bool copy_home(rt::Engine& from, rt::Engine& to,
               const std::function<void(const std::string&)>& progress, std::string* problem);

}  // namespace data
