// Readable names of key codes ("Enter", "Ctrl-A", "F2", "'x'"), for messages and test failures.
#pragma once

#include <string>

namespace rt {

std::string key_name(int code);

}  // namespace rt
