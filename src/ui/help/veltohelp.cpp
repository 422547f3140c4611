// VELTOHELP: the help lines for the procedure in control and a label, with the editor for
// missing messages (mode Y) or every message (mode F).
#include "ui/help/veltohelp.h"

#include <string>

#include "data/cfm.h"
#include "data/context.h"
#include "data/hlp.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/help/help_editor.h"
#include "ui/help/help_message.h"

namespace {

using help::HelpMessage;

constexpr size_t kLabelMax = 30;

// The small window of a "|" label: the message stays readable below it until a key is pressed.
void wait_for_a_key(const HelpMessage& m) {
  rt::open_screen({.rows = 3,
                   .cols = 30,
                   .row = 19,
                   .col = 26,
                   .colour = rt::Colour(m.attr()),
                   .fields = {rt::box(1, 1, 3, 30), rt::text(2, 3, "Press any key to continue.")}});
  rt::ask_key();
  rt::close_screen();
}

}  // namespace

void VELTOHELP(std::string_view label_in) {
  const std::string label(label_in.substr(0, kLabelMax));
  const bool shared = label.find('%') != std::string::npos;
  const std::string proc = shared ? std::string("%GLOBAL") : ctx::PROC_NAME.clip();
  const std::string key = help::help_key(proc, label);
  if (rt::upper(HLP::HELPNAME.str()) == rt::upper(key)) return;

  // Start-up opens the help file for the whole run; this check only opens it when nothing did.
  CfmActivation activation("VELTOHELP");
  activation.check(HLP::FILE);
  bool found = false;
  if (help::open_help_file()) {
    HLP::HELPNAME = key;
    HLP::FILE.get(HLP::K_HELP);
    found = rt::error_code() == 0;
  }
  const int code = rt::error_code();
  if (!found && code != rt::kRecordNotFound) {
    const HelpMessage box = help::boxed_message(proc, label, "Help file: " + rt::error_text());
    HLP::REC.clear();
    help::show_message(box);
    return;
  }

  const char mode = help::EDIT_MODE.str()[0];
  const bool edit = mode == 'F' || (mode == 'Y' && !found);
  HelpMessage shown;
  if (!edit) {
    shown = found ? help::message_from_buffer() : help::not_found_message(proc, label);
  } else {
    const HelpMessage before =
        found ? help::message_from_buffer() : help::not_found_message(proc, label);
    const uint32_t pointer = found ? HLP::FILE.pointer() : 0;
    HelpMessage edited = found ? before : help::new_message(proc, label);
    shown = help::edit_message(edited, found, pointer) ? edited : before;
  }
  help::message_to_buffer(shown);
  help::show_message(shown);
  if (label.find('|') != std::string::npos) wait_for_a_key(shown);
}
