// The process-wide state of the screen layer's engines on top of the data layer's
// (support/data_state.h): clean when the object is made and again when it goes.
#pragma once

#include "support/data_state.h"
#include "ui/browse/tag_set.h"
#include "ui/registry/registry.h"

namespace rt_test {

class ScopedUiState {
 public:
  ScopedUiState() { reset(); }
  ~ScopedUiState() { reset(); }
  ScopedUiState(const ScopedUiState&) = delete;
  ScopedUiState& operator=(const ScopedUiState&) = delete;

  // The data layer's state, no procedure registered and no row tagged.
  static void reset() {
    ScopedDataState::reset();
    ui::clear_procedures();
    ctx::TAG_SET.free();
  }
};

}  // namespace rt_test
