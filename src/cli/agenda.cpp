// ordyle agenda: the items due in a period, in date and time order, with their contacts.
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/contact_text.h"
#include "cli/dates.h"
#include "cli/session.h"
#include "data/con.h"
#include "data/sch.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "scheduler/schedule_item.h"

namespace cli {
namespace {

// The days an agenda covers when --to is not given.
constexpr int32_t kDefaultDays = 7;

// Open and pending items only: no templates, no action-plan steps, nothing in history.
bool is_due_item() {
  return (SCH::FLAGS.integer() & scheduler::kRecurrenceMask) == 0 && !scheduler::is_plan_step() &&
         !scheduler::is_history() && scheduler::status() != 'H';
}

// The item's contact fields, blank when the contact is gone.
std::string contact_columns() {
  CON::FILE.clear();
  CON::NUMBER = SCH::NUMBER.integer();
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() != rt::kNoError) {
    rt::clear_error();
    CON::FILE.clear();
    return "\t\t";
  }
  return full_name() + "\t" + utf8(CON::COMPANY.str()) + "\t" + utf8(CON::PHONE1.str());
}

}  // namespace

int run_agenda(const Args& args) {
  std::optional<int32_t> from = rt::today(), to;
  if (const auto text = args.value("--from")) from = parse_date(*text);
  if (!from) return fail(kUsage, "agenda: --from needs a date such as 2027-03-01 (or today)");
  to = *from + kDefaultDays - 1;
  if (const auto text = args.value("--to")) to = parse_date(*text);
  if (!to) return fail(kUsage, "agenda: --to needs a date such as 2027-03-31 (or today)");
  const std::string person = rt::upper(args.value("--person").value_or(""));
  if (!open_shared(SCH::FILE, "schedule") || !open_shared(CON::FILE, "contacts")) return kFailed;

  int found = 0;
  SCH::FILE.clear();
  SCH::DATE1 = *from;
  SCH::FILE.set_at(SCH::KDATE1);
  for (SCH::FILE.next(); rt::error_code() == rt::kNoError && SCH::DATE1.integer() <= *to;
       SCH::FILE.next()) {
    if (!is_due_item()) continue;
    if (!person.empty() && rt::upper(rt::clip(SCH::PERSON.str())) != person) continue;
    const char status = scheduler::status();
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%lld\t%s\n", iso_date(SCH::DATE1.integer()).c_str(),
                utf8(SCH::TIME1.str()).c_str(), status == ' ' ? "" : std::string(1, status).c_str(),
                utf8(SCH::PERSON.str()).c_str(), utf8(SCH::ACTION.str()).c_str(),
                utf8(SCH::SUBCOM.str()).c_str(), static_cast<long long>(SCH::NUMBER.integer()),
                contact_columns().c_str());
    ++found;
  }
  if (rt::error_code() != rt::kNoError && rt::error_code() != rt::kRecordNotAvailable) {
    return fail(kFailed, "schedule file: " + utf8(rt::error_text()));
  }
  rt::clear_error();
  return found > 0 ? kDone : kNothingFound;
}

}  // namespace cli
