// The test screen session.
#include "platform/screen/headless_screen.h"

#include "platform/screen/display.h"

namespace rt {

// Runs the screen layer on a scripted driver that shares one fake clock with it, refreshing the
// display before cells are read as text.
HeadlessScreen::HeadlessScreen() : scoped_clock_(clock_), driver_(&clock_) {
  start_screen(driver_);
}

// The body runs before members are destroyed, so the driver still exists while the layer stops.
HeadlessScreen::~HeadlessScreen() { stop_screen(); }

std::string HeadlessScreen::row_text(int row) {
  refresh();
  return driver_.row_text(row);
}

std::string HeadlessScreen::text(int row, int col, int width) {
  refresh();
  return driver_.text(row, col, width);
}

uint8_t HeadlessScreen::ch(int row, int col) { return cell(row, col).ch; }
uint8_t HeadlessScreen::attr(int row, int col) { return cell(row, col).attr; }

}  // namespace rt
