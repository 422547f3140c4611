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

constexpr int kCodeWidth = 6;

// COD's buffer and current record, put back on destruction.
class SavedCodeRecord {
 public:
  SavedCodeRecord() : pointer_(COD::FILE.pointer()), bytes_(COD::REC.data(), COD::REC.size()) {}
  ~SavedCodeRecord() {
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

}  // namespace

std::string CODLUP(std::string_view code, std::string_view type, std::string_view category) {
  const std::string blank(kCodeWidth, ' ');
  if (rt::clip(code).empty()) return blank;

  CfmActivation files("CODLUP");
  files.check(COD::FILE);
  const uint8_t request = ctx::REQUEST;
  contacts::SavedCodeContext context;
  SavedCodeRecord record;

  COD::FILE.clear();
  COD::TYPE = type;
  COD::SUBCODE = category;
  COD::CODE = code;
  COD::FILE.get(COD::KCGRP);
  std::string result = blank;
  if (rt::error_code() == rt::kNoError) {
    result = COD::CODE.str();
  } else {
    contacts::set_code_context(type, category);
    ctx::REQUEST = ctx::kSelect;
    CODTU();
    if (ctx::REQUEST == ctx::kNone) result = COD::CODE.str();
  }
  ctx::REQUEST = request;
  return result;
}
