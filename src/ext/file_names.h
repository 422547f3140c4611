// The file-name extension functions. Names are Linux paths as the user typed them into a
// blank-padded field: trailing blanks are dropped (a field cannot tell them from padding), every
// other byte counts, and a relative name is taken against the current working directory. Bytes are
// used as they are (no code page conversion), so callers must open the same clipped text they
// tested.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name a field holds: its text without trailing blanks.
std::string file_name_of(std::string_view field);

// True when the name is something that can be opened as a file and exists now: a regular file or
// a device, not a folder. Dangling symbolic links and unreadable folders on the way give false.
bool FILEXISTS(std::string_view name);

// True when the name is a valid file name on Linux, whether or not it exists (its folder
// need not exist either): not empty, no NUL or other control character (codes 1..31 and 127),
// at most 4095 bytes, every component at most 255 bytes, and a file's name at the end: not ending
// in '/', "." or "..".
bool NAMEVALID(std::string_view name);

// The full path of the program file `name` as found on PATH (a name holding '/' is checked as it
// stands; letter case may differ, so "Reporter.Exe" finds reporter.exe), or "" when no executable
// file of that name is there.
std::string FILEFOUND(std::string_view name);

// The absolute, lexically normalised form of a name ("" for an empty name).
std::string FULLNAME(std::string_view name);
// The folder part of a name, ending in '/' ("" when the name has none): "doc/a.txt" -> "doc/".
std::string BASEPATH(std::string_view name);
// The last component of a name: "doc/a.txt" -> "a.txt".
std::string BASENAME(std::string_view name);
// The name with `extension` (given with or without its leading '.') added when its last component
// has none: DEFAULTEXT("letter", "TXT") -> "letter.TXT"; "letter.doc" stays as it is. A name that
// ends in '/' or an empty extension is returned unchanged.
std::string DEFAULTEXT(std::string_view name, std::string_view extension);
// The bytes free to this user on the file system that holds `name` (a folder or a file; "" the
// current folder), or -1 when it cannot be found out. Capped at INT32_MAX.
int32_t DISKFREE(std::string_view name);
