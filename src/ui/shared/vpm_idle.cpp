// VPM_IDLE: the status message, the free memory and the menu item help, drawn while no key comes.
#include "ui/shared/vpm_idle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "ui/help/veltohelp.h"
#include "ui/shared/free_memory.h"

namespace {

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
  if (!ctx::STATUS_MESSAGE.blank() && status_on_top)
    show_item(d.status_row, d.status_col, d.status_colour, ctx::STATUS_MESSAGE.str());
  if (d.memory_row >= 1) {
    const int64_t kb = free_memory_kb();
    if (kb >= 0) {
      const int width = std::clamp(81 - d.memory_col, 0, kMemoryWidth);
      show_item(d.memory_row, d.memory_col, d.memory_colour,
                rt::left("Mem " + std::to_string(kb) + "k", width));
    }
  }
  if (ctx::MODEL_NAME.clip() != "VeltoMenu") return;
  const int item = rt::highlighted_item();
  if (item < 1) return;
  d.enabled = false;
  show_choice_help("Choice" + std::to_string(item));
  idle_display().enabled = true;
}
