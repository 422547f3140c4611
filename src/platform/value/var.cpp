// The text helpers of Var that need more than value.h.
#include "platform/value/var.h"

#include "platform/value/text.h"

namespace rt {

std::string Var::clip() const { return rt::clip(str()); }

bool Var::blank() const {
  if (ref_.is_text()) {
    for (uint16_t i = 0; i < ref_.size; ++i) {
      if (ref_.data[i] != ' ') return false;
    }
    return true;
  }
  return number() == 0;
}

}  // namespace rt
