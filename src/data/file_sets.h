// The DOS names of a file set's six files, formed from the set number.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace data {

// Set numbers that form a name: four decimal digits.
inline constexpr int32_t kLowestFileSet = 0;
inline constexpr int32_t kHighestFileSet = 9999;

// The six names of file set `set` in the order contacts, codes, schedule, letters, filters,
// control: "DATA\CON_0007", "DATA\COD_0007", "DATA\SCH_0007", "DATA\LTR_0007", "DATA\FLT_0007",
// "DATA\CTL_0007" for set 7. The names carry no extension (the store adds ".DAT").
// Returns false, leaving `names` untouched, when `set` lies outside 0 to 9999: such a number
// does not fit the four digits and would name another set's files or an invalid file.
bool file_set_names(int32_t set, std::array<std::string, 6>& names);

// Gives the six files of the record layouts (CON::FILE, COD::FILE, SCH::FILE, NTC::FILE,
// FLT::FILE, CNT::FILE) the names of set `set` and keeps the names in XME::CONNAME,
// XME::CODNAME, XME::SCHNAME, XME::LTRNAME, XME::FLTNAME and XME::CTLNAME. A file that is open is
// closed first. Until the first call the six files carry the names of set 1 and the XME names
// are blank. For a set outside 0 to 9999 nothing changes, the function returns false and
// `message` (when given) receives the reason, "File set number 10000 is out of range (0 to 9999)".
bool set_file_set_names(int32_t set, std::string* message = nullptr);

}  // namespace data
