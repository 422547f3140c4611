// The table of managed files by number.
#include "data/file_numbers.h"

#include <array>

#include "data/cfn.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/fil.h"
#include "data/flt.h"
#include "data/hlp.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/tok.h"
#include "data/var.h"
#include "data/xme.h"
#include "data/zip.h"

namespace data {
namespace {

// clang-format off
const std::array<ManagedFile, kManagedFiles> kFiles = {{
    { 1, &CON::FILE},  // "CONTACTS"
    { 2, &COD::FILE},  // "CODES"
    { 3, &CNT::FILE},  // "CONTROL"
    { 4, &SCH::FILE},  // "SCH"
    { 5, &NTC::FILE},  // "NOTICES"
    { 6, &TOK::FILE},  // "RP3TOKN"
    { 7, &VAR::FILE},  // "VARIABLE"
    { 8, &ZIP::FILE},  // "zip"
    { 9, &XME::FILE},  // "XME"
    {10, &FLT::FILE},  // "FLT"
    {11, &FIL::FILE},  // "FIL"
    {12, &CFN::FILE},  // "CFG"
    {13, &HLP::FILE},  // "VHL_Help"
}};
// clang-format on

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_label(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

}  // namespace

std::span<const ManagedFile> managed_files() { return kFiles; }

rt::File* managed_file(int number) {
  return number >= 1 && number <= kManagedFiles ? kFiles[number - 1].file : nullptr;
}

int managed_file_number(std::string_view label) {
  for (const ManagedFile& f : kFiles)
    if (same_label(f.label(), label)) return f.number;
  return 0;
}

}  // namespace data
