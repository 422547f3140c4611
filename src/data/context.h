// The globals that procedures hand to each other across every subsystem: the help context, the
// request code, the status message and the update form's action messages.
#pragma once

#include <array>
#include <cstdint>

#include "platform/value/variables.h"

namespace ctx {

// The help context: the name of the procedure in control and of its model ("VeltoMenu",
// "VeltoTable", "VeltoForm", "MemForm", "VeltoReport", "VeltoProcess"; "Global" at start-up).
// Every procedure saves both on entry, sets its own and restores them when it returns
// (HelpContext does all three).
extern rt::String<12> PROC_NAME;
extern rt::String<12> MODEL_NAME;

class HelpContext {
 public:
  HelpContext(const char* proc, const char* model);
  ~HelpContext();
  HelpContext(const HelpContext&) = delete;
  HelpContext& operator=(const HelpContext&) = delete;
  // Sets the procedure's own names again (after control comes back from a called procedure).
  void reset();

 private:
  rt::String<12> saved_proc_, saved_model_;
  const char* proc_;
  const char* model_;
};

// What a caller asks of a browse or form, and what the form reports back (0: carried out).
enum Request : uint8_t { kNone = 0, kAdd = 1, kChange = 2, kDelete = 3, kSelect = 4, kView = 9 };
extern uint8_t REQUEST;

// Shown by the idle display; set by the forms.
extern rt::String<30> STATUS_MESSAGE;

// The update form's action messages, centred in 30 characters at start-up.
enum ActionMessage {
  kAdding,
  kEditing,
  kChangedElsewhere,
  kPressEnterToDelete,
  kScan,
  kViewOnly,
  kKeyExists,
  kActionMessages
};
extern std::array<rt::String<30>, kActionMessages> ACTION_MESSAGES;
// Sets ACTION_MESSAGES to the form's texts, each centred in its 30 characters (start-up does this).
void centre_action_messages();

}  // namespace ctx
