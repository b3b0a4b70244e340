// Writes the critical-day calendar of a fixed person to a file, for a real iCalendar parser to
// check:
//   ics_tool FILE LANG STAMP
// STAMP is the file's time stamp in ISO form (2024-01-02T03:04:05Z). The critical days
// written, one "YYYY-MM-DD KIND" per line, go to standard output, so that the checker knows
// which events to expect without computing them itself.

#include "bio/ucritical.h"
#include "report/uics.h"
#include "report/ujson.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// Commas, semicolons, a line break, a backslash, letters of four scripts and a character
// outside the basic plane. It starts with 24 letters of three octets each, so that the 75th
// octet of every summary line falls inside a letter, where no fold may go.
const QString PersonName =
    QStringLiteral("李小龙").repeated(8) +
    QStringLiteral(" Zoë O'Brien, \"Ω\"; Борис\n\\ 🎉 Ἀλέξανδρος Παπαδόπουλος-Ηλιόπουλος");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: ics_tool FILE LANG STAMP\n");
        return 2;
    }
    const DayNumber birth = EncodeDayNumber(1990, 5, 17);
    const std::vector<int32_t> periods{23, 28, 33};

    TCriticalList calendar;
    calendar.Person = {PersonName, birth};
    calendar.CycleNames = {QStringLiteral("Physical"), QStringLiteral("Sensitivity"),
                           QStringLiteral("Intellectual")};
    calendar.Lang = QString::fromLocal8Bit(argv[2]);
    const QDateTime stamp = QDateTime::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate);
    // The birth (a triple day), the days after it, and the last days of the calendar.
    calendar.Critical = CriticalDays(birth, periods, birth - 5, 120);
    const DayNumber last = EncodeDayNumber(9999, 12, 31);
    for (TCriticalDay& day : CriticalDays(birth, periods, last - 59, 60))
        calendar.Critical.push_back(day);
    // The last day of the calendar is written whether it is critical or not: its event is
    // the one without a next day.
    if (calendar.Critical.back().Day != last)
        calendar.Critical.push_back({last, {0}});

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(CriticalDaysCalendar(calendar, stamp)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(stdout);
    for (const TCriticalDay& day : calendar.Critical)
        out << IsoDate(day.Day) << ' ' << static_cast<int32_t>(day.Kind()) << '\n';
    return 0;
}
