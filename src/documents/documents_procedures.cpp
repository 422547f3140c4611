// The registry table of the documents subsystem's procedures.
#include "documents/documents_procedures.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/ntc.h"
#include "documents/mrg_doc.h"
#include "documents/sel_var.h"

namespace documents {
namespace {

// MRG_DOC by name merges the document in the documents record buffer in place, for a caller that
// prints the buffer and gives it back (the editor's print menu). 1 when there is something to
// print (merged, or unmerged as the user chose), 0 when the user stopped the merge.
int32_t merge_document_buffer(ui::Arguments&) {
  std::string text = NTC::MEMO;
  const MergeEnd end = MRG_DOC(text);
  if (end == MergeEnd::kMerged) NTC::MEMO = text;
  return end == MergeEnd::kStopped ? 0 : 1;
}

// clang-format off
constexpr std::array<ui::Procedure, 2> kProcedures = {{
    {"MRG_DOC", merge_document_buffer, "", "merge: the document in the buffer merged for the contact, in place"},
    {"SEL_VAR", SEL_VAR, "SEL_VAR", "Select Field: picks a merge variable of one group"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable documents_procedures() { return kProcedures; }

}  // namespace documents
