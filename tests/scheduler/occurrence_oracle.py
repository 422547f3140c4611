"""Dates of random periodic templates over random periods, computed from the plain-words rule.

Prints one case a line: kind, template date, period start, period end, last date generated (all
day numbers, 4 being 1 January 1801), a colon, then the dates the template falls on within the
period and after the last date generated. Only datetime and calendar, so that the test compares
the scheduler's rules with an independent reckoning.
"""
import calendar
import datetime
import random
import sys

EPOCH = datetime.date(1800, 12, 28)  # day number 0
FIRST = datetime.date(1801, 1, 1)
LAST = datetime.date(2099, 12, 31)


def number(day):
    return (day - EPOCH).days


def months(start, end):
    year, month = start.year, start.month
    while (year, month) <= (end.year, end.month):
        yield year, month
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)


def on_day(year, month, day):
    """Day `day` of the month, or its last day when the month is shorter."""
    return datetime.date(year, month, min(day, calendar.monthrange(year, month)[1]))


def nth_weekday(year, month, weekday, week):
    """The week-th such weekday of the month, or None when the month has fewer."""
    days = [d for d in calendar.Calendar().itermonthdates(year, month)
            if d.month == month and d.weekday() == weekday]
    return days[week - 1] if week <= len(days) else None


def falls_on(kind, template, start, end):
    if kind == "W":
        candidates = (start + datetime.timedelta(n) for n in range((end - start).days + 1))
        candidates = [d for d in candidates if d.weekday() == template.weekday()]
    elif kind == "M":
        candidates = [on_day(y, m, template.day) for y, m in months(start, end)]
    elif kind == "Q":
        candidates = [on_day(y, m, template.day) for y, m in months(start, end)
                      if (m - template.month) % 3 == 0]
    elif kind == "A":
        candidates = [on_day(y, template.month, template.day)
                      for y in range(start.year, end.year + 1)]
    else:
        week = (template.day - 1) // 7 + 1
        candidates = [nth_weekday(y, m, template.weekday(), week) for y, m in months(start, end)]
    return [d for d in candidates if d is not None and start <= d <= end]


def random_day(rng, low=FIRST, high=LAST):
    return low + datetime.timedelta(rng.randint(0, (high - low).days))


def main():
    rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 21)
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 4000
    for _ in range(count):
        kind = rng.choice("WMQAD")
        template = random_day(rng)
        if rng.random() < 0.4:  # days the short months lack, and fifth weekdays
            year = rng.randint(FIRST.year, LAST.year)
            month = rng.randint(1, 12)
            last = calendar.monthrange(year, month)[1]
            template = datetime.date(year, month, rng.randint(min(28, last), last))
        start = random_day(rng)
        end = min(LAST, start + datetime.timedelta(rng.randint(0, 900)))
        last_generated = None
        if rng.random() < 0.5:
            low = max(FIRST, start - datetime.timedelta(60))
            high = min(LAST, end + datetime.timedelta(30))
            last_generated = random_day(rng, low, high)
        begin = start if last_generated is None else max(start, last_generated + datetime.timedelta(1))
        dates = falls_on(kind, template, begin, end) if begin <= end else []
        print(kind, number(template), number(start), number(end),
              0 if last_generated is None else number(last_generated), ":",
              " ".join(str(number(d)) for d in dates))


main()
