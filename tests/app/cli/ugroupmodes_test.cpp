// The command line's best days of a group: who the members are, that the order they are given
// in changes nothing, what each format writes, and bad input.

#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"

#include "bio/ubestdays.h"
#include "bio/ucritical.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commandlinetesting.h"
#include "confighometesting.h"
#include "qtprinters.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Passed to RunCaptured as the clock, so "today" is 20 December 2026 in each run made through Run.
// Without --from the span starts on that day, and the dates expected below rest on it.
TDateTime FixedClock() {
    return EncodeDateTime(2026, 12, 20, 9, 0, 0);
}

// Twenty people, as --name/--birth pairs.
std::vector<std::pair<QString, QString>> Twenty() {
    // Names are padded to two digits so that sorting by name gives back the index order: P02 comes
    // before P10. The births step four years from 1940 to 2016, and the day is at most 28, so it
    // exists in whichever month i % 12 picks. For i = 3 that is 1952-04-22.
    std::vector<std::pair<QString, QString>> people;
    for (int i = 0; i < 20; ++i) {
        people.emplace_back(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("%1-%2-%3").arg(1940 + 4 * i).arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                .arg(1 + (7 * i) % 28, 2, 10, QLatin1Char('0')));
    }
    return people;
}

// Writes each name directly before its own birth date. Repeated people are kept, which the test of
// group size relies on.
QStringList PairArguments(const std::vector<std::pair<QString, QString>>& People) {
    QStringList arguments;
    for (const auto& [name, birth] : People)
        arguments << "--name" << name << "--birth" << birth;
    return arguments;
}

// Runs the command line in-process with a fixed clock, in the home directory that ConfigHomeTest
// provides as Home.
class BestDaysTest : public ConfigHomeTest {
protected:
    static TOutcome Run(const QStringList& Arguments) { return RunCaptured(Arguments, FixedClock); }
    // A failed parse is reported but does not stop the test: the caller then gets an empty object,
    // and its reads yield empty or zero values. Callers therefore check the status or a size
    // before they index into the result.
    static QJsonObject Json(const TOutcome& Outcome) {
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(Outcome.Out));
        EXPECT_TRUE(document.isObject()) << Outcome.Out;
        return document.object();
    }
};

// The JSON is the model's ranking for the members' births; names are listed by name.
TEST_F(BestDaysTest, JsonIsTheModelsRanking) {
    const auto people = Twenty();
    // From 2027-03-01, 366 days run up to and including 2028-02-29, so the span ends on a leap
    // day. It is also the longest span that --best-days accepts.
    const TOutcome outcome = Run(QStringList{"--best-days", "--format", "json", "--from", "2027-03-01",
                                             "--days", "366", "--top", "10", "--cycles", "0,4"} +
                                 PairArguments(people));
    ASSERT_EQ(outcome.Status, ExitOk) << outcome.Err;
    EXPECT_EQ(outcome.Err, "");
    const QJsonObject json = Json(outcome);
    EXPECT_EQ(json.value("from").toString(), "2027-03-01");
    EXPECT_EQ(json.value("days").toInt(), 366);
    EXPECT_EQ(json.value("cycles").toVariant().toStringList(),
              QStringList({"Physical", "Aesthetic"}));
    const QJsonArray listed = json.value("people").toArray();
    ASSERT_EQ(listed.size(), 20);
    // The births are read back from the output, not taken from people, so the ranking expected
    // below is computed from what the command says it used, in the order it lists the members.
    std::vector<DayNumber> births;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed.at(i).toObject().value("name").toString(), people[size_t(i)].first);
        // The date is cut at fixed places of YYYY-MM-DD: four characters from 0, two from 5 and
        // two from 8.
        births.push_back(EncodeDayNumber(listed.at(i).toObject().value("birth").toString().left(4).toInt(),
                                         listed.at(i).toObject().value("birth").toString().mid(5, 2).toInt(),
                                         listed.at(i).toObject().value("birth").toString().mid(8, 2).toInt()));
    }
    EXPECT_EQ(births.front(), EncodeDayNumber(1940, 1, 1));
    // The periods in days of the two cycles chosen by --cycles 0,4, which the output names
    // Physical and Aesthetic.
    const std::vector<int32_t> periods{23, 43};
    const std::vector<TBestDay> expected = BestDays(births, periods, EncodeDayNumber(2027, 3, 1), 366, 10);
    const QJsonArray best = json.value("best").toArray();
    ASSERT_EQ(best.size(), qsizetype(expected.size()));
    // Comparing with the model alone would let two equally short lists pass; this makes sure that
    // the ranking really fills --top.
    ASSERT_EQ(best.size(), 10);
    for (size_t d = 0; d < expected.size(); ++d) {
        const QJsonObject day = best.at(qsizetype(d)).toObject();
        EXPECT_EQ(day.value("date").toString(), CalendarDate(expected[d].Day).toString(Qt::ISODate));
        EXPECT_FLOAT_EQ(float(day.value("score").toDouble()), expected[d].Score);
        const QJsonArray members = day.value("members").toArray();
        ASSERT_EQ(members.size(), 20);
        for (qsizetype m = 0; m < members.size(); ++m) {
            EXPECT_EQ(members.at(m).toObject().value("name").toString(), people[size_t(m)].first);
            // JSON numbers are doubles while the model holds floats, so the value is narrowed
            // before comparing. Index m fits both sides because births was filled in the order of
            // the listed people.
            EXPECT_EQ(float(members.at(m).toObject().value("summary").toDouble()),
                      expected[d].Summaries[size_t(m)]);
            // A ranked day must be critical for no member in either chosen cycle; one member's
            // critical day is enough to rule it out for the group.
            for (const int32_t period : periods)
                EXPECT_FALSE(IsCriticalDay(births[size_t(m)], expected[d].Day, period));
        }
    }
}

