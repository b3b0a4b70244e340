#!/usr/bin/python3
"""Checks the critical-day calendar with a real iCalendar parser (Debian's python3-icalendar).

    ics_check.py ICS_TOOL

Runs ICS_TOOL twice, with different time stamps, and checks that the files are well-formed
iCalendar that the parser reads back: one all-day event per critical day with the right
dates, the person's name, the kind and the cycles in every summary, lines of at most 75 octets that split no
character, and the same UIDs on both runs.
"""

import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

# The name ics_tool writes, with what the format must escape and letters of four scripts.
NAME = ("李小龙" * 8 + " Zoë O'Brien, \"Ω\"; Борис\n\\ 🎉 "
        "Ἀλέξανδρος Παπαδόπουλος-Ηλιόπουλος")
KINDS = {
    "Eng": {1: "Critical day", 2: "Double critical day", 3: "Triple critical day"},
    "Deu": {1: "Kritischer Tag", 2: "Doppelt kritischer Tag", 3: "Dreifach kritischer Tag"},
}
CYCLES = {
    "Eng": {"Physical", "Sensitivity", "Intellectual"},
    "Deu": {"Körperlich", "Sensibilität", "Intellektuell"},
}
LAST_DAY = datetime.date(9999, 12, 31)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run_tool(tool, path, lang, stamp):
    result = subprocess.run([tool, path, lang, stamp], check=True, capture_output=True,
                            text=True, encoding="utf-8")
    expected = []
    for line in result.stdout.splitlines():
        date, kind = line.split()
        expected.append((datetime.date.fromisoformat(date), int(kind)))
    with open(path, "rb") as file:
        return file.read(), expected


def check_lines(data):
    check(data.endswith(b"\r\n"), "the file does not end in CR LF")
    lines = data.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        check(b"\n" not in line and b"\r" not in line, f"line {number}: a bare line break")
        check(len(line) <= 75, f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"line {number}: a character split by the fold: {line!r}")
    check(any(line.startswith(b" ") for line in lines), "no line was folded")


def check_events(calendar, expected, lang, stamp):
    check(str(calendar["VERSION"]) == "2.0", "VERSION is not 2.0")
    check("Trivane" in str(calendar["PRODID"]), "PRODID does not name Trivane")
    events = list(calendar.walk("VEVENT"))
    check(len(events) == len(expected), f"{len(events)} events for {len(expected)} days")
    for event, (day, kind) in zip(events, expected):
        start = event.decoded("DTSTART")
        check(start == day and not isinstance(start, datetime.datetime),
              f"{day}: DTSTART is {start!r}")
        if day < LAST_DAY:
            end = event.decoded("DTEND")
            check(end == day + datetime.timedelta(days=1), f"{day}: DTEND is {end!r}")
        else:
            check("DTEND" not in event, "the last day has an end after 9999-12-31")
            check(event.decoded("DURATION") == datetime.timedelta(days=1),
                  "the last day does not last one day")
        check(event.decoded("DTSTAMP") == stamp, f"{day}: DTSTAMP is {event['DTSTAMP']!r}")
        cycles = str(event["DESCRIPTION"]).split(", ")
        # After the name the kind reads on in lower case, then the cycles that make it.
        words = KINDS[lang][kind]
        wanted = f"{NAME}: {words[0].lower()}{words[1:]} ({', '.join(cycles)})"
        summary = str(event["SUMMARY"])
        check(summary == wanted, f"{day}: SUMMARY is {summary!r}")
        # With three cycles chosen, the kind is the number of cycles named.
        check(set(cycles) <= CYCLES[lang] and len(set(cycles)) == len(cycles) == kind,
              f"{day}: DESCRIPTION is {cycles!r} for kind {kind}")
    return [str(event["UID"]) for event in events]


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        uids = {}
        for lang, stamp in (("Eng", "2024-01-02T03:04:05Z"), ("Deu", "2025-06-07T08:09:10Z")):
            path = os.path.join(folder, f"critical-{lang}.ics")
            data, expected = run_tool(tool, path, lang, stamp)
            check(len(expected) > 10, f"only {len(expected)} critical days")
            check(expected[0] == (datetime.date(1990, 5, 17), 3), "the birth is not triple")
            check(expected[-1][0] == LAST_DAY, "the last day is missing")
            check_lines(data)
            calendar = icalendar.Calendar.from_ical(data)
            when = datetime.datetime.fromisoformat(stamp.replace("Z", "+00:00"))
            uids[lang] = check_events(calendar, expected, lang, when)
            check(len(set(uids[lang])) == len(uids[lang]), f"{lang}: UIDs repeat")
        check(uids["Eng"] == uids["Deu"], "a second run gave other UIDs")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
