// The table of managed files by number.
#include "data/file_numbers.h"

#include <array>
#include <string>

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
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "platform/value/text.h"

namespace data {
namespace {

// clang-format off
const std::array<ManagedFile, kManagedFiles> kFiles = {{
    { 1, &CON::FILE, {&CON::BY_NUMBER, &CON::NUMBER}},  // "CONTACTS"
    { 2, &COD::FILE},                                   // "CODES"
    { 3, &CNT::FILE},                                   // "CONTROL"
    { 4, &SCH::FILE},                                   // "SCH"
    { 5, &NTC::FILE},                                   // "NOTICES"
    { 6, &TOK::FILE},                                   // "RP3TOKN"
    { 7, &VAR::FILE},                                   // "VARIABLE"
    { 8, &ZIP::FILE},                                   // "zip"
    { 9, &XME::FILE},                                   // "XME"
    {10, &FLT::FILE},                                   // "FLT"
    {11, &FIL::FILE, {&FIL::KFILID,    &FIL::FILID}},   // "FIL"
    {12, &CFN::FILE},                                   // "CFG"
    {13, &HLP::FILE},                                   // "VHL_Help"
}};
// clang-format on

}  // namespace

std::span<const ManagedFile> managed_files() { return kFiles; }

// Entry N of the table stands at index N - 1, so the entries must stay in number order without
// gaps. Number 11 reads kFiles[10], the FIL entry.
rt::File* managed_file(int number) {
  return number >= 1 && number <= kManagedFiles ? kFiles[number - 1].file : nullptr;
}

// Both sides are upper-cased because the labels in the table are themselves of mixed case, such as
// "zip" and "VHL_Help".
int managed_file_number(std::string_view label) {
  const std::string wanted = rt::upper(label);
  for (const ManagedFile& f : kFiles)
    if (rt::upper(f.label()) == wanted) return f.number;
  return 0;
}

// Files are matched by address, so a second rt::File built over the same definition gets nullptr.
// The result points into the static table and stays valid.
const RecordNumbering* record_numbering(const rt::File& file) {
  for (const ManagedFile& f : kFiles)
    if (f.file == &file) return f.numbering.key ? &f.numbering : nullptr;
  return nullptr;
}

int64_t next_record_number(rt::File& file, const RecordNumbering& numbering) {
  rt::Record& buffer = file.buffer();
  // previous() reads into this same buffer, which may hold a record still being filled in, so its
  // bytes and memo are set aside first.
  const std::string bytes(buffer.data(), buffer.size());
  const std::string memo = buffer.memo;
  // Going to the end of the key and one step back reads the record with the highest number: 41
  // there gives 42.
  file.set_end(numbering.key);
  file.previous();
  // The code is kept now, before the later calls on the file can change it.
  const int code = rt::error_code();
  // The number must be taken before the buffer is restored, since the field reads from that
  // buffer.
  const int64_t next = code == rt::kNoError ? numbering.number->integer() + 1 : 1;
  bytes.copy(buffer.data(), bytes.size());
  buffer.memo = memo;
  file.clear_pointer();
  // An empty file answers the read with kRecordNotAvailable. That is a normal result here, so the
  // error is cleared and 1 returned.
  if (code == rt::kNoError || code == rt::kRecordNotAvailable) {
    rt::clear_error();
    return next;
  }
  return 0;
}

}  // namespace data
