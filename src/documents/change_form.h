// Calling a form on the record in its buffer, as the letter dialogues do.
#pragma once

#include "data/context.h"
#include "ui/shared/keyexit.h"

namespace documents {

// Runs `form` with ctx::REQUEST 2 (change); false when the user left it (KEYEXIT).
inline bool changed_in(void (*form)()) {
  ctx::REQUEST = ctx::kChange;
  form();
  ctx::REQUEST = ctx::kNone;
  return !KEYEXIT();
}

}  // namespace documents
