// The code context globals.
#include "contacts/code_context.h"

#include <string>

#include "platform/value/text.h"

// Keeps the current code type and category as globals, which SavedCodeContext copies and puts back
// when its scope ends.
rt::String<1> CODE_TYPE;
rt::String<3> CODE_CATEGORY;

namespace contacts {

void set_code_context(std::string_view type, std::string_view category) {
  CODE_TYPE = type;
  CODE_CATEGORY = category;
}

SavedCodeContext::SavedCodeContext() : type_(CODE_TYPE), category_(CODE_CATEGORY) {}

SavedCodeContext::~SavedCodeContext() {
  CODE_TYPE = type_;
  CODE_CATEGORY = category_;
}

int category_number(std::string_view category) {
  const std::string c = rt::upper(rt::clip(category));
  // At most two digits can follow the C, so n stays below 100; "c10" gives 10, while "C11" is read
  // as 11 and then turned down.
  if (c.size() < 2 || c.size() > 3 || c[0] != 'C') return 0;
  int n = 0;
  for (size_t i = 1; i < c.size(); ++i) {
    if (c[i] < '0' || c[i] > '9') return 0;
    n = n * 10 + (c[i] - '0');
  }
  if (c[1] == '0') return 0;  // "C01" is no category
  return n >= 1 && n <= kCategories ? n : 0;
}

}  // namespace contacts