// Every format is the same, byte for byte, however the members are ordered on the command line
// and whether a member is given by name and date or as a saved person.
TEST_F(BestDaysTest, ShufflingTheMembersChangesNothing) {
    auto people = Twenty();
    {
        // The settings object lives only in this block, so it is gone before the first command
        // runs and looks the two people up.
        TSettings settings;
        settings.SavePerson({"P03", EncodeDayNumber(1952, 4, 22)});
        settings.SavePerson({"P17", EncodeDayNumber(2008, 6, 8)});
    }
    // The saved births above are written out by hand and must equal what Twenty makes for these
    // indexes, or --person would bring in a different member. For 17: year 1940 + 68 = 2008, month
    // 1 + 5 = 6, day 1 + 119 % 28 = 8.
    ASSERT_EQ(people[3].second, "1952-04-22");
    ASSERT_EQ(people[17].second, "2008-06-08");
    // A fixed seed makes a failing order come up again on the next run with the same standard
    // library.
    std::mt19937 random(7);
    for (const char* format : {"text", "json", "ics"}) {
        SCOPED_TRACE(format);
        const QStringList base{"--best-days", "--days", "120", "--top", "8", "--cycles", "physical", "--format", format};
        // The reference run gives all twenty by name and date, P03 and P17 too. The list is not
        // put back in order between formats, so for json and ics this run already starts from a
        // shuffled group.
        const TOutcome first = Run(base + PairArguments(people));
        ASSERT_EQ(first.Status, ExitOk) << first.Err;
        for (int round = 0; round < 4; ++round) {
            // Each round shuffles the result of the round before. Even rounds write the name first
            // as separate arguments; odd rounds write the birth first in the --option=value form,
            // so pairing must not depend on which of the two comes first.
            std::shuffle(people.begin(), people.end(), random);
            QStringList arguments = base;
            for (const auto& [name, birth] : people) {
                if (name == "P03" || name == "P17")
                    arguments << "--person" << name;
                else if (round % 2 == 0)
                    arguments << "--name" << name << "--birth" << birth;
                else
                    arguments << "--birth=" + birth << "--name=" + name;
            }
            EXPECT_EQ(Run(arguments).Out, first.Out) << arguments.join(' ').toStdString();
        }
    }
}

