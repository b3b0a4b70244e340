// The command line's critical-day list and compatibility: what they write in each format,
// that they agree with the model, and that bad input changes nothing.

#include "app/cli/ucommandline.h"

#include "bio/ucompat.h"
#include "bio/ucritical.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commandlinetesting.h"

#include <string>
#include <vector>

namespace {

// Every run in these tests that gives no --now takes this moment as the present. The JSON list
// test counts on it for its default start of 2024-03-01, and the language test uses the same day
// as the birth day so that its list opens on day 0. Moving this date breaks both.
TDateTime FixedClock() {
    return EncodeDateTime(2024, 3, 1, 12, 0, 0);
}

// Binds the fixed clock so that a test passes only its arguments. The leading :: picks the shared
// two-argument helper from outside this namespace.
TOutcome RunCaptured(const QStringList& Arguments) {
    return ::RunCaptured(Arguments, FixedClock);
}

// Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function that yields a
// value. If the output is no JSON object, the failure is recorded with the text and an empty
// object comes back, so the caller's lookups give defaults and fail in turn.
QJsonObject JsonOf(const TOutcome& Outcome) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(Outcome.Out));
    EXPECT_TRUE(document.isObject()) << Outcome.Out;
    return document.object();
}

// The same day as the "1990-05-17" typed in the argument lists of the tests that ask the model.
// Change them together, or the model is asked about a different person than the command line.
const DayNumber Birth = EncodeDayNumber(1990, 5, 17);

