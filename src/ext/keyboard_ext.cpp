// The keyboard extension functions on the screen layer's last key code and alias table.
#include "ext/keyboard_ext.h"

namespace {

// Hands a procedure's calls straight on to the screen layer, which holds the last key code and the
// alias table; no state is kept here. The overloads for a string variable view its storage as a
// fixed-size span, so saving fills the variable itself, not a copy.
std::span<char, rt::kAliasBufferSize> bytes(rt::String<rt::kAliasBufferSize>& buffer) {
  return std::span<char, rt::kAliasBufferSize>(buffer.ref().data, rt::kAliasBufferSize);
}

}  // namespace

void SETKCD(int32_t code) { rt::post_last_key(code); }

void SAVE_ALIAS(std::span<char, rt::kAliasBufferSize> buffer) { rt::save_aliases(buffer); }
void SAVE_ALIAS(rt::String<rt::kAliasBufferSize>& buffer) { rt::save_aliases(bytes(buffer)); }

void REST_ALIAS(std::span<const char, rt::kAliasBufferSize> buffer) { rt::restore_aliases(buffer); }
void REST_ALIAS(rt::String<rt::kAliasBufferSize>& buffer) { rt::restore_aliases(bytes(buffer)); }

void PUT_ALIAS(std::span<const char, rt::kAliasBufferSize> buffer) { REST_ALIAS(buffer); }
void PUT_ALIAS(rt::String<rt::kAliasBufferSize>& buffer) { REST_ALIAS(buffer); }
