// VPM_IDLE: the status message, the free memory and the menu item help, drawn while no key comes.
#include "ui/shared/vpm_idle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"
#include "ui/help/veltohelp.h"
#include "ui/shared/free_memory.h"

namespace {

// Redraws the status message, the free memory figure and the help for the highlighted menu item
// whenever the idle procedure runs. Positions and colours come from the shared IdleDisplay
// settings, and a row below 1 suppresses its item. A notice is kept beside the status message as
// UTF-8, and is drawn over it only while the message still holds the text the notice put there.
constexpr int kMemoryWidth = 13;  // "Mem " + 8 digits + "k"

std::function<void(std::string_view)>& choice_help() {
  static std::function<void(std::string_view)> show;
  return show;
}

void show_choice_help(std::string_view label) {
  if (choice_help())
    choice_help()(label);
  else
    VELTOHELP(label);
}

void show_item(int row, int col, int colour, const std::string& text) {
  if (row < 1) return;
  if (colour == kKeepColour)
    rt::show(row, col, text);
  else
    rt::show(row, col, text, static_cast<uint8_t>(colour));
}

// The notice shown, the status message it made and the one it replaced.
struct StatusNotice {
  std::string utf8;
  // Read back from STATUS_MESSAGE after the assignment, so later comparisons see exactly the form
  // the variable stores.
  std::string status;
  std::string before;
  // Set once the notice has reached the display; only then may ending it require a wipe.
  bool drawn = false;
};

StatusNotice& status_notice() {
  static StatusNotice notice;
  return notice;
}

void show_status(const IdleDisplay& d) {
  const std::string status = ctx::STATUS_MESSAGE.str();
  show_item(d.status_row, d.status_col, d.status_colour, status);
  StatusNotice& notice = status_notice();
  // A differing status means something else has set the message since, so the old notice must not
  // cover it.
  if (d.status_row < 1 || notice.utf8.empty() || status != notice.status) return;
  notice.drawn = true;
  rt::show_unicode(d.status_row, d.status_col, notice.utf8,
                   d.status_colour == kKeepColour ? rt::current_colour()
                                                  : static_cast<uint8_t>(d.status_colour));
}

}  // namespace

IdleDisplay& idle_display() {
  static IdleDisplay settings;
  return settings;
}

void set_choice_help(std::function<void(std::string_view label)> show) {
  choice_help() = std::move(show);
}

void VPM_IDLE() {
  IdleDisplay& d = idle_display();
  if (!d.enabled) return;
  const bool status_on_top = d.status_screens == 0 || rt::open_screen_count() == d.status_screens;
  if (!ctx::STATUS_MESSAGE.blank() && status_on_top) show_status(d);
  if (d.memory_row >= 1) {
    const int64_t kb = free_memory_kb();
    if (kb >= 0) {
      // Columns left up to 80: column 68 gives the full 13, column 75 gives 6, and column 82 gives
      // 0 instead of a negative width.
      const int width = std::clamp(81 - d.memory_col, 0, kMemoryWidth);
      show_item(d.memory_row, d.memory_col, d.memory_colour,
                rt::left("Mem " + std::to_string(kb) + "k", width));
    }
  }
  if (ctx::MODEL_NAME.clip() != "VeltoMenu") return;
  const int item = rt::highlighted_item();
  if (item < 1) return;
  // The help may wait for a key, and the idle procedure could then run again inside itself;
  // switching it off first makes such a nested run return at once.
  d.enabled = false;
  show_choice_help("Choice" + std::to_string(item));
  idle_display().enabled = true;
}

void show_status_notice(std::string_view utf8) {
  StatusNotice& notice = status_notice();
  // Only a notice that is still in the status message may be undone.
  const bool showing = !notice.utf8.empty() && ctx::STATUS_MESSAGE.str() == notice.status;
  if (utf8.empty()) {
    if (showing) ctx::STATUS_MESSAGE = notice.before;
    // A blank status message is not drawn: wipe the notice it replaces.
    const IdleDisplay& d = idle_display();
    // Tested after the restore above, so it is the message coming back that decides whether a wipe
    // is needed.
    if (showing && notice.drawn && ctx::STATUS_MESSAGE.blank())
      show_item(d.status_row, d.status_col, d.status_colour, ctx::STATUS_MESSAGE.str());
    notice = {};
    return;
  }
  // When one notice follows another, the first one's saved message is carried on, so ending the
  // second brings back the original text and not the first notice. It must be taken before the
  // assignment below overwrites it.
  const std::string before = showing ? notice.before : ctx::STATUS_MESSAGE.str();
  ctx::STATUS_MESSAGE = rt::utf8_to_cp437(utf8);
  notice = {std::string(utf8), ctx::STATUS_MESSAGE.str(), before};
}