// A group of one ranks that person's days: every day of the span that is not critical for
// them, which --critical lists, is ranked, and by the status line's figure.
TEST_F(BestDaysTest, GroupOfOneRanksThatPersonsDays) {
    const QStringList person{"--name", "Ann", "--birth", "1990-05-17"};
    const QJsonObject critical = Json(Run(QStringList{"--critical", "--format", "json"} + person));
    QStringList criticalDays;
    for (const QJsonValue day : critical.value("critical").toArray())
        criticalDays.append(day.toObject().value("date").toString());
    // With no critical day the check in the loop below would pass without testing anything.
    ASSERT_FALSE(criticalDays.isEmpty());
    // --top 30 equals the default span of 30 days, so the limit cuts nothing off and the days left
    // out are left out for being critical.
    const QJsonArray best = Json(Run(QStringList{"--best-days", "--format", "json", "--top", "30"} + person))
                                .value("best")
                                .toArray();
    // The two lists together fill the span, and the loop shows that they share no date, so each
    // day is in exactly one of them.
    EXPECT_EQ(best.size() + criticalDays.size(), 30);
    for (const QJsonValue day : best) {
        const QString date = day.toObject().value("date").toString();
        EXPECT_FALSE(criticalDays.contains(date)) << date.toStdString();
        const QJsonObject status =
            Json(Run(QStringList{"--status", "--format", "json", "--now", date} + person));
        EXPECT_EQ(day.toObject().value("score").toDouble(), status.value("summary").toDouble());
    }

    // Both days print 82%, yet the 22nd stands before the 21st: the list is not in date order.
    const TOutcome text = Run(QStringList{"--best-days", "--top", "2"} + person);
    ASSERT_EQ(text.Status, ExitOk) << text.Err;
    EXPECT_EQ(text.Out,
              "Best days: Ann, 5/17/1990\nBetween 12/20/2026 and 1/18/2027\n"
              "12/22/2026   82%  Ann 82%\n12/21/2026   82%  Ann 82%\n")
        << text.Out;
    // A span with every day critical for somebody lists none.
    EXPECT_EQ(Run({"--best-days", "--name", "Ann", "--birth", "2026-12-20", "--days", "1"}).Out,
              "Best days: Ann, 12/20/2026\nBetween 12/20/2026 and 12/20/2026\nNone\n");
}

// Each best day is an all-day event that a real iCalendar parser reads, with the same UID when
// the file is made again at another moment.
TEST_F(BestDaysTest, CalendarReadsInARealParser) {
    const QString path = Home.filePath("best.ics");
    // The first name holds characters that iCalendar text must escape (semicolon, comma's
    // neighbour the backslash) and enough three-byte characters to force line folding. --output
    // and its path must stay last, because the JSON run below drops the final two arguments.
    const QStringList group{"--best-days", "--format", "ics", "--top", "7", "--days", "366", "--name",
                            "Zoë; \"Ω\", \\ 李小龙李小龙李小龙李小龙李小龙", "--birth", "1990-05-17",
                            "--name", "Bob", "--birth", "1985-01-02", "--output", path};
    ASSERT_EQ(Run(group).Status, ExitOk);
    // The same request as JSON on standard output gives the dates to expect. The replacement
    // touches every argument containing "ics"; with the path cut off, that is just the format.
    const QJsonObject json = Json(Run(QStringList(group.mid(0, group.size() - 2)).replaceInStrings("ics", "json")));
    QStringList dates;
    for (const QJsonValue day : json.value("best").toArray())
        dates.append(day.toObject().value("date").toString());
    ASSERT_EQ(dates.size(), 7);

    // The length is checked on the raw bytes, since the 75 limit counts octets and not characters.
    // A start without an hour is a plain date, which makes the event all-day, and its end is the
    // day after. Fields are parted by tabs because the summary contains spaces.
    const char* const Read = R"(
import sys, icalendar
data = open(sys.argv[1], 'rb').read()
assert all(len(line) <= 75 for line in data.split(b'\r\n')), 'a line is too long'
calendar = icalendar.Calendar.from_ical(data)
for event in calendar.walk('VEVENT'):
    start, end = event.decoded('DTSTART'), event.decoded('DTEND')
    assert (end - start).days == 1 and not hasattr(start, 'hour')
    print(start.isoformat(), event['UID'], event['SUMMARY'], sep='\t')
)";
    // Reads the file at path afresh on each call, so the second call sees what the later run
    // wrote.
    const auto parse = [&] {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", Read, path});
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    const QStringList events = parse();
    ASSERT_EQ(events.size(), 7);
    QStringList uids;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QStringList fields = events[i].split('\t');
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(fields[0], dates[i]);
        uids.append(fields[1]);
        // Bob comes first although Zoë was given first, and the parser has undone the escaping, so
        // the name reads as it was typed.
        EXPECT_TRUE(fields[2].startsWith("Best day: Bob, Zoë; \"Ω\", \\ 李小龙")) << fields[2].toStdString();
    }
    // Seven left after removing duplicates means that no two events share a UID. The order is
    // kept, so the list can still be compared with the second run's.
    uids.removeDuplicates();
    EXPECT_EQ(uids.size(), 7);

    // Calls RunCaptured directly because Run is tied to the morning clock. The day is the same, so
    // the default span and its best days stay put while the time of making changes.
    ASSERT_EQ(RunCaptured(group, [] { return EncodeDateTime(2026, 12, 20, 17, 45, 0); }).Status, ExitOk);
    QStringList again;
    for (const QString& event : parse())
        again.append(event.split('\t').value(1));
    EXPECT_EQ(again, uids);
}

