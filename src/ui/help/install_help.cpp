// Installing the shipped help pages into a new home, and the shipped messages a home lacks.
#include "ui/help/install_help.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "data/hlp.h"
#include "platform/system/home.h"
#include "platform/system/output.h"
#include "platform/value/error.h"
#include "ui/help/help_display.h"
#include "ui/help/help_message.h"
#include "ui/help/help_texts.h"
#include "ui/help/shipped_messages.h"

namespace help {
namespace {

bool install_pages() {
  const std::filesystem::path path = rt::home_path(help_file());
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return true;
  if (rt::write_whole_file(path, shipped_text("Ordyle.HLP"))) return true;
  rt::set_error(rt::kStoreError, "Cannot write " + path.string() + ": " + rt::error_text());
  return false;
}

// Takes back the batch under way, keeping the error that made it fail.
void take_back(rt::File& file) {
  const int code = rt::error_code();
  const std::string text = rt::error_text();
  file.cancel_batch();
  rt::set_error(code, text);
}

bool install_messages() {
  std::vector<ShippedMessage> messages;
  std::string error;
  if (!parse_messages(shipped_text("messages.txt"), &messages, &error)) {
    rt::set_error(rt::kStoreError, "The shipped help messages are damaged: " + error);
    return false;
  }
  if (!open_help_file()) {
    rt::set_error(rt::error_code(), HLP::FILE.path() + ": " + rt::error_text());
    return false;
  }
  // One transaction for all it adds: a new home's write-ahead log stays small, and a failure or
  // a crash leaves the file as it was. Begun at the first add, so that a home that lacks nothing
  // (one that may only be read, too) is only read.
  bool batched = false;
  for (const ShippedMessage& shipped : messages) {
    HLP::FILE.clear();
    HelpMessage m;
    m.proc = shipped.proc;
    m.label = shipped.label;
    m.fg = shipped.attr & 0x0F;
    m.bg = (shipped.attr >> 4) & 0x07;
    m.line1 = shipped.lines[0];
    m.line2 = shipped.lines[1];
    m.line3 = shipped.lines[2];
    message_to_buffer(m);
    // A message the home has (written or changed by its users) is kept as it is.
    HLP::FILE.get(HLP::K_HELP);
    if (rt::error_code() == 0) continue;
    if (rt::error_code() != rt::kRecordNotFound) {
      take_back(HLP::FILE);
      return false;
    }
    if (!batched) {
      HLP::FILE.begin_batch(std::numeric_limits<uint32_t>::max());
      if (rt::error_code() != 0) return false;
      batched = true;
    }
    message_to_buffer(m);
    HLP::FILE.add();
    if (rt::error_code() != 0) {
      rt::set_error(rt::error_code(), "Help message " + shipped.proc + "/" + shipped.label +
                                          " in " + HLP::FILE.path() + ": " + rt::error_text());
      take_back(HLP::FILE);
      return false;
    }
  }
  if (batched) HLP::FILE.end_batch();
  return rt::error_code() == 0;
}

}  // namespace

bool install_help_files() {
  rt::clear_error();
  if (!install_pages()) return false;
  const bool was_open = HLP::FILE.is_open();
  const bool ok = install_messages();
  if (!was_open) {
    // Closing must not hide the error that made the install fail.
    const int code = rt::error_code();
    const std::string text = rt::error_text();
    HLP::FILE.close();
    if (!ok) rt::set_error(code, text);
  }
  HLP::REC.clear();
  if (ok) rt::clear_error();
  return ok;
}

}  // namespace help
