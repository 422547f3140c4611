// Progress of the exchange runs.
#include "exchange/exchange_progress.h"

#include "exchange/countscr.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"

namespace exchange {

// Draws the counts, then takes waiting keys without pausing the run. The first Esc ends the loop,
// leaving later keys unread.
bool show_progress(const ExchangeCount& count) {
  COUNTSCR(static_cast<int32_t>(count.read), static_cast<int32_t>(count.added), 0);
  while (rt::key_waiting()) {
    if (rt::ask_key() == rt::key::kEsc) return false;
  }
  return true;
}

}  // namespace exchange
