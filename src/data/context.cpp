// The storage of the globals that procedures hand to each other.

#include "data/context.h"

namespace ctx {

rt::String<12> PROC_NAME;
rt::String<12> MODEL_NAME;
uint8_t REQUEST = kNone;
rt::String<30> STATUS_MESSAGE;
std::array<rt::String<30>, kActionMessages> ACTION_MESSAGES;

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
