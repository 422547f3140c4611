// Forming the names of a file set's files and handing them to the files and the XME record.
#include "data/file_sets.h"

#include <cstdio>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/xme.h"

namespace data {
namespace {

// The stems in the order of file_set_names.
constexpr const char* kStems[6] = {"CON", "COD", "SCH", "LTR", "FLT", "CTL"};

}  // namespace

bool file_set_names(int32_t set, std::array<std::string, 6>& names) {
  if (set < kLowestFileSet || set > kHighestFileSet) return false;
  for (size_t i = 0; i < names.size(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "DATA\\%s_%04d", kStems[i], static_cast<int>(set));
    names[i] = name;
  }
  return true;
}

bool set_file_set_names(int32_t set, std::string* message) {
  std::array<std::string, 6> names;
  if (!file_set_names(set, names)) {
    if (message) {
      *message = "File set number " + std::to_string(set) + " is out of range (" +
                 std::to_string(kLowestFileSet) + " to " + std::to_string(kHighestFileSet) + ")";
    }
    return false;
  }
  rt::File* files[6] = {&CON::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE, &FLT::FILE, &CNT::FILE};
  rt::StrField* fields[6] = {&XME::CONNAME, &XME::CODNAME, &XME::SCHNAME,
                             &XME::LTRNAME, &XME::FLTNAME, &XME::CTLNAME};
  for (size_t i = 0; i < names.size(); ++i) {
    files[i]->set_name(names[i]);
    *fields[i] = names[i];
  }
  return true;
}

}  // namespace data
