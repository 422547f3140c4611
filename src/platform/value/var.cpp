// The text helpers of Var that need more than value.h.
#include "platform/value/var.h"

namespace rt {

std::string Var::clip() const {
  std::string text = str();
  size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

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
