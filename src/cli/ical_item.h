// What a schedule item is in iCalendar terms, shared by the export and the import.
#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <memory>

namespace cli {

struct IcalFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, IcalFree>;

// A date of the program as an iCalendar DATE, or as a floating DATE-TIME with the "hh:mm" of
// `time` when that holds a valid time.
icaltimetype ical_date(int32_t date, const std::string& time = "");
// The program's date of an iCalendar date or date-time (0 when it has none or lies outside 1801
// to 2099), and its time as "hh:mm" ("" for a DATE).
int32_t program_date(const icaltimetype& t);
std::string program_time(const icaltimetype& t);

// Property names of the fields iCalendar has no word for.
inline constexpr char kPersonProperty[] = "X-ORDYLE-PERSON";
inline constexpr char kDocumentProperty[] = "X-ORDYLE-DOCUMENT";

}  // namespace cli
