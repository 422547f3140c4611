// CNTF: the code category names form.
#include "contacts/cntf.h"

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/context.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "ui/form/form.h"

namespace {

rt::ScreenDesc category_window() {
  using rt::Opt;
  rt::ScreenDesc s{.rows = 10, .cols = 17, .row = 9, .col = 23, .colour = 0x4F, .help = "Cntf"};
  const Opt text = Opt::kTrimLeft | Opt::kOvertype;
  // clang-format off
  s.fields = {
    rt::stop_field (1,  1),
    rt::entry_field(1,  2, "@s15", CNT::C1,  "C1",  text),
    rt::entry_field(2,  2, "@s15", CNT::C2,  "C2",  text),
    rt::entry_field(3,  2, "@s15", CNT::C3,  "C3",  text),
    rt::entry_field(4,  2, "@s15", CNT::C4,  "C4",  text),
    rt::entry_field(5,  2, "@s15", CNT::C5,  "C5",  text),
    rt::entry_field(6,  2, "@s15", CNT::C6,  "C6",  text),
    rt::entry_field(7,  2, "@s15", CNT::C7,  "C7",  text),
    rt::entry_field(8,  2, "@s15", CNT::C8,  "C8",  text),
    rt::entry_field(9,  2, "@s15", CNT::C9,  "C9",  text),
    rt::entry_field(10, 2, "@s15", CNT::C10, "C10", text),
    rt::stop_field (10, 17),
    rt::pause_field(10, 17),
  };
  // clang-format on
  return s;
}

}  // namespace

void CNTF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "CNTF";
    f.screen = category_window();
    f.file = &CNT::FILE;
    return f;
  }();
  // The record is read before the form opens, so that the form compares what it saves with the
  // record as stored (another station's change is then noticed).
  CfmActivation files("CNTF");
  files.check(CNT::FILE);
  CNT::FILE.set_start();
  CNT::FILE.next();
  if (rt::error_code() == rt::kNoError) {
    ctx::REQUEST = ctx::kChange;
  } else {
    CNT::FILE.clear_pointer();
    ctx::REQUEST = ctx::kAdd;
  }
  ui::run_form(form);
}
