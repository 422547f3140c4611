// The lists of all record buffers and files.
#include "data/all_files.h"

namespace data {
namespace {

// clang-format off
rt::Record* const kRecords[] = {
    &CON::REC, &COD::REC, &CNT::REC, &SCH::REC, &NTC::REC, &ZIP::REC, &FLT::REC, &FIL::REC,
    &CFN::REC, &HLP::REC, &VAR::REC, &TOK::REC, &XME::REC, &CFG::REC, &PRN::REC, &POR::REC};
rt::File* const kFiles[] = {
    &CON::FILE, &COD::FILE, &CNT::FILE, &SCH::FILE, &NTC::FILE, &ZIP::FILE, &FLT::FILE, &FIL::FILE,
    &CFN::FILE, &HLP::FILE, &VAR::FILE, &TOK::FILE, &XME::FILE, &CFG::FILE, &PRN::FILE, &POR::FILE};
// clang-format on

}  // namespace

std::span<rt::Record* const> all_records() { return kRecords; }
std::span<rt::File* const> all_files() { return kFiles; }

}  // namespace data
