// Key input for the screen layer and the procedures: reading keys through the key aliases, the
// last key code (which a procedure may post), the test for a waiting key and the idle procedure.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace rt {

// Waits for a key, calling the idle procedure after every idle interval without one; delivers it
// through the aliases, makes it the last key code and returns it.
int ask_key();
// True when a key can be read without waiting.
bool key_waiting();
// Waits at most `hundredths` for a key. True when one came; it stays waiting for the next read.
bool wait_for_key(int hundredths);

// Sets aside the keys typed ahead (read ahead, or waiting in the driver: up to 32) to be delivered,
// in their order, before any key typed later: a window that must be answered afresh (the Program
// Stop) then reads its answer from the driver without taking one of them.
void hold_typed_ahead();

// The code of the last key read (0 before any key), or the code posted since.
int last_key();
// The character of the last key::kUnavailable read: one that code page 437 lacks (0 before any).
char32_t unavailable_character();
// Posts `code` as the last key code until the next key is read: posting Esc (256) makes the
// enclosing screen loop finish as if Esc had been pressed; posting 0 clears it.
void post_last_key(int code);

// Key aliases: a key delivered as another. One level only: the delivered code is not aliased again.
// Aliasing a key to itself or to 0 removes its alias.
void set_alias(int key, int delivered_as);
void clear_aliases();
// The code `key` is delivered as (itself when it has no alias).
int aliased(int key);

// Copies of the alias table kept in a 20-byte buffer owned by a procedure. The table (seven
// aliases at start-up) does not fit in 20 bytes, so the buffer holds a reference to a copy that the
// screen layer keeps; equal tables share one copy, so the copies stay as few as the distinct
// tables the program makes. restore_aliases() from a buffer that save_aliases() never filled in
// this run is a fault of the procedure: fatal stop, and the table stays as it is.
constexpr size_t kAliasBufferSize = 20;
void save_aliases(std::span<char, kAliasBufferSize> buffer);
void restore_aliases(std::span<const char, kAliasBufferSize> buffer);

// The idle procedure, called after every `hundredths` (default half a second) of waiting for a key
// without one. An empty function removes it. It is not called again while it runs.
void set_idle_procedure(std::function<void()> procedure, int hundredths = 50);

}  // namespace rt
