// The program home: the folder that holds DATA/, DOC/, the help files and the report work file,
// and the mapping of the program's DOS-style file names onto it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// The home chosen on the command line, else ORDYLE_HOME, else $XDG_DATA_HOME/ordyle, else
// $HOME/.local/share/ordyle. An empty `explicit_home` means none was given; a variable set but
// empty counts as unset, and so does an XDG_DATA_HOME that is not an absolute path (as the XDG
// rules say). Empty when none of them gives a home.
std::filesystem::path resolve_home(const std::string& explicit_home);

// The home every file name below is relative to. Set once at start-up (and by test fixtures).
void set_home(const std::filesystem::path& home);
const std::filesystem::path& home();

// Where a program file name lands: backslashes become slashes and every component is upper-cased,
// so "data\FIL.DAT", "Data\CFG.DAT" and "DATA\zip.DAT" all lie in one DATA/ folder of the home.
// An absolute name is kept as it is.
std::filesystem::path home_path(std::string_view dos_name);

}  // namespace rt
