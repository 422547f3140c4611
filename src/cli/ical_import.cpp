// iCalendar events and to-dos as schedule items.
#include "cli/ical_import.h"

#include <cstdlib>

#include "cli/contact_text.h"
#include "cli/ical_item.h"
#include "cli/memo_lines.h"
#include "cli/rrule.h"
#include "data/sch.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "scheduler/schedule_item.h"

namespace cli {
namespace {

// The text of property `kind` (an X-property when `x_name` is given), "" when absent.
std::string text_of(icalcomponent* c, icalproperty_kind kind, const char* x_name = nullptr) {
  for (icalproperty* p = icalcomponent_get_first_property(c, kind); p;
       p = icalcomponent_get_next_property(c, kind)) {
    // X-properties all have the same kind and differ in name only, so the search goes on until the
    // name fits. Without `x_name` the first property of the kind is taken and later ones are
    // ignored.
    if (x_name && std::string(icalproperty_get_x_name(p)) != x_name) continue;
    // Text values unescaped: get_value_as_string() gives them as written ("\\,").
    const icalvalue* value = icalproperty_get_value(p);
    const char* text = nullptr;
    if (icalvalue_isa(value) == ICAL_TEXT_VALUE) {
      text = icalvalue_get_text(value);
    } else if (icalvalue_isa(value) == ICAL_X_VALUE) {
      text = icalvalue_get_x(value);
    } else {
      text = icalproperty_get_value_as_string(p);
    }
    return text ? text : "";
  }
  return "";
}

// A rule as libical writes it, without its end, for comparing rules however they were spelled.
std::string written_rule(icalrecurrencetype rule) {
  // kind_of_rule() judges the end by itself; left in, it would make rules differ that repeat in
  // the same way. The rule is a copy, so the caller's keeps its end.
  rule.until = icaltime_null_time();
  char* text = icalrecurrencetype_as_string_r(&rule);
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// The periodic kind whose rule for `date` is `rrule`; kNone when none is (a rule that ends before
// the program's dates do is none either: a template never ends).
scheduler::Recurrence kind_of_rule(icalproperty* rrule, int32_t date) {
  using scheduler::Recurrence;
  const icalrecurrencetype given = icalproperty_get_rrule(rrule);
  // A weekly rule with UNTIL in 2030 stops here and gives kNone.
  if (!icaltime_is_null_time(given.until) && given.until.year < rt::kLastYear) {
    return Recurrence::kNone;
  }
  const std::string wanted = written_rule(given);
  // The kind is found backwards: each kind writes the rule it would have on this date, and both
  // rules are compared in libical's own spelling. What the import recognises therefore follows
  // rrule_text(), and a new kind has to be added to this list as well as to kTypeLetters. If two
  // kinds wrote the same rule, the earlier one would win.
  for (Recurrence kind : {Recurrence::kWeekly, Recurrence::kMonthly, Recurrence::kQuarterly,
                          Recurrence::kAnnual, Recurrence::kDayOfMonth}) {
    const std::string rule = rrule_text(kind, date, false);
    if (written_rule(icalrecurrencetype_from_string(rule.c_str())) == wanted) return kind;
  }
  return Recurrence::kNone;
}

// The enum's value is the index, so the letters must stay in the order of Recurrence. The blank
// for kNone only fills its place: fill_item() does not pass it on.
constexpr char kTypeLetters[] = {' ', 'W', 'M', 'Q', 'A', 'D'};  // by Recurrence

// Fills the SCH buffer from `c`; "" when it could, else why not.
std::string fill_item(icalcomponent* c, int32_t contact) {
  // The buffer still holds the entry before; without clearing, fields this one does not set, such
  // as DATE2, would carry over.
  SCH::FILE.clear();
  SCH::NUMBER = contact;
  icaltimetype start = icalcomponent_get_dtstart(c);
  const bool todo = icalcomponent_isa(c) == ICAL_VTODO_COMPONENT;
  const icaltimetype due = todo ? icalcomponent_get_due(c) : icaltime_null_time();
  // A to-do with DUE alone is dated by it: DUE 2027-03-05 gives 5 March as both date and deadline.
  // The export leaves out DTSTART for just such an item, so it comes back unchanged in both.
  if (icaltime_is_null_time(start)) start = due;
  const int32_t date = program_date(start);
  if (date == 0) return "no date from 1801 to 2099";
  SCH::DATE1 = date;
  // Date and time are taken from the same value, so a shift from UTC moves both together. A DATE
  // leaves the time empty.
  set_text(SCH::TIME1, program_time(start));
  if (const int32_t deadline = program_date(due); deadline != 0) SCH::DATE2 = deadline;
  // set_text() cuts each of these texts to the width of its field, so a long summary loses its
  // end.
  set_text(SCH::SUBCOM, text_of(c, ICAL_SUMMARY_PROPERTY));
  set_text(SCH::ACTION, text_of(c, ICAL_CATEGORIES_PROPERTY));
  set_text(SCH::PERSON, text_of(c, ICAL_X_PROPERTY, kPersonProperty));
  set_text(SCH::KNOTICE, text_of(c, ICAL_X_PROPERTY, kDocumentProperty));
  SCH::MEMO = text_to_memo(text_of(c, ICAL_DESCRIPTION_PROPERTY), SCH::MEMO_SIZE / 72);
  const icalproperty_status status = icalcomponent_get_status(c);
  // The order decides: completed comes before in process, and a rule is looked at only when the
  // entry is neither. A completed series thus becomes one history item and not a template. Some
  // programs write only the COMPLETED date, so that property counts without the status.
  if (status == ICAL_STATUS_COMPLETED ||
      icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY)) {
    scheduler::to_history();
  } else if (status == ICAL_STATUS_INPROCESS) {
    SCH::FLAG = "P";
    // Pending is kept twice, as the letter in FLAG and as a bit in FLAGS, and both are set
    // together; the OR keeps the other bits.
    SCH::FLAGS = SCH::FLAGS.integer() | scheduler::kPendingBit;
  } else if (icalproperty* rrule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
    const scheduler::Recurrence kind = kind_of_rule(rrule, date);
    // An entry whose rule fits no kind is not skipped: it stays a single item on its first date.
    if (kind != scheduler::Recurrence::kNone) {
      scheduler::choose_type(kTypeLetters[static_cast<int>(kind)]);
    }
  }
  return "";
}

// Where `c` stands in the file, for messages: its UID or its summary.
std::string name_of(icalcomponent* c) {
  const char* uid = icalcomponent_get_uid(c);
  if (uid && *uid) return std::string("UID ") + uid;
  const char* summary = icalcomponent_get_summary(c);
  return summary ? std::string("\"") + summary + "\"" : "an entry without UID";
}

}  // namespace

CalendarImport import_calendar(const std::string& text, int32_t contact) {
  CalendarImport result;
  Component root(icalparser_parse_string(text.c_str()));
  if (!root) {
    result.problem = "not an iCalendar that can be read";
    return result;
  }
  // These pointers lead into the tree that `root` owns and are valid only as long as it lives.
  std::vector<icalcomponent*> entries;
  const auto collect = [&](icalcomponent* parent) {
    for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT}) {
      for (icalcomponent* c = icalcomponent_get_first_component(parent, kind); c;
           c = icalcomponent_get_next_component(parent, kind)) {
        entries.push_back(c);
      }
    }
  };
  // libical puts several top-level components under an XROOT and returns a single one as the root
  // itself. Without this case a file with two calendars would yield no entries.
  if (icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
    for (icalcomponent* cal =
             icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
         cal; cal = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
      collect(cal);
    }
  } else {
    collect(root.get());
  }
  for (icalcomponent* c : entries) {
    // libical marks what it could not parse with X-LIC-ERROR. Such an entry is left out whole,
    // with the mark's text as the reason, rather than added with parts missing.
    if (icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY)) {
      result.skipped.push_back(name_of(c) + ": " + text_of(c, ICAL_XLICERROR_PROPERTY));
      continue;
    }
    if (const std::string why = fill_item(c, contact); !why.empty()) {
      result.skipped.push_back(name_of(c) + ": " + why);
      continue;
    }
    // Adds the record just as fill_item() left it in the SCH buffer.
    SCH::FILE.add();
    if (rt::error_code() != rt::kNoError) {
      // A file error ends the import, while a bad entry is only skipped. The items added before it
      // stay in the file, and `added` counts them.
      result.problem = "schedule file: " + rt::cp437_to_utf8(rt::error_text());
      return result;
    }
    ++result.added;
  }
  return result;
}

}  // namespace cli
