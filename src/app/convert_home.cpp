// The conversion window: which file is under way and how far it is.
#include "app/convert_home.h"

#include <string>

#include "data/outdated_files.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace {

constexpr int kRow = 10;       // the window's top row
constexpr int kColour = 0x1F;  // bright white on blue

// 12345678 as "12,345,678".
std::string grouped(uint32_t n) {
  std::string digits = std::to_string(n);
  // Works from the right so earlier positions stay valid: 12345678 has 8 digits, so commas go in
  // at 5, then at 2. Stopping at 0 keeps "123" from becoming ",123"; the signed index matters
  // because two digits start at -1.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

rt::ScreenDesc window(size_t files) {
  return {
      .rows = 5,
      .cols = 60,
      .row = kRow,
      .col = 11,
      .colour = kColour,
      .fields = {rt::text(2, 1, rt::center("Converting the data files of an earlier build", 60)),
                 rt::text(4, 1, rt::center(std::to_string(files) + " files", 60))}};
}

// The line of the step under way: "File 2 of 6: DATA\CON_0001  12,000 of 100,000 records".
void show_step(size_t files, size_t file, const std::string& dos_name, uint32_t done,
               uint32_t total) {
  const std::string line = "File " + std::to_string(file + 1) + " of " + std::to_string(files) +
                           ": " + dos_name + "  " + grouped(done) + " of " + grouped(total) +
                           " records";
  // The fourth row of the window, where the number of files stood until the first step.
  rt::show(kRow + 3, 11, rt::center(line, 60));
  rt::refresh();
}

}  // namespace

std::string convert_home(const data::ConversionProgress& watch) {
  const std::vector<data::OutdatedFile> files = data::outdated_files();
  if (files.empty()) return "";
  // Without a started screen the conversion still runs, and only the window calls are left out;
  // the same flag guards opening, updating and closing, so they stay paired.
  const bool shown = rt::screen_started();
  if (shown) {
    rt::open_screen(window(files.size()));
    rt::refresh();
  }
  const bool done = data::convert_files(
      files, [&](size_t file, const std::string& dos_name, uint32_t count, uint32_t total) {
        if (shown) show_step(files.size(), file, dos_name, count, total);
        if (watch) watch(file, dos_name, count, total);
      });
  // The error text is read before the window closes, so the screen calls below cannot affect what
  // is returned.
  const std::string problem = done ? "" : rt::cp437_to_utf8(rt::error_text());
  if (shown) {
    rt::close_screen();
    rt::refresh();
  }
  return problem;
}
