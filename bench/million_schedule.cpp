// Building and finding the benchmarks' file of 2,000,000 schedule items.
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

}  // namespace

int32_t schedule_today() { return rt::date(1, 1, 2000); }

rt::File& million_schedule() {
  static const bool built = [] {
    million_contacts();  // the bench home, and the contacts the items belong to
    SCH::FILE.set_name(kName);
    if (SCH::FILE.records() == kScheduleItems && rt::error_code() == 0) return true;
    std::fprintf(stderr, "building %u schedule items ...\n", kScheduleItems);
    SCH::FILE.close();
    SCH::FILE.create();
    Rng rng{0x2545F4914F6CDD1Dull};
    SCH::FILE.begin_batch(5000);
    for (uint32_t i = 1; i <= kScheduleItems; ++i) {
      fill_item(rng, i);
      SCH::FILE.add();
      if (rt::error_code() != 0) {
        std::fprintf(stderr, "add failed: %s\n", rt::error_text().c_str());
        std::exit(1);
      }
    }
    SCH::FILE.end_batch();
    return true;
  }();
  (void)built;
  if (SCH::FILE.name() != kName) SCH::FILE.set_name(kName);
  return SCH::FILE;
}

}  // namespace bench
