/*
 * Turns a list of critical days into iCalendar bytes. Each day becomes an event whose words are
 * looked up in the list's language, and the events are then written one property at a time. Text
 * values are escaped first, then encoded as UTF-8 and folded last, because the line limit counts
 * the octets that are really written. A cycle without a name throws while the events are being
 * gathered, before any calendar text exists. The time stamp comes from the caller and the clock is
 * not read here, so equal input gives equal bytes.
 */
#include "report/uics.h"

#include "lang/ulang.h"
#include "plot/uerrors.h"
#include "report/ujson.h"

#include <QCryptographicHash>

#include <stdexcept>

namespace {

constexpr qsizetype MaxLineOctets = 75;
// The last date that a four-digit year can write; an end date on the following day would need a
// fifth digit.
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

// UTF-8 continuation bytes have 10 as their top two bits. For C3 A9, one character, the mask gives
// C0 for the first byte and 80 for the second, so only the second counts.
bool IsContinuationByte(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

// Writes the lines of a calendar into one text.
class TCalendarText {
public:
    // Takes one whole property without its line end; folding adds the CR LF.
    void Line(const QString& Text) { FText += FoldedLine(Text.toUtf8()); }
    QByteArray Text() const { return FText; }

private:
    QByteArray FText;
};

// Keeps a reference to the list, so the list must outlive the writer.
class TCalendarWriter {
public:
    TCalendarWriter(const TCriticalList& List, const QDateTime& Stamp)
        : FList(List), FStamp(Stamp) {
        FPhrases.Resource = QStringLiteral("rep_lng");
        FPhrases.Lang = List.Lang;
    }

    QByteArray Write() {
        std::vector<TAllDayEvent> events;
        for (const TCriticalDay& day : FList.Critical) {
            const TCriticalKind kind = day.Kind();
            const QString cycles = CycleNames(day).join(QStringLiteral(", "));
            events.push_back({EventUid(FList.Person.Name, FList.Person.Birth, day.Day, kind),
                              day.Day, Summary(kind, cycles), cycles});
        }
        return AllDayCalendar(QStringLiteral("-//Trivane//Critical days//EN"), FStamp, events);
    }

private:
    // "Ann: double critical day (Physical, Sensitivity)": after a name the kind reads on in
    // lower case, as the middle of a sentence; without one it starts the summary.
    QString Summary(TCriticalKind Kind, const QString& Cycles) {
        QString text = FPhrases.Lookup(CriticalKindKey(Kind));
        // The name check decides the case of the first letter, and the inner check keeps an empty
        // phrase from being indexed.
        if (!FList.Person.Name.isEmpty()) {
            if (!text.isEmpty())
                text[0] = text[0].toLower();
            text = FList.Person.Name + QStringLiteral(": ") + text;
        }
        return text + QStringLiteral(" (") + Cycles + u')';
    }

    QStringList CycleNames(const TCriticalDay& Day) {
        QStringList names;
        for (const int32_t cycle : Day.Cycles) {
            // The index comes with the day and the names with the list, so the two are checked
            // against each other before the lookup.
            if (cycle < 0 || cycle >= FList.CycleNames.size())
                throw EListError(cycle);
            names.append(FPhrases.Lookup(FList.CycleNames.at(cycle)));
        }
        return names;
    }

    const TCriticalList& FList;
    const QDateTime FStamp;
    TLang FPhrases;
};

}  // namespace

QByteArray CriticalDaysCalendar(const TCriticalList& List, const QDateTime& Stamp) {
    return TCalendarWriter(List, Stamp).Write();
}

QString IcsDate(DayNumber Day) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    DecodeDayNumber(Day, year, month, day);
    return QString::asprintf("%04d%02d%02d", year, month, day);
}

// A day neither blocks time nor needs a time of day. The day after 9999-12-31 has no date, so
// the last day is given a length instead of an end.
QByteArray AllDayCalendar(const QString& ProductId, const QDateTime& Stamp,
                          const std::vector<TAllDayEvent>& Events) {
    if (!Stamp.isValid())
        throw std::invalid_argument("The calendar's time stamp is not valid");
    // Converted to UTC once, since the final Z declares UTC; all events share this stamp.
    const QString stamp = Stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    TCalendarText text;
    text.Line(QStringLiteral("BEGIN:VCALENDAR"));
    text.Line(QStringLiteral("VERSION:2.0"));
    text.Line(QStringLiteral("PRODID:") + ProductId);
    text.Line(QStringLiteral("CALSCALE:GREGORIAN"));
    for (const TAllDayEvent& event : Events) {
        text.Line(QStringLiteral("BEGIN:VEVENT"));
        text.Line(QStringLiteral("UID:") + event.Uid);
        text.Line(QStringLiteral("DTSTAMP:") + stamp);
        text.Line(QStringLiteral("DTSTART;VALUE=DATE:") + IcsDate(event.Day));
        // DTEND is exclusive: an event on 2024-03-01 starts 20240301 and ends 20240302.
        if (event.Day < LastDay)
            text.Line(QStringLiteral("DTEND;VALUE=DATE:") + IcsDate(event.Day + 1));
        else
            text.Line(QStringLiteral("DURATION:P1D"));
        text.Line(QStringLiteral("SUMMARY:") + IcsText(event.Summary));
        text.Line(QStringLiteral("DESCRIPTION:") + IcsText(event.Description));
        text.Line(QStringLiteral("TRANSP:TRANSPARENT"));
        text.Line(QStringLiteral("END:VEVENT"));
    }
    text.Line(QStringLiteral("END:VCALENDAR"));
    return text.Text();
}

QString IcsText(const QString& Text) {
    // Runs before the escaping, so that CR LF and a lone CR are already LF and one case below
    // covers all line breaks.
    const QString safe = ExportText(Text);
    QString escaped;
    escaped.reserve(safe.size() + safe.size() / 8);
    for (const QChar c : safe) {
        // A single pass over the characters keeps the added backslashes from being escaped again:
        // "a,b;c" becomes "a\,b\;c".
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
    // 200 ASCII octets become pieces of 75, 74 and 51. The strict comparison leaves a line of
    // exactly 75 unfolded and also keeps the index at cut inside the line.
    while (Line.size() - start > room) {
        qsizetype cut = start + room;
        // Stopping at start + 1 makes each round consume at least one octet, so the loop ends even
        // on bytes that are not valid UTF-8.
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

QString EventUid(const QString& PersonName, DayNumber Birth, DayNumber Day, TCriticalKind Kind) {
    // The name is normalized first, so names that differ only in their style of line break give
    // the same digest. Changing this text or the digest length changes the UIDs of events made
    // earlier.
    const QByteArray person = (ExportText(PersonName) + u'\n' + IsoDate(Birth)).toUtf8();
    const QByteArray digest =
        QCryptographicHash::hash(person, QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("%1-%2-%3@trivane")
        .arg(IcsDate(Day))
        .arg(static_cast<int32_t>(Kind))
        .arg(QString::fromLatin1(digest));
}
