// The pause field at the foot of the filter criteria forms.
#include "contacts/criteria_pause.h"

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/value/variables.h"

namespace contacts {
namespace {

// The form finds a field's action by the variable it edits: the pause field names this one.
rt::String<1> pause_marker;

}  // namespace

std::vector<rt::ScreenField> criteria_pause(int row, int col) {
  rt::ScreenField pause = rt::pause_field(row, col + 7);
  pause.var = pause_marker.ref();
  return {rt::text(row, col, "Press <"),
          rt::text(row, col + 7, "ENTER", rt::Colour::inherit().with_blink()),
          rt::text(row, col + 12, "> to Continue"), pause};
}

ui::FieldAction criteria_pause_action() {
  return {&pause_marker, [](ui::Form& form) {
            const int key = rt::last_key();
            if (key == rt::key::kEnter || key == rt::key::kCtrlEnter || key == 0) return true;
            rt::beep();
            form.refuse();
            return false;
          }};
}

}  // namespace contacts
