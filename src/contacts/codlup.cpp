// CODLUP: the code look-up of the forms.
#include "contacts/codlup.h"

#include <cstring>

#include "contacts/code_context.h"
#include "contacts/codtu.h"
#include "data/cfm.h"
#include "data/cod.h"
#include "data/context.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace {

// Finds a code by an exact keyed read, with the code list as the fallback, and leaves the caller's
// COD record as it was. Both entry points run find_or_choose, whose flag decides whether the read
// is tried before the list opens. The result is copied into a string of its own, because the saved
// record and context are put back on return.
constexpr int kCodeWidth = 6;

// COD's buffer and current record, put back on destruction.
class SavedCodeRecord {
 public:
  SavedCodeRecord() : pointer_(COD::FILE.pointer()), bytes_(COD::REC.data(), COD::REC.size()) {}
  ~SavedCodeRecord() {
    // A reread by pointer restores buffer and position together. If it fails, or the pointer was
    // 0, the saved bytes come back without a current record.
    if (pointer_ != 0) {
      COD::FILE.get(pointer_);
      if (rt::error_code() == rt::kNoError) return;
    }
    std::memcpy(COD::REC.data(), bytes_.data(), bytes_.size());
    COD::FILE.clear_pointer();
    rt::clear_error();
  }
  SavedCodeRecord(const SavedCodeRecord&) = delete;
  SavedCodeRecord& operator=(const SavedCodeRecord&) = delete;

 private:
  uint32_t pointer_;
  std::string bytes_;
};

// Looks `code` up when `look_up`, and opens the list when it is not found or not looked up.
std::string find_or_choose(std::string_view code, std::string_view type, std::string_view category,
                           bool look_up) {
  CfmActivation files("CODLUP");
  files.check(COD::FILE);
  const uint8_t request = ctx::REQUEST;
  contacts::SavedCodeContext context;
  // Declared after files, so destroyed first: its reread runs while the activation still lasts.
  SavedCodeRecord record;

  COD::FILE.clear();
  COD::TYPE = type;
  COD::SUBCODE = category;
  COD::CODE = code;
  std::string result(kCodeWidth, ' ');
  if (look_up) COD::FILE.get(COD::KCGRP);
  if (look_up && rt::error_code() == rt::kNoError) {
    result = COD::CODE.str();
  } else {
    rt::clear_error();
    contacts::set_code_context(type, category);
    ctx::REQUEST = ctx::kSelect;
    CODTU();
    // Leaving the list keeps kSelect, so the result stays six blanks.
    if (ctx::REQUEST == ctx::kNone) result = COD::CODE.str();
  }
  ctx::REQUEST = request;
  return result;
}

}  // namespace

std::string CODLUP(std::string_view code, std::string_view type, std::string_view category) {
  if (rt::clip(code).empty()) return std::string(kCodeWidth, ' ');
  return find_or_choose(code, type, category, true);
}

namespace contacts {

std::string choose_code(std::string_view type, std::string_view category, std::string_view from) {
  return find_or_choose(from, type, category, false);
}

}  // namespace contacts
