/*
 * Tests of the iCalendar text made for a list of critical days, from the smallest step outward:
 * folding a line, escaping a value, naming an event, then the whole calendar and the time stamp
 * taken from a local clock time. The calendar tests start from a fresh copy of one single-day
 * list, change the part they are about, and compare octets or look for complete lines in the
 * result. Fixed birth and stamp values keep the output the same on every run. Folded text is
 * either compared as it stands or unfolded first, so that a fold cannot hide a match.
 */
#include "report/uics.h"

#include "report/ucriticaltext.h"

#include <gtest/gtest.h>

#include "localzone.h"
#include "plot/plottesting.h"
#include "qtprinters.h"

#include <QStringDecoder>
#include <QTimeZone>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const DayNumber Birth = EncodeDayNumber(1990, 5, 17);
// The parts of date and time all differ, so a swapped pair would show in the expected
// 20240102T030405Z.
const QDateTime Stamp(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);

// The physical lines of folded text, without their CR LF; fails the test on a line that
// does not end in CR LF.
std::vector<QByteArray> PhysicalLines(const QByteArray& Text) {
    // Cuts at CR LF pairs, so a lone CR or LF stays inside its line. Empty text gives no lines. An
    // unterminated rest is reported and left out of the result, and the lines found before it are
    // still returned.
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < Text.size()) {
        const qsizetype end = Text.indexOf("\r\n", start);
        if (end < 0) {
            ADD_FAILURE() << "text after the last CR LF: " << Text.mid(start).toStdString();
            break;
        }
        lines.push_back(Text.mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

// True when the octets are complete UTF-8 by themselves. The Stateless flag matters: without it a
// character cut off at the end would be kept as the start of the next call's input instead of
// counting as an error.
bool IsValidUtf8(const QByteArray& Bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when the result is turned into a string, so this otherwise unread
    // variable must stay: without it hasError would be asked before anything was decoded.
    const QString text = decoder.decode(Bytes);
    return !decoder.hasError();
}

// Takes its argument by value because replace edits in place. One blank goes with each line break,
// so a blank that belongs to the content survives, and so does the final CR LF, which has no blank
// after it.
QByteArray Unfolded(QByteArray Text) {
    return Text.replace("\r\n ", "");
}

// Checks folding by its rules instead of by fixed output: line length, whole characters, the
// leading blank, and a round trip back to the input.
TEST(FoldedLineTest, LinesOfAtMost75OctetsThatSplitNoCharacter) {
    const std::vector<std::pair<const char*, QString>> pieces = {
        {"ASCII", QStringLiteral("x")},
        {"two octets", QStringLiteral("é")},
        {"three octets", QStringLiteral("€")},
        {"four octets", QStringLiteral("🎉")},
        {"mixed", QStringLiteral("aé€🎉Ж李")},
    };
    for (const auto& [name, piece] : pieces) {
        // Every offset of the characters against the fold points, over several folds.
        for (int lead = 0; lead < 4; ++lead) {
            SCOPED_TRACE(std::string(name) + ", lead " + std::to_string(lead));
            // The piece sizes 1, 2, 3, 4 and 15 octets all divide 300, so the line has 300 to 303
            // octets. Four physical lines hold at most 75 + 3 * 74 = 297, so at least three folds
            // are certain. The lead shifts the characters: with four-octet ones, lead 0 leaves a
            // first line of 72 octets and lead 3 fills all 75.
            const QByteArray line =
                QByteArray(lead, 'L') + piece.repeated(300 / piece.toUtf8().size()).toUtf8();
            const QByteArray folded = FoldedLine(line);
            const std::vector<QByteArray> lines = PhysicalLines(folded);
            ASSERT_GT(lines.size(), 3u);
            for (size_t i = 0; i < lines.size(); ++i) {
                // The size includes the blank that opens a continuation line.
                EXPECT_LE(lines[i].size(), 75) << "line " << i;
                EXPECT_TRUE(IsValidUtf8(lines[i])) << "line " << i << " splits a character";
                if (i > 0) {
                    EXPECT_TRUE(lines[i].startsWith(' ')) << "line " << i;
                }
                // A fold moves back at most three octets from the full line.
                if (i + 1 < lines.size()) {
                    // The last line is exempt, since it holds whatever is left over.
                    EXPECT_GE(lines[i].size(), 72) << "line " << i;
                }
            }
            // Unfolding must give back the input and its line end, which shows that no octet was
            // lost, added or moved.
            EXPECT_EQ(Unfolded(folded), line + "\r\n");
        }
    }
}

TEST(FoldedLineTest, FoldsOnlyPastSeventyFiveOctets) {
    // An empty line still gets its line end.
    EXPECT_EQ(FoldedLine(""), "\r\n");
    EXPECT_EQ(FoldedLine("VERSION:2.0"), "VERSION:2.0\r\n");
    const QByteArray full(75, 'a');
    EXPECT_EQ(FoldedLine(full), full + "\r\n");
    EXPECT_EQ(FoldedLine(full + "b"), full + "\r\n b\r\n");
    // A continuation holds 74 octets after its blank.
    const QByteArray twoFolds = full + QByteArray(74, 'b') + "c";
    EXPECT_EQ(FoldedLine(twoFolds), full + "\r\n " + QByteArray(74, 'b') + "\r\n c\r\n");
    // "é" takes octets 74 and 75, so it moves whole to the next line.
    const QByteArray twoOctets = QByteArray(74, 'a') + QStringLiteral("éz").toUtf8();
    EXPECT_EQ(FoldedLine(twoOctets),
              QByteArray(74, 'a') + "\r\n " + QStringLiteral("éz").toUtf8() + "\r\n");
}

TEST(IcsTextTest, EscapesWhatTheFormatReservesAndKeepsLetters) {
    // Pairs of input and expected output. CR LF becomes one escaped break, not two, and a lone CR
    // counts as a break too. A backslash is doubled, so a typed backslash and n cannot be read
    // back as a break. The bell and the unpaired surrogate become U+FFFD, while the tab, colons
    // and quotes stay.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a,b;c\\d"), QStringLiteral("a\\,b\\;c\\\\d")},
        {QStringLiteral("one\ntwo"), QStringLiteral("one\\ntwo")},
        {QStringLiteral("one\r\ntwo\rthree"), QStringLiteral("one\\ntwo\\nthree")},
        {QStringLiteral("\\n is not a break"), QStringLiteral("\\\\n is not a break")},
        {QStringLiteral("Zoë Ωμέγα Борис 李小龙 🎉"), QStringLiteral("Zoë Ωμέγα Борис 李小龙 🎉")},
        {QStringLiteral("bell\a, tab\t"), QStringLiteral("bell\uFFFD\\, tab\t")},
        {QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("\uFFFDx")},
        {QStringLiteral(":\"quotes\": stay"), QStringLiteral(":\"quotes\": stay")},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(IcsText(text), escaped) << text.toStdString();
}

TEST(EventUidTest, StableForThePersonDayAndKindAndDistinctOtherwise) {
    const DayNumber day = EncodeDayNumber(2024, 3, 9);
    const QString name = QStringLiteral("Ana, \"Ann\"");
    const QString uid = EventUid(name, Birth, day, TCriticalKind::Double);
    EXPECT_EQ(EventUid(name, Birth, day, TCriticalKind::Double), uid);
    // The readable start is the event's date and the number of its kind, 2 for a double day.
    EXPECT_TRUE(uid.startsWith(QStringLiteral("20240309-2-"))) << uid.toStdString();
    EXPECT_TRUE(uid.endsWith(QStringLiteral("@trivane"))) << uid.toStdString();
    // One input changes at a time. Name and birth do not appear in the readable start, so a
    // difference in them has to come from the part after it.
    const std::vector<QString> others = {
        EventUid(QStringLiteral("Ana"), Birth, day, TCriticalKind::Double),
        EventUid(name, Birth + 1, day, TCriticalKind::Double),
        EventUid(name, Birth, day + 1, TCriticalKind::Double),
        EventUid(name, Birth, day, TCriticalKind::Triple),
    };
    for (const QString& other : others)
        EXPECT_NE(other, uid);
    // The UID is a value of its own line: nothing in it needs escaping.
    EXPECT_EQ(IcsText(uid), uid);
    // Calendar programs that imported the file before update their events by this UID.
    EXPECT_EQ(EventUid(QStringLiteral("Ann"), Birth, day, TCriticalKind::Double),
              QStringLiteral("20240309-2-86d8f4ac34a264d8ec47@trivane"));
}

// The base list for the calendar tests. The day is a leap day, so its event must end on 1 March.
// The numbers 0 and 2 are indices into CycleNames, and two of them make a double day. Lang is left
// unset, for which the tests expect English words.
TCriticalList OneDayList() {
    TCriticalList list;
    list.Person = {QStringLiteral("Ana; Bo"), Birth};
    list.CycleNames = {QStringLiteral("Physical"), QStringLiteral("Sensitivity"),
                       QStringLiteral("Intellectual")};
    list.Critical = {{EncodeDayNumber(2024, 2, 29), {0, 2}}};
    return list;
}

TEST(CriticalDaysCalendarTest, WritesOneAllDayEventPerDay) {
    const QString uid = EventUid(QStringLiteral("Ana; Bo"), Birth, EncodeDayNumber(2024, 2, 29),
                                 TCriticalKind::Double);
    // The end date is the first day after the event, as iCalendar counts it, hence 20240301 for an
    // event on 29 February. All these lines are shorter than 75 octets, so the text can be
    // compared without unfolding.
    const QByteArray expected = "BEGIN:VCALENDAR\r\n"
                                "VERSION:2.0\r\n"
                                "PRODID:-//Trivane//Critical days//EN\r\n"
                                "CALSCALE:GREGORIAN\r\n"
                                "BEGIN:VEVENT\r\n"
                                "UID:" + uid.toUtf8() + "\r\n"
                                "DTSTAMP:20240102T030405Z\r\n"
                                "DTSTART;VALUE=DATE:20240229\r\n"
                                "DTEND;VALUE=DATE:20240301\r\n"
                                "SUMMARY:Ana\\; Bo: double critical day (Physical\\, Intellectual)\r\n"
                                "DESCRIPTION:Physical\\, Intellectual\r\n"
                                "TRANSP:TRANSPARENT\r\n"
                                "END:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    EXPECT_EQ(CriticalDaysCalendar(OneDayList(), Stamp), expected);

    // A list without days still gives a complete calendar with its header and end, not empty
    // output.
    TCriticalList none = OneDayList();
    none.Critical.clear();
    EXPECT_EQ(CriticalDaysCalendar(none, Stamp),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
              "PRODID:-//Trivane//Critical days//EN\r\n"
              "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");
}

TEST(CriticalDaysCalendarTest, WordsInTheChosenLanguage) {
    struct TCase {
        const char* Lang;
        QString Summary, Description;
    };
    // The list holds the English cycle names throughout, so the translated ones must come from the
    // writer. The person's name stays as it is.
    const std::vector<TCase> cases = {
        {"Eng", QStringLiteral("Ana\\; Bo: double critical day (Physical\\, Intellectual)"),
         QStringLiteral("Physical\\, Intellectual")},
        {"Deu", QStringLiteral("Ana\\; Bo: doppelt kritischer Tag (Körperlich\\, Intellektuell)"),
         QStringLiteral("Körperlich\\, Intellektuell")},
        {"Spa", QStringLiteral("Ana\\; Bo: día crítico doble (Físico\\, Intelectual)"),
         QStringLiteral("Físico\\, Intelectual")},
        {"Por", QStringLiteral("Ana\\; Bo: dia crítico duplo (Físico\\, Intelectual)"),
         QStringLiteral("Físico\\, Intelectual")},
        {"Fra", QStringLiteral("Ana\\; Bo: jour critique double (Physique\\, Intellectuel)"),
         QStringLiteral("Physique\\, Intellectuel")},
        {"Ita", QStringLiteral("Ana\\; Bo: giorno critico doppio (Fisico\\, Intellettuale)"),
         QStringLiteral("Fisico\\, Intellettuale")},
        {"Nld", QStringLiteral("Ana\\; Bo: dubbel kritieke dag (Fysiek\\, Intellectueel)"),
         QStringLiteral("Fysiek\\, Intellectueel")},
    };
    for (const TCase& c : cases) {
        TCriticalList calendar = OneDayList();
        calendar.Lang = QString::fromLatin1(c.Lang);
        const QString text = QString::fromUtf8(Unfolded(CriticalDaysCalendar(calendar, Stamp)));
        // The line breaks at both ends make this match the complete line, not a part of a longer
        // one.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nSUMMARY:") + c.Summary + QStringLiteral("\r\n")))
            << c.Lang << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nDESCRIPTION:") + c.Description +
                                  QStringLiteral("\r\n")))
            << c.Lang << "\n" << text.toStdString();
    }
}

