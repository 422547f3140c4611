// What GET_CPY and GET_FILENAME share: the four printer slots of the configuration record as
// a menu A..D, and the loop of such a window (F4 to change the slots, Ctrl-Enter to check the
// fields from the current one on).
#pragma once

#include <functional>
#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"

namespace reports {

// Reads configuration record 1 (adding a cleared one when there is none) and makes `letter`
// the default slot, "A" when blank.
void read_slots(rt::String<1>& letter);
// The menu of letters A..D on rows `row`..`row`+3 at column `col`, each followed by the slot's
// printer name and port.
std::vector<rt::ScreenField> slot_fields(int row, int col, rt::String<1>& letter);
// Takes slot `letter`'s name and port as RPT_PRINTER and RPT_PORT; false when its name is blank.
bool take_slot(const rt::String<1>& letter);
// Writes `letter` back as the default slot.
void keep_default_slot(const rt::String<1>& letter);

struct AskWindow {
  int sentinel = 1;
  int pause = 0;
  // Checks one field's value (taken already); false refuses it: beep and stay.
  std::function<bool(int field)> check;
  // The field after a completed one.
  std::function<int(int field)> next = [](int field) { return field + 1; };
  // Run before the loop waits in a field (to show what the fields alone cannot); may be empty.
  std::function<void()> before_accept;
  // The pause field ends only on Enter or Ctrl-Enter (other keys beep).
  bool pause_needs_enter = false;
};

// Runs the top screen as such a window until the user passes the pause field (true) or quits
// with Ctrl-Esc or Esc on the sentinel (false). F4 calls UPDCNFG and shows the slots again.
bool run_ask_window(const AskWindow& window);

}  // namespace reports
