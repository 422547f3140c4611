// MAIN: the main menu with its status lines, and the set-up of the current file set it does
// first.
#include "app/main_menu.h"

#include <cstdlib>
#include <string>

#include "app/menus/app_procedures.h"
#include "app/start.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/fil.h"
#include "data/file_error.h"
#include "ext/lem_manager.h"
#include "file_sets/fil_del.h"
#include "file_sets/file_set_support.h"
#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/store/transaction_log.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/registry/registry.h"
#include "ui/shared/message.h"

namespace app {
namespace {

constexpr char kName[] = "Main";
constexpr char kTransactionLog[] = "logout.trn";
constexpr int kScreenColour = 0x1F;
constexpr int kStatusColour = 0x1E;
constexpr int kFrameColour = 0x1B;
constexpr int kSelectedColour = 0x70;

// The status lines.
rt::String<31> file_line;
rt::String<4> memory_kind;
rt::String<34> read_only_line;  // shown while this station may only read the data

// The configuration record names the current set; set 1 when it names none.
void make_current_set_known() {
  CFN::FILE.get(file_sets::kOnlyRecord);
  if (rt::error_code() == rt::kRecordNotFound) {
    CFN::FILE.clear();
    CFN::FILID = 1;
    CFN::FILE.add();
  } else if (rt::error_code() == rt::kNoError && CFN::FILID.integer() == 0) {
    CFN::FILID = 1;
    CFN::FILE.put();
  }
  data::stop_on_file_error(CFN::FILE);
}

// The current set is listed in the file-set file; a set not listed gets the name "Sample".
void make_current_set_listed() {
  FIL::FILID = CFN::FILID.integer();
  FIL::FILE.get(FIL::KFILID);
  if (rt::error_code() == rt::kRecordNotFound) {
    FIL::FILE.clear();
    FIL::FILID = CFN::FILID.integer();
    FIL::NAME = "Sample";
    FIL::FILE.add();
  }
  data::stop_on_file_error(FIL::FILE);
}

void start(int /*level*/) {
  make_current_set_known();
  file_sets::finish_interrupted_deletes();
  ui::call_procedure("FIL_STP");
  make_current_set_listed();
  end_home_setup();  // the next station to start finds the current set made
}

// The memory kind the extension module manager reports for this machine.
int memory_kind_number() { return memory_kind_from(std::getenv("SHRINKFORCE")); }

// The current set's name, read afresh: the file-set screens leave other sets (or none) in FIL's
// buffer and may have renamed the current one. FIL's buffer holds the current set afterwards.
std::string current_set_name() {
  FIL::FILID = CFN::FILID.integer();
  FIL::FILE.get(FIL::KFILID);
  return rt::error_code() == rt::kNoError ? FIL::NAME.str() : std::string();
}

void refresh_status() {
  file_line = "File: " + current_set_name();
  memory_kind = memory_kind_text(memory_kind_number());
  read_only_line = rt::read_only_data_seen() ? "Read-only: changes cannot be saved" : "";
}

}  // namespace

const ui::MenuDesc& main_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m;
    m.name = kName;
    m.window = {.rows = 21, .cols = 80, .colour = kScreenColour, .help = kName};
    m.frame = false;
    m.selected = rt::SelectedColour(kSelectedColour);
    const rt::Colour status(kStatusColour), frame(kFrameColour);
    // clang-format off
    m.window.fields = {
        rt::display_field( 1,  2, "@s31", file_line,    status),
        rt::display_field( 1, 72, "@d1",  CNT::DATE,    status),
        rt::display_field( 2,  2, "@s30", CNT::COMPANY, status),
        rt::display_field( 2, 76, "@s4",  memory_kind,  status),
        rt::display_field( 4,  2, "@s34", read_only_line, status),
        rt::box(           7,  3, 12, 18, {.frame = frame}),
    };
    m.items = {
        { 8, 4, " Name List      ", "CONTU",    {}},
        { 9, 4, " Company List   ", "CONCOMTU", {}},
        {10, 4, " Scheduler...   ", "SCHM",     {}},
        {11, 4, " Processor...   ", "NTCM",     {}},
        {12, 4, " Reporter...    ", "RPTM",     {}},
        {13, 4, " Files...       ", "FILM",     {}},
        {14, 4, " Begin...       ", "SETUPN",   {}},
        {15, 4, " Date           ", "CHG_DATE", {}},
        {16, 4, " Exit           ", "",         {}},
    };
    // clang-format on
    m.files = {&CFN::FILE, &FIL::FILE};
    m.on_start = start;
    m.before_pass = refresh_status;
    return m;
  }();
  return menu;
}

}  // namespace app

void MAIN() {
  app::register_all_procedures();
  rt::recover_transaction_log(app::kTransactionLog);
  if (rt::error_code() != rt::kNoError) MESSAGE(rt::error_text());
  ui::run_menu(app::main_menu());
}
