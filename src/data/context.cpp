// The storage of the globals that procedures hand to each other.

#include "data/context.h"

#include "platform/value/cp437.h"
#include "platform/value/text.h"

namespace ctx {

// Holds the shared globals and swaps the help context in and out as procedures nest, each
// HelpContext putting back the names it found.
rt::String<12> PROC_NAME;
rt::String<12> MODEL_NAME;
uint8_t REQUEST = kNone;
rt::String<30> STATUS_MESSAGE;
std::array<rt::String<30>, kActionMessages> ACTION_MESSAGES;

void centre_action_messages() {
  static constexpr const char* kTexts[kActionMessages] = {
      "Adding a new record",     "Editing an existing record", "Changed by another station",
      "Press ENTER to DELETE",   "↕ to scan through records",  "View Only, press any key",
      "This key already exists",
  };
  for (int i = 0; i < kActionMessages; ++i) {
    // Converted before centring because the arrow is three bytes in UTF-8 but one in CP437, and
    // would otherwise count as three characters.
    ACTION_MESSAGES[i] = rt::center(rt::utf8_to_cp437(kTexts[i]), 30);
  }
}

// Saves the caller's names before reset() overwrites them; proc and model are kept as pointers and
// must outlive the object.
HelpContext::HelpContext(const char* proc, const char* model)
    : saved_proc_(PROC_NAME), saved_model_(MODEL_NAME), proc_(proc), model_(model) {
  reset();
}

HelpContext::~HelpContext() {
  PROC_NAME = saved_proc_;
  MODEL_NAME = saved_model_;
}

void HelpContext::reset() {
  PROC_NAME = proc_;
  MODEL_NAME = model_;
}

}  // namespace ctx
