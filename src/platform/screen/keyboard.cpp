// Key reading, aliases, the posted key code and the idle procedure.
#include "platform/screen/keyboard.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_state.h"
#include "platform/value/error.h"

namespace rt {
namespace {

using AliasTable = std::map<int, int>;

struct KeyboardState {
  int last_key = key::kNone;
  int waiting = key::kNone;  // a key read ahead by wait_for_key, before aliasing
  char32_t unavailable = 0;
  std::deque<int> held;      // keys typed ahead and set aside, delivered before all others
  AliasTable aliases;
  std::function<void()> idle;
  int idle_hundredths = 50;
  bool in_idle = false;
};

KeyboardState& ks() {
  static KeyboardState s;
  return s;
}

// Saved alias tables: the buffers of procedures refer to them by number. Kept across
// start_screen() so that a buffer saved earlier still restores.
std::vector<AliasTable>& saved_tables() {
  static std::vector<AliasTable> tables;
  return tables;
}

constexpr char kSignature[4] = {'K', 'A', 'L', 'S'};
constexpr size_t kMostHeld = 32;  // keys set aside by hold_typed_ahead; later ones wait as usual

}  // namespace

namespace detail {
void reset_keyboard() { ks() = KeyboardState{}; }
}  // namespace detail

int ask_key() {
  KeyboardState& s = ks();
  int code = s.waiting;
  s.waiting = key::kNone;
  if (code == key::kNone && !s.held.empty()) {
    code = s.held.front();
    s.held.pop_front();
  }
  while (code == key::kNone) {
    refresh();
    const bool idle_armed = s.idle && !s.in_idle;
    code = screen_driver().read_key(idle_armed ? s.idle_hundredths : -1);
    if (code == key::kNone && idle_armed) {
      s.in_idle = true;
      auto idle = s.idle;  // the procedure may replace itself
      idle();
      s.in_idle = false;
    }
  }
  if (code >= key::kUnavailableBase) {
    s.unavailable = static_cast<char32_t>(code - key::kUnavailableBase);
    code = key::kUnavailable;
  }
  s.last_key = aliased(code);
  return s.last_key;
}

bool key_waiting() {
  const KeyboardState& s = ks();
  return s.waiting != key::kNone || !s.held.empty() || screen_driver().key_waiting();
}

bool wait_for_key(int hundredths) {
  KeyboardState& s = ks();
  if (s.waiting != key::kNone || !s.held.empty()) return true;
  if (screen_driver().key_waiting()) return true;
  refresh();
  s.waiting = screen_driver().read_key(hundredths < 0 ? 0 : hundredths);
  return s.waiting != key::kNone;
}

void hold_typed_ahead() {
  KeyboardState& s = ks();
  if (s.waiting != key::kNone) s.held.push_back(s.waiting);
  s.waiting = key::kNone;
  // Bounded: a driver may always have a key (the headless one's Esc once its script is out).
  while (s.held.size() < kMostHeld && screen_driver().key_waiting())
    s.held.push_back(screen_driver().read_key(0));
}

int last_key() { return ks().last_key; }
char32_t unavailable_character() { return ks().unavailable; }
void post_last_key(int code) { ks().last_key = code; }

void set_alias(int key, int delivered_as) {
  if (delivered_as == 0 || delivered_as == key)
    ks().aliases.erase(key);
  else
    ks().aliases[key] = delivered_as;
}

void clear_aliases() { ks().aliases.clear(); }

int aliased(int key) {
  const auto& a = ks().aliases;
  auto it = a.find(key);
  return it == a.end() ? key : it->second;
}

void save_aliases(std::span<char, kAliasBufferSize> buffer) {
  auto& tables = saved_tables();
  uint32_t index = 0;
  while (index < tables.size() && tables[index] != ks().aliases) ++index;
  if (index == tables.size()) tables.push_back(ks().aliases);
  std::memset(buffer.data(), ' ', buffer.size());
  std::memcpy(buffer.data(), kSignature, sizeof kSignature);
  std::memcpy(buffer.data() + sizeof kSignature, &index, sizeof index);
}

void restore_aliases(std::span<const char, kAliasBufferSize> buffer) {
  uint32_t index = 0;
  std::memcpy(&index, buffer.data() + sizeof kSignature, sizeof index);
  if (std::memcmp(buffer.data(), kSignature, sizeof kSignature) != 0 ||
      index >= saved_tables().size()) {
    fatal("Key aliases restored from a buffer that holds no saved table");
    return;
  }
  ks().aliases = saved_tables()[index];
}

void set_idle_procedure(std::function<void()> procedure, int hundredths) {
  ks().idle = std::move(procedure);
  ks().idle_hundredths = hundredths > 0 ? hundredths : 50;
}

}  // namespace rt
