// The merge MRG_DOC (see mrg_doc.h).
#include "documents/mrg_doc.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/cfm.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/var.h"
#include "data/zip.h"
#include "documents/merge_values.h"
#include "documents/text_buffer.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/msg.h"

namespace documents {
namespace {

// Replaces the braced variables of a document in two passes over an unwrapped copy. The first pass
// gathers the names that the variable file knows; the second fetches each value, puts it in place
// of the braces and finally wraps the result into lines again. The caller's text is assigned only
// after the wrapping has succeeded, so each early return leaves it untouched.
constexpr int kLineWidth = 72;
constexpr int kLines = 159;
constexpr size_t kBufferSize = NTC::MEMO_SIZE;
constexpr size_t kNameCapacity = 22;

// The variable file's record of `name`, in VAR::REC; false when the file holds none.
bool find_variable(const std::string& name) {
  VAR::FILE.clear();
  // A name longer than the key field cannot be in the file, so it counts as unknown without a
  // look-up.
  if (name.size() > static_cast<size_t>(VAR::NAME.size())) return false;
  VAR::NAME = name;
  VAR::FILE.get(VAR::BY_NAME);
  const int code = rt::error_code();
  if (code == rt::kRecordNotFound) return false;
  if (code != rt::kNoError) data::stop_on_file_error(VAR::FILE);
  return true;
}

// The distinct variables of the running text in the order of their first appearance; nothing
// when the user stops at an unknown name.
std::optional<std::vector<std::string>> collect_variables(const std::string& text) {
  std::vector<std::string> names;
  size_t pos = 0;
  while (std::optional<std::string> name = scan(text, pos, kNameCapacity)) {
    if (!find_variable(*name)) {
      if (ASK_OK(rt::clip(*name) + " invalid. Quit") == 1) return std::nullopt;
      continue;
    }
    if (VAR::GROUP.clip() == "P" && NTC::FILE_CODE.clip() == "L") continue;
    // Names are compared after the file check, so an unknown name that occurs twice is asked about
    // twice, while a known one is collected once.
    if (std::find(names.begin(), names.end(), *name) != names.end()) continue;
    names.push_back(*name);
    MSG("General Merge Fields Merged: " + std::to_string(names.size()));
  }
  return names;
}

// Serves both limits: a replacement that outgrows the buffer and a wrapped text of too many lines.
// They describe the same size, as 159 lines of 72 characters make 11448.
MergeEnd too_long() {
  return ASK_OK("Merged text over 11448 bytes. Print it unmerged") == 1 ? MergeEnd::kUnmerged
                                                                        : MergeEnd::kStopped;
}

}  // namespace

MergeEnd MRG_DOC(std::string& text) {
  CfmActivation files("MRG_DOC");
  files.check(VAR::FILE);
  files.check(ZIP::FILE);
  files.check(COD::FILE);
  MSG("Merging");

  std::string buffer = unwrap(text, kLineWidth);
  const std::optional<std::vector<std::string>> names = collect_variables(buffer);
  if (!names) return MergeEnd::kUnmerged;
  for (const std::string& name : *names) {
    // The schedule item matters only if the document uses one of its variables; other documents
    // merge whatever item is in the buffer.
    if (is_schedule_variable(name) && SCH::NUMBER.integer() != CON::NUMBER.integer()) {
      if (ASK_OK("Schedule/Contact Mismatch-Quit") == 1) return MergeEnd::kUnmerged;
      continue;
    }
    const std::optional<std::string> value = merge_value(name);
    if (!value) continue;
    if (!search_and_replace(buffer, kBufferSize, "{" + name + "}", *value)) return too_long();
  }
  std::optional<std::string> merged = word_wrap(buffer, kLineWidth, kLines);
  if (!merged) return too_long();
  text = std::move(*merged);
  return MergeEnd::kMerged;
}

}  // namespace documents
