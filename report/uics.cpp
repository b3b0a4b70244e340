#include "report/uics.h"

#include "lang/ulang.h"
#include "plot/uerrors.h"
#include "report/ujson.h"

#include <QCryptographicHash>

#include <stdexcept>

namespace {

constexpr qsizetype MaxLineOctets = 75;
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

// A date value, YYYYMMDD.
QString IcsDate(DayNumber Day) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    DecodeDayNumber(Day, year, month, day);
    return QString::asprintf("%04d%02d%02d", year, month, day);
}

bool IsContinuationByte(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

class TCalendarWriter {
public:
    explicit TCalendarWriter(const TCriticalCalendar& Calendar) : FCalendar(Calendar) {
        FPhrases.Resource = QStringLiteral("rep_lng");
        FPhrases.Lang = Calendar.Lang;
    }

    QByteArray Write() {
        if (!FCalendar.Stamp.isValid())
            throw std::invalid_argument("The calendar's time stamp is not valid");
        FStamp = FCalendar.Stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        Line(QStringLiteral("BEGIN:VCALENDAR"));
        Line(QStringLiteral("VERSION:2.0"));
        Line(QStringLiteral("PRODID:-//Trivane//Critical days//EN"));
        Line(QStringLiteral("CALSCALE:GREGORIAN"));
        for (const TCriticalDay& day : FCalendar.Days)
            Event(day);
        Line(QStringLiteral("END:VCALENDAR"));
        return FText;
    }

private:
    void Line(const QString& Text) { FText += FoldedLine(Text.toUtf8()); }

    // A critical day neither blocks time nor needs a time of day. The day after 9999-12-31
    // has no date, so the last day is given a length instead of an end.
    void Event(const TCriticalDay& Day) {
        const int32_t kind = Day.Kind();
        Line(QStringLiteral("BEGIN:VEVENT"));
        Line(QStringLiteral("UID:") + EventUid(FCalendar.PersonName, FCalendar.Birth, Day.Day, kind));
        Line(QStringLiteral("DTSTAMP:") + FStamp);
        Line(QStringLiteral("DTSTART;VALUE=DATE:") + IcsDate(Day.Day));
        if (Day.Day < LastDay)
            Line(QStringLiteral("DTEND;VALUE=DATE:") + IcsDate(Day.Day + 1));
        else
            Line(QStringLiteral("DURATION:P1D"));
        const QString cycles = CycleNames(Day).join(QStringLiteral(", "));
        Line(QStringLiteral("SUMMARY:") + IcsText(Summary(kind, cycles)));
        Line(QStringLiteral("DESCRIPTION:") + IcsText(cycles));
        Line(QStringLiteral("TRANSP:TRANSPARENT"));
        Line(QStringLiteral("END:VEVENT"));
    }

    // "Ann: double critical day (Physical, Sensitivity)": after a name the kind reads on in
    // lower case, as the middle of a sentence; without one it starts the summary.
    QString Summary(int32_t Kind, const QString& Cycles) {
        QString text = FPhrases.Lookup(CriticalKindKey(Kind));
        if (!FCalendar.PersonName.isEmpty()) {
            if (!text.isEmpty())
                text[0] = text[0].toLower();
            text = FCalendar.PersonName + QStringLiteral(": ") + text;
        }
        return text + QStringLiteral(" (") + Cycles + u')';
    }

    QStringList CycleNames(const TCriticalDay& Day) {
        QStringList names;
        for (const int32_t cycle : Day.Cycles) {
            if (cycle < 0 || cycle >= FCalendar.CycleNames.size())
                throw EListError(cycle);
            names.append(FPhrases.Lookup(FCalendar.CycleNames.at(cycle)));
        }
        return names;
    }

    const TCriticalCalendar& FCalendar;
    TLang FPhrases;
    QString FStamp;
    QByteArray FText;
};

}  // namespace

QByteArray CriticalDaysCalendar(const TCriticalCalendar& Calendar) {
    return TCalendarWriter(Calendar).Write();
}

QString IcsText(const QString& Text) {
    const QString safe = ExportText(Text);
    QString escaped;
    escaped.reserve(safe.size() + safe.size() / 8);
    for (const QChar c : safe) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u';': escaped += QStringLiteral("\\;"); break;
        case u',': escaped += QStringLiteral("\\,"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A continuation line holds 74 octets after its blank. Stepping back over continuation
// bytes puts the fold before the character they belong to.
QByteArray FoldedLine(const QByteArray& Line) {
    QByteArray folded;
    folded.reserve(Line.size() + Line.size() / 24 + 2);
    qsizetype start = 0;
    qsizetype room = MaxLineOctets;
    while (Line.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start + 1 && IsContinuationByte(Line.at(cut)))
            --cut;
        folded += Line.mid(start, cut - start);
        folded += "\r\n ";
        start = cut;
        room = MaxLineOctets - 1;
    }
    folded += Line.mid(start);
    folded += "\r\n";
    return folded;
}

QString EventUid(const QString& PersonName, DayNumber Birth, DayNumber Day, int32_t Kind) {
    const QByteArray person = (ExportText(PersonName) + u'\n' + IsoDate(Birth)).toUtf8();
    const QByteArray digest =
        QCryptographicHash::hash(person, QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("%1-%2-%3@trivane")
        .arg(IcsDate(Day))
        .arg(CriticalKind(Kind))
        .arg(QString::fromLatin1(digest));
}
