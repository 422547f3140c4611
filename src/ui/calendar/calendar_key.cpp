// The Ctrl-C key of date fields.
#include "ui/calendar/calendar_key.h"

#include <cstdint>

#include "platform/screen/keys.h"
#include "platform/value/value.h"
#include "ui/calendar/popcal.h"

namespace calendar {

// Turns Ctrl-C into a handler that keeps only a reference to `date` and passes POPCAL the typed
// value; a 0 back returns before anything is stored.
ui::FieldKey calendar_key(rt::Var& date) {
  return {rt::key::ctrl('C'), &date, [&date](ui::Form& form) {
            const int32_t chosen = POPCAL(static_cast<int32_t>(form.typed(date).integer()));
            if (chosen == 0) return;
            date = rt::Value(chosen);
            form.show(date);
          }};
}

}  // namespace calendar