// What counts as a member, then bad requests, each of which must be refused with its own message
// and without output.
TEST_F(BestDaysTest, MembersAndBadInput) {
    const QStringList ann{"--name", "Ann", "--birth", "1990-05-17"};
    // The same person twice counts once: twenty distinct people and a repeat are a group.
    auto people = Twenty();
    people.push_back(people.front());
    EXPECT_EQ(Run(QStringList{"--best-days"} + PairArguments(people)).Status, ExitOk);
    // Same name as the first person but another birth makes a different member, so the group now
    // has 21. This must come before the table below, which copies the arguments as it is built.
    people.back().second = "2000-01-01";

    // Each row's arguments follow --best-days. In the --from row the default 30 days would end on
    // 3 January 10000; from 9999-12-05 only 27 days fit.
    const struct {
        QStringList Arguments;
        std::string Message;
    } Cases[] = {
        {PairArguments(people), "a group holds at most 20 people, not 21"},
        {{}, "option --best-days needs people: give --person NAME, or --name and --birth, for each member"},
        {ann + QStringList{"--name", "Bob"},
         "option --best-days takes --name and --birth in pairs: 2 names and 1 birth dates were given"},
        {ann + QStringList{"--person", "Nobody"}, "no saved person is called 'Nobody'"},
        {ann + QStringList{"--days", "367"}, "'367' is not a number of days in 1..366"},
        {ann + QStringList{"--days", "0"}, "'0' is not a number of days in 1..3660"},
        {ann + QStringList{"--top", "0"}, "top '0' is not a whole number 1..366"},
        {ann + QStringList{"--top", "5x"}, "top '5x' is not a whole number 1..366"},
        {ann + QStringList{"--format", "html"}, "format 'html' is not one of text, json, ics"},
        {ann + QStringList{"--cycles", ""}, "option --cycles names no cycle"},
        {ann + QStringList{"--second", "1990-01-01"}, "option --second does not go with --best-days"},
        {ann + QStringList{"--from", "9999-12-05"}, "the 30 days from 9999-12-05 run past 9999-12-31"},
        {ann + QStringList{"--birth", "1990-02-30", "--name", "Cy"}, "the date '1990-02-30' does not exist"},
        {ann + QStringList{"--status"}, "give only one of --report, --chart, --critical, --compat, "
                                        "--people, --add-person, --remove-person, --status, --best-days, "
                                        "--import-people and --export-people"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Message);
        const TOutcome outcome = Run(QStringList{"--best-days"} + c.Arguments);
        EXPECT_EQ(outcome.Status, ExitUsage);
        EXPECT_EQ(outcome.Out, "");
        EXPECT_EQ(outcome.Err, "trivane: " + c.Message + "\n");
    }
    // Without --best-days a member's option given twice is refused as before.
    EXPECT_EQ(Run(QStringList{"--critical"} + ann + QStringList{"--name", "Bob"}).Err,
              "trivane: option --name given twice\n");
    // Neither the refused runs nor the successful one above may create a settings file.
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("trivane/trivane.conf")));
}

}  // namespace
