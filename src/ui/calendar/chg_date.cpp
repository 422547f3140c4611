// The start date of action plans, changed with the calendar and kept in the control record.
#include "ui/calendar/chg_date.h"

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/context.h"
#include "platform/screen/screens.h"
#include "platform/value/date.h"
#include "ui/calendar/control_record.h"
#include "ui/calendar/popcal.h"

// Runs read, choose, write in that order, handing the read's result to the write, which rewrites
// record 1 or adds it accordingly.
void CHG_DATE() {
  const char* const kName = "CHG_DATE";
  ctx::HelpContext help(kName, "");
  CfmActivation files(kName);
  files.check(CNT::FILE);
  const calendar::ControlRecord read = calendar::read_control_record();
  if (read == calendar::ControlRecord::kFailed) return;
  // The failed read left the buffer cleared, so today is also the date written when the calendar
  // is then cancelled.
  if (read == calendar::ControlRecord::kMissing) CNT::DATE = rt::Value(rt::today());
  const int32_t chosen = POPCAL(static_cast<int32_t>(CNT::DATE.integer()));
  if (chosen != 0) CNT::DATE = rt::Value(chosen);
  if (rt::open_screen_count() > 0) rt::display();
  calendar::write_control_record(read);
}
