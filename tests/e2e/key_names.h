// The names tests give keys ("F1", "S-F3", "C-x", "M-a", "PgDn", "KP+", "C-Enter") and the key
// names tmux's send-keys takes for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// The tmux name of a key, or nothing for a name we do not know (so that a misspelt name fails
// instead of reaching the program as literal text).
//
// A name is any mix of the prefixes "C-", "M-" and "S-" (Ctrl, Alt, Shift) followed by one of:
// F1..F12, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Enter, Escape, Tab, BTab,
// BSpace, Space, the keypad's KP+, KP-, KP*, KP/ and KPEnter, or a single letter, digit, "-" or
// "=" (which needs C- or M-; plain text goes through literal typing).
std::optional<std::string> tmux_key_name(std::string_view name);

}  // namespace e2e
