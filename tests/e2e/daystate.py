#!/usr/bin/python3
"""A person's state on one day, computed here from the definitions alone, for the tests to
compare with what the program shows.

  daystate.py BIRTH DAY FLAGS

BIRTH and DAY are YYYY-MM-DD; FLAGS tells the shown cycles in catalogue order (Physical 23,
Sensitivity 28, Intellectual 33, Intuitional 38, Aesthetic 43, Self-awareness 48,
Spiritual 53) as "1110000". Prints the day summary's colour as #RRGGBB, the kind of the
day (0 none, 1 critical, 2 double, 3 triple) and the summary. Exits 3 when the day is too
close to a tie for a computation in double precision to be sure of either: a value at a
day's start within a hair of zero, or a summary within a hair of a half step of the colour
scale. The test then needs another day.
"""
import datetime
import math
import struct
import sys

PERIODS = (23, 28, 33, 38, 43, 48, 53)
HAIR = 1e-6


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def value(days_since_birth, period):
    return 10 * math.sin(2 * math.pi * days_since_birth / period)


def tie(reason):
    print(f"too close to call: {reason}", file=sys.stderr)
    sys.exit(3)


def summary(age, periods):
    """The mean of value(day + 1/2) / 10, each sum and the mean in single precision."""
    total = 0.0
    for period in periods:
        total = single(total + value(age + 0.5, period) / 10)
    return single(total / len(periods)) if periods else 0.0


def critical(age, period):
    u, w = value(age, period), value(age + 1, period)
    if abs(u) < HAIR or abs(w) < HAIR:
        tie(f"the {period}-day cycle is zero at a day's start")
    return (u >= 0 and w <= 0) or (u <= 0 and w >= 0)


def scale_colour(position):
    """The entry of the scale from red at -1 to green at +1 for a summary, as #RRGGBB."""
    steps = position * 256
    if abs(steps - math.floor(steps) - 0.5) < HAIR:
        tie("the summary lies half way between two colours")
    entry = max(-256, min(256, round(steps))) + 256
    # Entry 0 is red, entry 512 green; each component is rounded halves to even.
    red = round(255 - entry * 255 / 512)
    green = round(entry * 255 / 512)
    return f"#{red:02X}{green:02X}00"


def main(argv):
    birth = datetime.date.fromisoformat(argv[1])
    day = datetime.date.fromisoformat(argv[2])
    periods = [p for p, flag in zip(PERIODS, argv[3]) if flag == "1"]
    age = (day - birth).days
    kind = min(3, sum(critical(age, p) for p in periods)) if age >= 0 else 0
    mean = summary(age, periods)
    print(scale_colour(mean), kind, f"{mean:.4f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
