// The code context: which list of the code file the code list shows and what a new code joins.
#pragma once

#include <string_view>

#include "platform/value/variables.h"

// The current code type (`C` classification, `P` person, `A` action, `L` action plan, `E` label
// layout; blank: every code) and category (`C1` .. `C10` for type `C`, blank otherwise). Every
// entry to the code list sets both; the list shows only the codes of that type and category, and
// a code added there takes them.
extern rt::String<1> CODE_TYPE;
extern rt::String<3> CODE_CATEGORY;

namespace contacts {

inline constexpr int kCategories = 10;

// Sets the code context.
void set_code_context(std::string_view type, std::string_view category);

// The code context as it was when constructed is put back on destruction.
class SavedCodeContext {
 public:
  SavedCodeContext();
  ~SavedCodeContext();
  SavedCodeContext(const SavedCodeContext&) = delete;
  SavedCodeContext& operator=(const SavedCodeContext&) = delete;

 private:
  rt::String<1> type_;
  rt::String<3> category_;
};

// The category `C1` .. `C10` as its number 1 .. 10; 0 for any other text.
int category_number(std::string_view category);

}  // namespace contacts
