// The keyboard extension functions: posting the last key code and keeping the key-alias table in a
// procedure's 20-byte buffer.
#pragma once

#include <cstdint>
#include <span>

#include "platform/screen/keyboard.h"
#include "platform/value/variables.h"

// The next read of the last key code returns `code` until a key is read: SETKCD(256) makes the
// enclosing screen loop end as if Esc had been pressed; SETKCD(0) clears the posted code.
void SETKCD(int32_t code);

// SAVE_ALIAS copies the key-alias table into `buffer` (owned by the calling procedure);
// REST_ALIAS puts the table saved there back in force. PUT_ALIAS installs the table a buffer holds
// and is the same operation as REST_ALIAS. The buffer holds a reference to a copy the screen layer
// keeps (the table does not fit in 20 bytes), so it is meaningful only within this run: restoring
// from a buffer that SAVE_ALIAS never filled is a fault of the procedure (fatal stop, the table
// stays as it is).
void SAVE_ALIAS(std::span<char, rt::kAliasBufferSize> buffer);
void SAVE_ALIAS(rt::String<rt::kAliasBufferSize>& buffer);
void REST_ALIAS(std::span<const char, rt::kAliasBufferSize> buffer);
void REST_ALIAS(rt::String<rt::kAliasBufferSize>& buffer);
void PUT_ALIAS(std::span<const char, rt::kAliasBufferSize> buffer);
void PUT_ALIAS(rt::String<rt::kAliasBufferSize>& buffer);
