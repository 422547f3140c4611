// The declared files, found by where they lie (for the transaction log).
#pragma once

#include <string>

namespace rt {

class File;

// The declared File whose path() is `path`, or nullptr. Files register when constructed.
File* declared_file(const std::string& path);

}  // namespace rt