TEST(CriticalDaysCalendarTest, KindsNamelessPeopleAndUnknownCycleNames) {
    TCriticalList calendar = OneDayList();
    calendar.Person.Name.clear();
    calendar.CycleNames.append(QStringLiteral("Lunar, my own"));
    // The kind follows from how many cycles are listed: one gives a plain critical day, and four
    // still count as triple.
    calendar.Critical = {{Birth + 3, {1}}, {Birth + 5, {0, 1, 2, 3}}};
    // Unfolding is needed here: the triple summary takes 84 octets and is folded.
    const QString text = QString::fromUtf8(Unfolded(CriticalDaysCalendar(calendar, Stamp)));
    // Without a name the kind starts the summary.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSUMMARY:Critical day (Sensitivity)\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nSUMMARY:Triple critical day (Physical\\, "
                                             "Sensitivity\\, Intellectual\\, Lunar\\, my own)\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "\r\nDESCRIPTION:Physical\\, Sensitivity\\, Intellectual\\, Lunar\\, my own\r\n")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("BEGIN:VEVENT")), 2);
}

// The day after 9999-12-31 has no date, so that last day says how long it lasts instead.
TEST(CriticalDaysCalendarTest, TheLastDayOfTheCalendarLastsOneDay) {
    TCriticalList calendar = OneDayList();
    const DayNumber last = EncodeDayNumber(9999, 12, 31);
    // The day before the last is the contrast: it can still name 9999-12-31 as its end, so exactly
    // one DTEND is expected.
    calendar.Critical = {{last - 1, {0}}, {last, {1}}};
    const QByteArray text = CriticalDaysCalendar(calendar, Stamp);
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:99991230\r\nDTEND;VALUE=DATE:99991231\r\n"));
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"));
    EXPECT_EQ(text.count("DTEND"), 1);
}

