// A date prompt's memory form, finished or abandoned.
#include "ui/calendar/date_prompt.h"

#include <utility>

#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "ui/shared/keyexit.h"

namespace calendar {

// Wraps the form's final action so that its answer is kept in finished, because run_form itself
// returns nothing.
bool run_date_prompt(ui::FormDesc form) {
  bool finished = false;
  form.final_action = [&finished, final = std::move(form.final_action)](ui::Form& f) {
    finished = !final || final(f);
    return finished;
  };
  ui::run_form(form);
  // Up out of the first field abandons too, without an exit key.
  if (!finished && KEYEXIT() == 0) rt::post_last_key(rt::key::kEsc);
  return finished;
}

}  // namespace calendar