// The list the command line writes is the model's list for the same person, span and cycles.
TEST(CriticalMode, JsonListsTheModelsDays) {
    // Arguments is what the case adds to the command line; the other three fields are what those
    // arguments must resolve to, and they go straight to the model.
    struct TCase {
        QStringList Arguments;
        DayNumber From;
        int32_t Days;
        std::vector<int32_t> Periods;
    };
    // The first case relies on defaults: the clock's day, 30 days and the three classic cycles.
    // The second mixes names in different letter case with an index, so "physical,5,Spiritual"
    // must become 23, 48 and 53 days. The third starts 16 days before the birth and runs through
    // 1990-06-09, so it covers days before birth as well as the birth day itself.
    const std::vector<TCase> cases = {
        {{}, EncodeDayNumber(2024, 3, 1), 30, {23, 28, 33}},
        {{"--from", "2024-06-10", "--days", "365", "--cycles", "physical,5,Spiritual"},
         EncodeDayNumber(2024, 6, 10), 365, {23, 48, 53}},
        {{"--from", "1990-05-01", "--days", "40"}, EncodeDayNumber(1990, 5, 1), 40, {23, 28, 33}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TOutcome outcome =
            RunCaptured(QStringList{"--critical", "--birth", "1990-05-17", "--format", "json"} + c.Arguments);
        // A failed ASSERT leaves the whole test, so later cases do not run; the trace above tells
        // which case it was.
        ASSERT_EQ(outcome.Status, ExitOk) << outcome.Err;
        const QJsonObject json = JsonOf(outcome);
        EXPECT_EQ(json.value("days").toInt(), c.Days);
        const QJsonArray listed = json.value("critical").toArray();
        const std::vector<TCriticalDay> expected = CriticalDays(Birth, c.Periods, c.From, c.Days);
        // The lengths must match before the loop pairs entries by index. The pairing also checks
        // the order of the list, not just its contents.
        ASSERT_EQ(listed.size(), qsizetype(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            const QJsonObject day = listed.at(qsizetype(i)).toObject();
            int32_t y = 0, m = 0, d = 0;
            // The model counts days as numbers, so each is turned back into year, month and day
            // and padded with zeros to the written form, such as 2024-03-01.
            DecodeDayNumber(expected[i].Day, y, m, d);
            EXPECT_EQ(day.value("date").toString(), QString::asprintf("%04d-%02d-%02d", y, m, d));
            // The kind is written as the enumerator's number, so renumbering the enumeration
            // changes the output that readers of the JSON see.
            EXPECT_EQ(day.value("kind").toInt(), static_cast<int>(expected[i].Kind()));
            // Only the number of cycles is compared here; their names depend on the language and
            // are checked for each language below.
            EXPECT_EQ(day.value("cycles").toArray().size(), qsizetype(expected[i].Cycles.size()));
        }
    }
}

// What a reader of each language finds in the lists, typed here as a reader expects it.
struct TListWords {
    // Passed to --lang, in lower case by the critical-day test and as typed here by the
    // compatibility test.
    const char* Lang;
    // The code expected in the page's lang attribute, which is not the three-letter code that
    // --lang takes.
    const char* Html;
    // Expected twice: at the very start of the text, before a colon, and as the title of the HTML
    // page.
    const char* Title;
    const char* Between;
    const char* Single;
    const char* Triple;
    // Stands alone on the last line when the span holds no critical day.
    const char* None;
    const char* Physical;
    const char* Sensitivity;
    const char* Intellectual;
    const char* Compatibility;
    const char* Overall;
};

// The language tests loop over this table, so a language without a row here goes untested by them.
// The rows follow the order in which the error message for a wrong --lang names the codes.
const TListWords ListWords[] = {
    {"Eng", "en", "Critical days", "Between", "Critical day", "Triple critical day", "None",
     "Physical", "Sensitivity", "Intellectual", "Compatibility", "Overall"},
    {"Deu", "de", "Kritische Tage", "Zwischen", "Kritischer Tag", "Dreifach kritischer Tag", "Keiner",
     "Körperlich", "Sensibilität", "Intellektuell", "Kompatibilität", "Gesamt"},
    {"Spa", "es", "Días críticos", "Entre", "Día crítico", "Día crítico triple", "Ninguno",
     "Físico", "Sensibilidad", "Intelectual", "Compatibilidad", "Total"},
    {"Por", "pt", "Dias críticos", "Entre", "Dia crítico", "Dia crítico triplo", "Nenhum",
     "Físico", "Sensibilidade", "Intelectual", "Compatibilidade", "Total"},
    {"Fra", "fr", "Jours critiques", "Entre", "Jour critique", "Jour critique triple", "Aucun",
     "Physique", "Sensibilité", "Intellectuel", "Compatibilité", "Global"},
    {"Ita", "it", "Giorni critici", "Tra", "Giorno critico", "Giorno critico triplo", "Nessuno",
     "Fisico", "Sensibilità", "Intellettuale", "Compatibilità", "Totale"},
    {"Nld", "nl", "Kritieke dagen", "Tussen", "Kritieke dag", "Drievoudig kritieke dag", "Geen",
     "Fysiek", "Gevoeligheid", "Intellectueel", "Compatibiliteit", "Totaal"},
};

// The table holds UTF-8 bytes, and words such as "Días" would be garbled if they were read as
// Latin-1.
QString Utf8(const char* Text) {
    return QString::fromUtf8(Text);
}

// The span of 12 days is the shortest that works. All three cycles start at zero on day 0, which
// gives the triple day; the 23-day cycle next crosses zero after 11.5 days, on day 11, the last
// one listed. The 28-day and 33-day cycles cross at 14 and 16.5, outside the span, so the single
// day is Physical alone.
TEST(CriticalMode, TextHtmlAndJsonInEveryLanguage) {
    // Born on the first day: a triple critical day, then single ones.
    const QStringList base{"--critical", "--name", "Ana <&> Bo", "--birth", "2024-03-01",
                           "--days", "12"};
    for (const TListWords& words : ListWords) {
        SCOPED_TRACE(words.Lang);
        // The code in any letter case.
        const QStringList lang{"--lang", QString::fromLatin1(words.Lang).toLower()};
        // The cycles are expected in the order of their periods, 23, 28 and 33 days, joined by a
        // comma and a space.
        const QString triple = Utf8(words.Triple) + ": " + Utf8(words.Physical) + ", " +
                               Utf8(words.Sensitivity) + ", " + Utf8(words.Intellectual);
        const TOutcome text = RunCaptured(base + lang);
        ASSERT_EQ(text.Status, ExitOk) << text.Err;
        const QString out = QString::fromStdString(text.Out);
        EXPECT_TRUE(out.startsWith(Utf8(words.Title) + ": ")) << text.Out;
        EXPECT_TRUE(out.contains("\n" + Utf8(words.Between) + " ")) << text.Out;
        EXPECT_TRUE(out.contains(triple + "\n")) << text.Out;
        // The line feed right after the name matters: on the triple day a comma follows Physical,
        // so only a day with that one cycle matches.
        EXPECT_TRUE(out.contains(Utf8(words.Single) + ": " + Utf8(words.Physical) + "\n")) << text.Out;

        // The format is given in capitals here and in small letters below, so both spellings must
        // be accepted.
        const TOutcome html = RunCaptured(base + lang + QStringList{"--format", "HTML"});
        ASSERT_EQ(html.Status, ExitOk) << html.Err;
        EXPECT_NE(html.Out.find("<html lang=\"" + std::string(words.Html) + "\">"), std::string::npos);
        EXPECT_NE(html.Out.find("<title>" + Utf8(words.Title).toStdString() + "</title>"),
                  std::string::npos) << html.Out;
        // The name holds the three characters that HTML reserves. This line wants the escaped
        // form, and the next makes sure the raw form appears nowhere else in the page, for example
        // in a heading.
        EXPECT_NE(html.Out.find("Ana &lt;&amp;&gt; Bo"), std::string::npos) << html.Out;
        EXPECT_EQ(html.Out.find("<&>"), std::string::npos) << "the name is not escaped";
        EXPECT_NE(html.Out.find(triple.toStdString()), std::string::npos) << html.Out;

        const TOutcome json = RunCaptured(base + lang + QStringList{"--format", "json"});
        ASSERT_EQ(json.Status, ExitOk) << json.Err;
        const QJsonArray days = JsonOf(json).value("critical").toArray();
        ASSERT_FALSE(days.isEmpty()) << json.Out;
        // The first entry is the birth day, so all three translated names must be there, in order.
        EXPECT_EQ(days.at(0).toObject().value("cycles").toArray(),
                  QJsonArray({Utf8(words.Physical), Utf8(words.Sensitivity), Utf8(words.Intellectual)}));

        // A day on which nothing is critical says so.
        const TOutcome none = RunCaptured(QStringList{"--critical", "--birth", "2024-03-01", "--from",
                                                      "2024-03-03", "--days", "1"} + lang);
        ASSERT_EQ(none.Status, ExitOk) << none.Err;
        // 2024-03-03 is day 2, while the first zeros after birth come at 11.5, 14 and 16.5 days.
        // Matching the end of the output shows that nothing follows the word.
        EXPECT_TRUE(QString::fromStdString(none.Out).endsWith("\n" + Utf8(words.None) + "\n")) << none.Out;
    }
}

// The list may end on the last day of the calendar.
TEST(CriticalMode, ListMayEndOnTheCalendarsLastDay) {
    // Twelve days from 20 December include the 31st, so this is the longest list that fits. The
    // bad-input test asks for 13 from the same day and expects a refusal. Birth and start
    // coincide, which guarantees an event on the first day.
    const TOutcome last = RunCaptured({"--critical", "--birth", "9999-12-20", "--from",
                                       "9999-12-20", "--days", "12", "--format", "ics"});
    ASSERT_EQ(last.Status, ExitOk) << last.Err;
    EXPECT_NE(last.Out.find("DTSTART;VALUE=DATE:99991220"), std::string::npos) << last.Out;
}

// A calendar written twice for the same person has the same events; only the time stamp
// follows the moment it is made.
TEST(CriticalMode, CalendarFilesAreWholeAndRepeatable) {
    // The target already holds other text, so the run must replace it completely; leftovers would
    // show at the start or the end of the calendar.
    QTemporaryDir dir;
    const QString path = dir.filePath("critical.ics");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // No --from is given, so the list starts on the day of --now. Both runs below use 2024-03-01
    // and differ only in the time of day, which keeps their events equal.
    const QStringList arguments{"--critical", "--name", "Ana", "--birth", "1990-05-17",
                                "--format", "ics", "--days", "60", "--output", path};
    ASSERT_EQ(RunCaptured(arguments + QStringList{"--now", "2024-03-01T08:00"}).Status, ExitOk);
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Read into memory now, because the second run writes to the same path.
    const QByteArray one = first.readAll();
    first.close();
    EXPECT_TRUE(one.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(one.endsWith("END:VCALENDAR\r\n"));
    // Makes sure there are events at all; with none, the count of stamps below would match as zero
    // against zero.
    EXPECT_GT(one.count("BEGIN:VEVENT"), 3);

    ASSERT_EQ(RunCaptured(arguments + QStringList{"--now", "2024-03-01T09:30:15"}).Status, ExitOk);
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray two = second.readAll();
    // --now is read as local time but the calendar writes UTC, so the expected stamp goes through
    // the same conversion. In a zone one hour ahead of UTC, 08:00:00 becomes
    // DTSTAMP:20240301T070000Z. This keeps the test independent of the machine's time zone.
    const auto stamp = [](int Hour, int Minute, int Second) {
        const QDateTime local(QDate(2024, 3, 1), QTime(Hour, Minute, Second), Qt::LocalTime);
        return "DTSTAMP:" + local.toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toUtf8();
    };
    // One stamp for each event, all with the same moment.
    EXPECT_EQ(one.count(stamp(8, 0, 0)), one.count("BEGIN:VEVENT"));
    // Works on a copy, since the untouched first calendar is still compared with the second. Once
    // its stamps are swapped for the later ones, the two must match byte for byte.
    QByteArray restamped = one;
    restamped.replace(stamp(8, 0, 0), stamp(9, 30, 15));
    EXPECT_NE(one, two);
    EXPECT_EQ(restamped, two) << "only the time stamps differ";
}

TEST(CompatMode, TextAndJsonAgreeWithTheModel) {
    const DayNumber second = EncodeDayNumber(1988, 12, 1);
    const TOutcome json = RunCaptured({"--compat", "--birth", "1990-05-17", "--second", "1988-12-01",
                               "--second-name", "Bo", "--format", "json", "--cycles", "0,1,2,3"});
    ASSERT_EQ(json.Status, ExitOk) << json.Err;
    const QJsonObject object = JsonOf(json);
    // No --name is given, so the first person has the default name.
    EXPECT_EQ(object.value("first").toObject().value("name").toString(), "Orvel");
    EXPECT_EQ(object.value("second").toObject().value("name").toString(), "Bo");
    EXPECT_EQ(object.value("second").toObject().value("birth").toString(), "1988-12-01");
    const QJsonArray cycles = object.value("cycles").toArray();
    // The periods that --cycles 0,1,2,3 stands for, in that order; the loop relies on the output
    // keeping it.
    const std::vector<int32_t> periods{23, 28, 33, 38};
    ASSERT_EQ(cycles.size(), 4);
    for (size_t i = 0; i < periods.size(); ++i) {
        const QJsonObject cycle = cycles.at(qsizetype(i)).toObject();
        EXPECT_EQ(cycle.value("period").toInt(), periods[i]);
        // The output holds rounded percentages, so the model's value is rounded by the same
        // function before the two are compared.
        EXPECT_DOUBLE_EQ(cycle.value("percent").toDouble(),
                         RoundedPercent(Compatibility(Birth, second, periods[i])));
    }
    // The expected overall is computed by the model from both birth days and all four periods and
    // rounded once, not put together from the rounded percentages above.
    EXPECT_DOUBLE_EQ(object.value("overall").toDouble(),
                     RoundedPercent(*OverallCompatibility(Birth, second, periods)));

}

TEST(CompatMode, TextAndJsonInEveryLanguage) {
    // Two people born on the same day are in step in every cycle, so each percentage is 100
    // whatever the period, and the expected text needs no calculation.
    const QStringList same{"--compat", "--birth", "1990-05-17", "--second", "1990-05-17"};
    for (const TListWords& words : ListWords) {
        SCOPED_TRACE(words.Lang);
        const QStringList lang{"--lang", QString::fromLatin1(words.Lang)};
        const TOutcome outcome = RunCaptured(same + lang);
        ASSERT_EQ(outcome.Status, ExitOk) << outcome.Err;
        const QString text = QString::fromStdString(outcome.Out);
        EXPECT_TRUE(text.startsWith(Utf8(words.Compatibility) + ": ")) << outcome.Out;
        EXPECT_TRUE(text.contains(Utf8(words.Physical) + " (23)")) << outcome.Out;
        EXPECT_TRUE(text.contains(Utf8(words.Intellectual) + " (33)")) << outcome.Out;
        // The language's own decimal sign as it is written in the user's region, the United
        // States here: "100.00 %" in English and in the Spanish of the United States,
        // "100,00 %" in German.
        const std::string_view code = words.Lang;
        // The view is what makes == compare characters; on two plain char pointers it would
        // compare addresses.
        const QString hundred = code == "Eng" || code == "Spa" ? "100.00 %" : "100,00 %";
        // Three default cycles plus the overall line make four.
        EXPECT_EQ(text.count(hundred), 4) << outcome.Out;
        EXPECT_TRUE(text.contains("\n" + Utf8(words.Overall) + " ")) << outcome.Out;

        const TOutcome json = RunCaptured(same + lang + QStringList{"--format", "json"});
        ASSERT_EQ(json.Status, ExitOk) << json.Err;
        const QJsonArray cycles = JsonOf(json).value("cycles").toArray();
        ASSERT_EQ(cycles.size(), 3) << json.Out;
        // Index 1 is the 28-day cycle, as the default cycles come in the order 23, 28, 33.
        EXPECT_EQ(cycles.at(1).toObject().value("name").toString(), Utf8(words.Sensitivity));
    }
}

// Each case is run with an output file that already has content, so a run that opened or replaced
// the file before checking its arguments would be noticed.
TEST(CriticalAndCompatModes, BadInputChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    // Each message is the complete text after the program's prefix. The day counts 0 and 3661 sit
    // just outside the range at either end, and the allowed formats differ by mode: ics is valid
    // for --critical but not for --compat or --report.
    const std::vector<std::pair<QStringList, std::string>> cases = {
        {{"--critical", "--days", "0"}, "'0' is not a number of days in 1..3660"},
        {{"--critical", "--days", "3661"}, "'3661' is not a number of days in 1..3660"},
        {{"--critical", "--days", "ten"}, "'ten' is not a number of days in 1..3660"},
        {{"--critical", "--format", "pdf"}, "format 'pdf' is not one of text, html, json, ics"},
        {{"--compat", "--second", "2000-01-01", "--format", "ics"},
         "format 'ics' is not one of text, json"},
        {{"--critical", "--lang", "Tlh"}, "language 'Tlh' is not one of Eng, Deu, Spa, Por, Fra, Ita, Nld"},
        {{"--critical", "--from", "2024-02-30"}, "the date '2024-02-30' does not exist"},
        {{"--critical", "--from", "9999-12-20", "--days", "13"},
         "the 13 days from 9999-12-20 run past 9999-12-31"},
        {{"--critical", "--cycles", ""}, "option --cycles names no cycle"},
        {{"--critical", "--second", "2000-01-01"}, "option --second does not go with --critical"},
        {{"--critical", "--period", "30"}, "option --period does not go with --critical"},
        {{"--compat"}, "option --compat needs --second"},
        {{"--compat", "--second", "2000-01-01", "--days", "5"},
         "option --days does not go with --compat"},
        {{"--report", "--from", "2024-01-01"}, "option --from does not go with --report"},
        {{"--report", "--lang", "Tlh"}, "language 'Tlh' is not one of Eng, Deu, Spa, Por, Fra, Ita, Nld"},
        {{"--report", "--format", "ics"}, "format 'ics' is not one of html, json, pdf"},
        {{"--report", "--days", "5"}, "option --days does not go with --report"},
        {{"--critical", "--compat"}, "give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person"},
        {{"--critical", "--output", ""}, "option --output needs a file name"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Cases that test --output itself keep their own value; a second one would bring a
        // different error.
        const QStringList withOutput =
            arguments.contains("--output") ? arguments : arguments + QStringList{"--output", path};
        const TOutcome outcome = RunCaptured(withOutput);
        EXPECT_EQ(outcome.Status, ExitUsage);
        // Compared as a whole, so a second line or any extra words on standard error fail the
        // test.
        EXPECT_EQ(outcome.Err, "trivane: " + message + "\n");
        EXPECT_TRUE(outcome.Out.empty());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "kept");
        // The same QFile object is opened again for the next case, and opening one that is still
        // open fails.
        file.close();
    }
}

// A zero that falls exactly on a day's start makes that day critical, not the day before:
// Ann's days at such zeros over a few weeks, in JSON and in the calendar.
TEST(CriticalMode, ZerosOnADaysStartAreListedOnThatDay) {
    // The 45 days run through 2027-01-14 and so include all the zeros below, and the indices 0 to
    // 6 select seven cycles.
    const QStringList base{"--critical", "--name", "Ann", "--birth", "1990-05-17", "--from",
                           "2026-12-01", "--days", "45", "--cycles", "0,1,2,3,4,5,6"};
    const TOutcome json = RunCaptured(base + QStringList{"--format", "json"});
    ASSERT_EQ(json.Status, ExitOk) << json.Err;
    // Groups cycle names by date. A date that was not listed later reads as an empty list, so the
    // check on the day before passes whether that day is missing or just lacks the cycle.
    QMap<QString, QStringList> listed;
    for (const QJsonValue day : JsonOf(json).value("critical").toArray()) {
        for (const QJsonValue cycle : day.toObject().value("cycles").toArray())
            listed[day.toObject().value("date").toString()].append(cycle.toString());
    }
    // Whole days since birth that are exact multiples of a period or half period. 2026-12-19 is
    // day 13365, which is 405 times 33, and 2026-12-17 is day 13363, which is 581 times 23.
    // 2026-12-11 is day 13357, or 351.5 times 38, a zero in mid-cycle. In floating point the sine
    // is not exactly zero at such points, so a small error could move the crossing to the previous
    // day.
    const std::vector<std::pair<const char*, const char*>> zeros = {
        {"2026-12-19", "Intellectual"}, {"2026-12-27", "Aesthetic"}, {"2026-12-17", "Physical"},
        {"2027-01-09", "Physical"},     {"2026-12-10", "Spiritual"}, {"2026-12-11", "Intuitional"},
    };
    for (const auto& [date, cycle] : zeros) {
        const QDate day = QDate::fromString(date, Qt::ISODate);
        EXPECT_TRUE(listed.value(date).contains(cycle)) << date << " " << cycle;
        EXPECT_FALSE(listed.value(day.addDays(-1).toString(Qt::ISODate)).contains(cycle))
            << "the day before " << date << " " << cycle;
    }

    const TOutcome ics = RunCaptured(base + QStringList{"--format", "ics", "--now", "2026-12-01"});
    ASSERT_EQ(ics.Status, ExitOk) << ics.Err;
    EXPECT_NE(ics.Out.find("DTSTART;VALUE=DATE:20261219\r\n"), std::string::npos) << ics.Out;
    // Stronger than the JSON check: none of the seven cycles crosses zero on 18 December, so there
    // must be no event for that day at all.
    EXPECT_EQ(ics.Out.find("DTSTART;VALUE=DATE:20261218\r\n"), std::string::npos) << ics.Out;
}

}  // namespace
