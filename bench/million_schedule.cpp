// Building and finding the benchmarks' files of schedule items.
#include "bench/million_schedule.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "bench/million_contacts.h"
#include "data/sch.h"
#include "platform/value/date.h"
#include "platform/value/error.h"

namespace bench {
namespace {

constexpr char kName[] = "DATA\\SCH_BIG";
constexpr char kHistoryName[] = "DATA\\SCH_HIS2";

const char* const kPeople[] = {"ANN", "BOB", "CAROL", "DAVE", "ERIN", "FRANK"};
const char* const kTasks[] = {"CALL", "VISIT", "MAIL", "QUOTE", "DEMO"};

// The status letter and type bit of a template: weekly, monthly, quarterly or annual.
struct Template {
  const char* flag;
  int64_t bit;
};
const Template kTemplates[] = {{"W", 1}, {"M", 2}, {"Q", 4}, {"A", 8}};

void fill_item(Rng& rng, uint32_t n) {
  const int32_t today = schedule_today();
  SCH::FILE.clear();
  SCH::NUMBER = static_cast<int64_t>(1 + rng.below(kContacts));
  SCH::PERSON = kPeople[rng.below(std::size(kPeople))];
  SCH::ACTION = kTasks[rng.below(std::size(kTasks))];
  SCH::SUBCOM = "Item " + std::to_string(n);
  const uint32_t kind = rng.below(100);
  if (kind < 1) {
    const Template& t = kTemplates[rng.below(std::size(kTemplates))];
    SCH::FLAG = t.flag;
    SCH::FLAGS = rt::Value(t.bit);
    SCH::DATE1 = rt::Value(today - 365 + static_cast<int32_t>(rng.below(730)));
  } else if (kind < 11) {
    SCH::FLAG = "H";
    SCH::FLAGS = rt::Value(int64_t{64});
    SCH::DATE1 = rt::Value(today - 1 - static_cast<int32_t>(rng.below(365)));
  } else {
    SCH::DATE1 = rt::Value(today - 365 + static_cast<int32_t>(rng.below(730)));
  }
  if (rng.below(4) == 0)
    SCH::DATE2 = rt::Value(SCH::DATE1.integer() + static_cast<int64_t>(rng.below(30)));
  if (rng.below(3) == 0) {
    char time[6];
    std::snprintf(time, sizeof time, "%02u:%02u", 8 + rng.below(10), rng.below(4) * 15);
    SCH::TIME1 = time;
  }
}

// SCH::FILE on `name`, made of `items` records by `fill` (record n, from 1) when it does not hold
// them; a file whose keys changed since it was built gets them rebuilt first.
void open_or_build(const char* name, uint32_t items, void (*fill)(Rng&, uint32_t)) {
  million_contacts();  // the bench home, and the contacts the items belong to
  SCH::FILE.set_name(name);
  SCH::FILE.records();
  if (rt::error_code() == rt::kRebuildKeys) {
    std::fprintf(stderr, "rebuilding the keys of %s ...\n", name);
    SCH::FILE.build();
  }
  if (SCH::FILE.records() == items && rt::error_code() == 0) return;
  std::fprintf(stderr, "building %u schedule items in %s ...\n", items, name);
  SCH::FILE.close();
  SCH::FILE.create();
  Rng rng{0x2545F4914F6CDD1Dull};
  SCH::FILE.begin_batch(5000);
  for (uint32_t i = 1; i <= items; ++i) {
    fill(rng, i);
    SCH::FILE.add();
    if (rt::error_code() != 0) {
      std::fprintf(stderr, "add failed: %s\n", rt::error_text().c_str());
      std::exit(1);
    }
  }
  SCH::FILE.end_batch();
}

// The open items first, one a day; then the history. Every item has a person and a task, and a
// quarter a deadline within a month, so that the history lies in the deadline, person and task
// orders as it does in the first-date one.
void fill_history_item(Rng& rng, uint32_t n) {
  const int32_t today = schedule_today();
  SCH::FILE.clear();
  SCH::NUMBER = static_cast<int64_t>(1 + rng.below(kContacts));
  SCH::PERSON = kPeople[rng.below(std::size(kPeople))];
  SCH::ACTION = kTasks[rng.below(std::size(kTasks))];
  SCH::SUBCOM = "Item " + std::to_string(n);
  if (n <= kHistoryOpenItems) {
    SCH::DATE1 = rt::Value(today - 366 + static_cast<int32_t>(n));
  } else {
    SCH::FLAG = "H";
    SCH::FLAGS = rt::Value(int64_t{64});
    SCH::DATE1 = rt::Value(today - static_cast<int32_t>(rng.below(91)));
  }
  if (rng.below(4) == 0)
    SCH::DATE2 = rt::Value(SCH::DATE1.integer() + static_cast<int64_t>(rng.below(30)));
}

}  // namespace

int32_t schedule_today() { return rt::date(1, 1, 2000); }

rt::File& million_schedule() {
  static const bool built = (open_or_build(kName, kScheduleItems, fill_item), true);
  (void)built;
  if (SCH::FILE.name() != kName) SCH::FILE.set_name(kName);
  return SCH::FILE;
}

rt::File& history_schedule() {
  static const bool built =
      (open_or_build(kHistoryName, kHistoryOpenItems + kHistoryItems, fill_history_item), true);
  (void)built;
  if (SCH::FILE.name() != kHistoryName) SCH::FILE.set_name(kHistoryName);
  return SCH::FILE;
}

}  // namespace bench
