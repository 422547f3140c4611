"""Reads an iCalendar with python3-vobject and expands its repeat rules with python3-dateutil,
both independent of the program, and prints one line an event or to-do, tab-separated:

  component, summary, uid, dtstart, due, status, the dates of its RRULE up to END (comma-separated)

Dates are written YYYY-MM-DD, date-times YYYY-MM-DDTHH:MM; absent values are blank.
"""
import datetime
import sys

import vobject
from dateutil import rrule


def shown(value):
    if isinstance(value, datetime.datetime):
        return value.strftime("%Y-%m-%dT%H:%M")
    if isinstance(value, datetime.date):
        return value.strftime("%Y-%m-%d")
    return ""


def child(component, name):
    line = getattr(component, name, None)
    return line.value if line is not None else None


def main(path, end):
    last = datetime.datetime.strptime(end, "%Y-%m-%d")
    with open(path, encoding="utf-8") as f:
        calendar = vobject.readOne(f.read())
    for component in calendar.getChildren():
        if component.name not in ("VEVENT", "VTODO"):
            continue
        start = child(component, "dtstart")
        dates = []
        rule = getattr(component, "rrule", None)
        if rule is not None:
            first = start if isinstance(start, datetime.datetime) else datetime.datetime.combine(
                start, datetime.time())
            dates = [d.strftime("%Y-%m-%d")
                     for d in rrule.rrulestr(rule.value, dtstart=first).between(first, last, inc=True)]
        print("\t".join([component.name, child(component, "summary") or "",
                         child(component, "uid") or "", shown(start), shown(child(component, "due")),
                         child(component, "status") or "", ",".join(dates)]))


main(sys.argv[1], sys.argv[2])
