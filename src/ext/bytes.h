// The bytes of a procedure variable or record field, for the extension functions that take a
// group as a buffer (line peek and poke, the module manager's group, the register group).
#pragma once

#include <span>

#include "platform/value/var.h"

inline std::span<char> bytes_of(const rt::Var& var) {
  return std::span<char>(var.ref().data, var.ref().size);
}
