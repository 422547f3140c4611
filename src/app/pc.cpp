// PC, CALLBASE and PROGEXIT: what runs once before the main menu, around it, and at the end.
#include "app/pc.h"

#include <array>
#include <filesystem>

#include "app/exit_confirm.h"
#include "app/main_menu.h"
#include "data/cfg.h"
#include "data/cfm.h"
#include "data/context.h"
#include "data/hlp.h"
#include "data/por.h"
#include "data/prn.h"
#include "data/tok.h"
#include "ext/lem_manager.h"
#include "platform/report/printer_job.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/store/file.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/print_setup.h"
#include "ui/help/help_display.h"
#include "ui/shared/vpm_idle.h"

namespace {

// The module manager's parameter group; its first byte receives the memory kind (MAIN asks the
// module manager for the same kind when it shows it).
std::array<char, 8> g_lem_group{};

void install_key_aliases() {
  namespace key = rt::key;
  rt::clear_aliases();
  rt::set_alias(key::f(1), key::kHelp);
  rt::set_alias(key::f(2), key::kCtrlEnter);
  rt::set_alias(key::f(7), key::kCtrlEsc);
  rt::set_alias(key::f(9), key::kCtrlHome);
  rt::set_alias(key::f(10), key::kCtrlEnd);
  rt::set_alias(key::kShiftEnter, key::kEnter);
  rt::set_alias(key::kCtrlSpace, 255);
}

// The default printer slot: "A", "B" or "C" name their slots, anything else slot D. A file without
// a record gets a cleared one.
void take_default_printer() {
  CFG::FILE.get(1u);
  if (rt::error_code() == rt::kRecordNotFound) {
    CFG::FILE.clear();
    CFG::FILE.add();
    CFG::FILE.get(1u);
  }
  const std::string slot = CFG::PRINTER.clip();
  if (slot == "A") {
    reports::RPT_PRINTER = CFG::NAME_A;
    reports::RPT_PORT = CFG::PORT_A;
  } else if (slot == "B") {
    reports::RPT_PRINTER = CFG::NAME_B;
    reports::RPT_PORT = CFG::PORT_B;
  } else if (slot == "C") {
    reports::RPT_PRINTER = CFG::NAME_C;
    reports::RPT_PORT = CFG::PORT_C;
  } else {
    reports::RPT_PRINTER = CFG::NAME_D;
    reports::RPT_PORT = CFG::PORT_D;
  }
}

}  // namespace

std::string draw_work_file_name() {
  for (;;) {
    std::string name = "RP3" + std::to_string(rt::random(1000, 9999)) + ".TMP";
    if (rt::test_open(name) == rt::kFileNotFound) return name;
  }
}

void PC() {
  help::set_help_file("Ordyle.HLP");
  LEM_MANAGER(g_lem_group);
  ctx::PROC_NAME = "";
  ctx::MODEL_NAME = "Global";
  rt::set_colour(0x07);
  rt::blank(1, 1, rt::kRows, rt::kCols);
  ctx::centre_action_messages();
  install_key_aliases();
  rt::set_wait_interval(60);
  C_FILMGR(0, 0);
  rt::set_colour(0x07);
  rt::hide_cursor();
  CFM_CHECK(HLP::FILE, "VHL_Help", 1, "PC");
  reports::RPT_FILE = draw_work_file_name();
  CFM_CHECK(CFG::FILE, "RP3CNFG", 1, "PC");
  CFM_CHECK(PRN::FILE, "RP3Pntr", 1, "PC");
  CFM_CHECK(POR::FILE, "RP3Port", 1, "PC");
  CFM_CHECK(TOK::FILE, "RP3Tokn", 1, "PC");
  take_default_printer();

  rt::set_notice_handler(show_status_notice);
  for (;;) {
    rt::set_idle_procedure(VPM_IDLE, 50);
    CALLBASE();
    if (confirm_exit()) break;
  }
  PROGEXIT();
}

void CALLBASE() {
  rt::open_screen({.rows = 4, .cols = rt::kCols, .row = 22, .col = 1, .keep_background = true});
  MAIN();
  rt::close_screen();
}

// The file manager's own name at level 1 closes every file it still has open.
void PROGEXIT() {
  CFM_EXIT("C_FilMgr", 1);
  std::error_code ignored;
  std::filesystem::remove(rt::home_path(reports::RPT_FILE.clip()), ignored);
  rt::end_printer_job();
}
