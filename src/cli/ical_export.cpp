// The schedule as an iCalendar.
#include "cli/ical_export.h"

#include <cstdlib>
#include <string>

#include "cli/contact_text.h"
#include "cli/ical_item.h"
#include "cli/memo_lines.h"
#include "cli/rrule.h"
#include "cli/session.h"
#include "cli/stable_uid.h"
#include "data/con.h"
#include "data/sch.h"
#include "platform/value/error.h"
#include "scheduler/occurrence.h"
#include "scheduler/schedule_item.h"

namespace cli {
namespace {

// Builds one calendar from the schedule, read in the order of its date key. schedule_calendar()
// brings each record into the SCH buffer, item_component() makes a component from that buffer, and
// the calendar takes it over. On the way contact_text() looks up the item's contact, which
// overwrites whatever the CON buffer held. The text is written once, after the whole file has been
// read, so a file error gives a problem and no text.
void add(icalcomponent* c, icalproperty* p) { icalcomponent_add_property(c, p); }

void add_x(icalcomponent* c, const char* name, const std::string& value) {
  // An empty field adds no property; the import reads an absent one as "" again.
  if (value.empty()) return;
  icalproperty* p = icalproperty_new_x(value.c_str());
  icalproperty_set_x_name(p, name);
  icalcomponent_add_property(c, p);
}

// The item's contact as CONTACT text: "Ann Smith, Acme Ltd, 555-0100"; "" when it is gone.
std::string contact_text() {
  CON::FILE.clear();
  CON::NUMBER = SCH::NUMBER.integer();
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() != rt::kNoError) {
    // A missing contact does not end the export: its item is written without CONTACT.
    rt::clear_error();
    return "";
  }
  std::string text = full_name();
  for (const std::string& part : {utf8(CON::COMPANY.str()), utf8(CON::PHONE1.str())}) {
    // The separator goes in only when something precedes it: without a name the text is "Acme Ltd,
    // 555-0100".
    if (!part.empty()) text += (text.empty() ? "" : ", ") + part;
  }
  return text;
}

// The component of the item in the SCH buffer; nullptr for a template with no date left.
Component item_component() {
  const std::string time = utf8(SCH::TIME1.str());
  const scheduler::Recurrence kind = scheduler::recurrence_of(SCH::FLAGS.integer());
  int32_t date = static_cast<int32_t>(SCH::DATE1.integer());
  if (kind != scheduler::Recurrence::kNone) {
    // The dates already generated are items of their own: the series goes on after them.
    date = scheduler::first_occurrence(
        kind, date, scheduler::template_start(static_cast<int32_t>(SCH::LASTPER.integer()), date));
    // 0 stands for no date left; the null result makes schedule_calendar() pass over the template.
    if (date == 0) return nullptr;
  }
  const icaltimetype start = ical_date(date, time);
  const bool history = scheduler::is_history() || scheduler::status() == 'H';
  // History comes first, whatever its time, because iCalendar has the status COMPLETED for to-dos
  // and not for events. Otherwise a template is an event even without a time, and a single item is
  // one only with a valid time.
  const bool event = !history && (kind != scheduler::Recurrence::kNone || !start.is_date);
  Component c(event ? icalcomponent_new_vevent() : icalcomponent_new_vtodo());
  // Item pointer 57 of contact 12 in set 1 has the key "item/1/57/12". The set number keeps items
  // of two sets apart, and date and text stay out of the key, so that changing them alone does not
  // change the UID.
  const std::string key = "item/" + std::to_string(session_set()) + "/" +
                          std::to_string(SCH::FILE.pointer()) + "/" +
                          std::to_string(SCH::NUMBER.integer());
  add(c.get(), icalproperty_new_uid(stable_uid(key).c_str()));
  add(c.get(),
      icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
  const int32_t deadline = static_cast<int32_t>(SCH::DATE2.integer());
  // DUE must come after DTSTART: a deadline on the date itself is the DUE alone.
  if (event || deadline == 0 || deadline > date) {
    add(c.get(), icalproperty_new_dtstart(start));
  }
  if (!event && deadline >= date) add(c.get(), icalproperty_new_due(ical_date(deadline)));
  if (kind != scheduler::Recurrence::kNone) {
    // The rule is worked out from the template's own DATE1, as `date` may have moved on to a later
    // occurrence by now.
    const std::string rule =
        rrule_text(kind, static_cast<int32_t>(SCH::DATE1.integer()), !start.is_date);
    add(c.get(), icalproperty_new_rrule(icalrecurrencetype_from_string(rule.c_str())));
  }
  std::string summary = utf8(SCH::SUBCOM.str());
  // An item without a comment is titled by its action. The action also goes into CATEGORIES, where
  // the import looks for it.
  if (summary.empty()) summary = utf8(SCH::ACTION.str());
  if (!summary.empty()) add(c.get(), icalproperty_new_summary(summary.c_str()));
  if (const std::string notes = memo_to_text(SCH::MEMO); !notes.empty()) {
    add(c.get(), icalproperty_new_description(notes.c_str()));
  }
  if (!SCH::ACTION.blank()) {
    add(c.get(), icalproperty_new_categories(utf8(SCH::ACTION.str()).c_str()));
  }
  if (const std::string contact = contact_text(); !contact.empty()) {
    add(c.get(), icalproperty_new_contact(contact.c_str()));
  }
  add_x(c.get(), kPersonProperty, utf8(SCH::PERSON.str()));
  add_x(c.get(), kDocumentProperty, utf8(SCH::KNOTICE.str()));
  if (history) {
    // The import sends an entry with this status to history, so a finished item comes back as
    // finished.
    add(c.get(), icalproperty_new_status(ICAL_STATUS_COMPLETED));
    add(c.get(), icalproperty_new_percentcomplete(100));
  } else if (!event) {
    add(c.get(), icalproperty_new_status(scheduler::status() == 'P' ? ICAL_STATUS_INPROCESS
                                                                    : ICAL_STATUS_NEEDSACTION));
  }
  return c;
}

}  // namespace

CalendarText schedule_calendar() {
  CalendarText out;
  Component calendar(icalcomponent_new_vcalendar());
  // VERSION and PRODID are both required in a VCALENDAR.
  add(calendar.get(), icalproperty_new_version("2.0"));
  add(calendar.get(), icalproperty_new_prodid("-//Ordyle//Ordyle " ORDYLE_VERSION "//EN"));
  SCH::FILE.set_start(&SCH::KDATE1);
  for (SCH::FILE.next(); rt::error_code() == rt::kNoError; SCH::FILE.next()) {
    if (scheduler::is_plan_step()) continue;
    Component item = item_component();
    if (!item) continue;
    // The calendar frees the components added to it, so the item must give up its ownership here
    // or it would be freed twice.
    icalcomponent_add_component(calendar.get(), item.release());
    ++out.items;
  }
  // Only kRecordNotAvailable is the regular end of the file. After another error `items` may be
  // above 0 while `text` is empty, so a caller has to look at `problem` first.
  if (rt::error_code() != rt::kRecordNotAvailable) {
    out.problem = "schedule file: " + utf8(rt::error_text());
    return out;
  }
  rt::clear_error();
  // The _r form hands over memory that the caller must free; the text is copied into the string
  // before that.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  out.text = text;
  std::free(text);
  return out;
}

}  // namespace cli