TEST(CriticalDaysCalendarTest, StampsAreWrittenInUtc) {
    TCriticalList calendar = OneDayList();
    // 01:30 at five hours ahead of UTC is 20:30 on the day before, so the conversion has to change
    // the day, month and year as well.
    const QDateTime stamp(QDate(2024, 1, 1), QTime(1, 30), QTimeZone(5 * 3600));
    EXPECT_TRUE(CriticalDaysCalendar(calendar, stamp).contains("\r\nDTSTAMP:20231231T203000Z\r\n"));
}

TEST(CriticalDaysCalendarTest, RefusesMissingNamesAndStamps) {
    TCriticalList calendar = OneDayList();
    // Three names allow the indices 0 to 2, so index 3 is refused with an exception instead of
    // being left out of the text.
    calendar.Critical = {{Birth, {0, 3}}};
    ExpectThrowsWith<EListError>([&] { CriticalDaysCalendar(calendar, Stamp); },
                                 "List index out of bounds (3)");
    // Starts again from a valid list, so that the stamp is the one thing left to refuse.
    calendar = OneDayList();
    ExpectThrowsWith<std::invalid_argument>([&] { CriticalDaysCalendar(calendar, QDateTime()); },
                                            "The calendar's time stamp is not valid");
}

// A local time that a clock change skips still makes a calendar: it is read with the offset
// in force before the change, as the C library's mktime and Python's zoneinfo (fold 0) read
// it, so it lands as far after the change as it lay into the gap. Times on either side of
// the gap keep their own offsets.
TEST(LocalDateTimeTest, TimesThatAClockChangeSkipsStampAsBeforeTheChange) {
    struct TZoneCase {
        const char* Zone;
        int Year, Month, Day, Hour, Minute;
        const char* Stamp;
    };
    // In São Paulo 00:59 is skipped and read at UTC-3, giving 03:59Z, while 01:00 exists and is
    // read at UTC-2, giving 03:00Z. Stamps therefore need not rise with the local time across a
    // gap. Apia's skipped 30 December is read at UTC-10, so its midnight gives the same stamp as
    // midnight on the 31st at UTC+14.
    const std::vector<TZoneCase> cases = {
        {"America/Sao_Paulo", 2018, 11, 4, 0, 0, "20181104T030000Z"},   // midnight skipped
        {"America/Sao_Paulo", 2018, 11, 4, 0, 59, "20181104T035900Z"},
        {"America/Sao_Paulo", 2018, 11, 4, 1, 0, "20181104T030000Z"},   // the first hour after
        {"America/Sao_Paulo", 2018, 11, 3, 23, 59, "20181104T025900Z"},
        {"Europe/Berlin", 2024, 3, 31, 2, 30, "20240331T013000Z"},
        {"Europe/Berlin", 2024, 3, 31, 1, 59, "20240331T005900Z"},
        {"Europe/Berlin", 2024, 3, 31, 3, 0, "20240331T010000Z"},
        {"Europe/Berlin", 2024, 7, 1, 12, 0, "20240701T100000Z"},
        {"Pacific/Apia", 2011, 12, 30, 0, 0, "20111230T100000Z"},       // a whole day skipped
        {"Pacific/Apia", 2011, 12, 30, 13, 45, "20111230T234500Z"},
        {"Pacific/Apia", 2011, 12, 31, 0, 0, "20111230T100000Z"},
        {"Australia/Lord_Howe", 2024, 10, 6, 2, 15, "20241005T154500Z"},  // half an hour
        {"Australia/Lord_Howe", 2024, 10, 6, 2, 30, "20241005T153000Z"},
    };
    for (const TZoneCase& c : cases) {
        // LocalDateTime is given no zone, so this object has to exist before the call and last
        // until the end of the pass.
        const TLocalZone zone(c.Zone);
        SCOPED_TRACE(QStringLiteral("%1 %2-%3-%4 %5:%6")
                         .arg(QString::fromLatin1(c.Zone))
                         .arg(c.Year)
                         .arg(c.Month)
                         .arg(c.Day)
                         .arg(c.Hour)
                         .arg(c.Minute)
                         .toStdString());
        const QDateTime stamp =
            LocalDateTime(EncodeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, 0));
        // Stops the test here, because the calendar refuses an invalid stamp by throwing.
        ASSERT_TRUE(stamp.isValid());
        EXPECT_EQ(stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")),
                  QString::fromLatin1(c.Stamp));
        // The same instant is checked again through the calendar, which does its own conversion to
        // UTC.
        TCriticalList calendar = OneDayList();
        EXPECT_TRUE(CriticalDaysCalendar(calendar, stamp)
                        .contains(QByteArray("\r\nDTSTAMP:") + c.Stamp + "\r\n"));
    }
}

}  // namespace
