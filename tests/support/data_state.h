// The process-wide state the data layer and the engines below it keep between calls, put back to
// a clean start for one test: made clean when the object is made and again when it goes, so that
// no test sees what an earlier one left.
#pragma once

#include "data/all_files.h"
#include "data/cfm.h"
#include "data/context.h"
#include "platform/screen/keyboard.h"
#include "platform/store/file.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"

namespace rt_test {

class ScopedDataState {
 public:
  ScopedDataState() { reset(); }
  ~ScopedDataState() { reset(); }
  ScopedDataState(const ScopedDataState&) = delete;
  ScopedDataState& operator=(const ScopedDataState&) = delete;

  // Every record buffer cleared, no request and no status message, the file manager's tables
  // empty and its messages shown, the fatal stop, the waits for held records, the idle
  // procedure and the clock as the program starts with them.
  static void reset() {
    for (rt::Record* r : data::all_records()) r->clear();
    ctx::REQUEST = ctx::kNone;
    ctx::STATUS_MESSAGE = "";
    cfm_reset();
    set_cfm_message(nullptr);
    rt::set_fatal_handler(nullptr);
    rt::set_wait_interval(-1);
    rt::set_hold_sleeper(nullptr);
    rt::set_idle_procedure(nullptr);
    rt::clear_error();
  }
};

}  // namespace rt_test
