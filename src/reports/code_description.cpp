// Looking up a code's description by the codes file's group key.
#include "reports/code_description.h"

#include "data/cod.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace reports {

std::optional<std::string> code_description(std::string_view type, std::string_view category,
                                            std::string_view code) {
  if (rt::clip(code).empty()) return std::nullopt;
  COD::FILE.clear();
  COD::TYPE = std::string(type);
  COD::SUBCODE = std::string(category);
  COD::CODE = std::string(code);
  COD::FILE.get(COD::KCGRP);
  if (rt::error_code() != 0) {
    rt::clear_error();
    return std::nullopt;
  }
  return rt::clip(COD::DESCRIPTION.str());
}

}  // namespace reports
