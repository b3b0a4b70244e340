// The command line's saved people: --people lists them, --add-person and --remove-person
// change them, --person stands in for a name and a birth date, and bad input leaves the file
// as it was.

#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"
#include "commandlinetesting.h"
#include "confighometesting.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qtprinters.h"

namespace {

class PeopleModesTest : public ConfigHomeTest {
protected:
    QByteArray Contents() const {
        QFile file(Conf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static TOutcome Run(const QStringList& Arguments) {
        return RunCaptured(Arguments, [] { return EncodeDateTime(2026, 12, 16, 9, 0, 0); });
    }
    // What a run wrote to standard output, as text.
    static QString Text(const TOutcome& Outcome) { return QString::fromStdString(Outcome.Out); }
};

DayNumber Day(int Year, int Month, int DayOfMonth) {
    return EncodeDayNumber(Year, Month, DayOfMonth);
}

TEST_F(PeopleModesTest, CommandLineListsAddsAndRemoves) {
    EXPECT_EQ(Run({"--people"}).Out, "");
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1990-05-17"}).Status, ExitOk);
    ASSERT_EQ(Run({"--add-person", "--name=Zoë 👩🏽‍🚀", "--birth=0042-01-02"}).Status, ExitOk);
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1991-06-18"}).Status, ExitOk);
    EXPECT_EQ(Run({"--people"}).Out, "1991-06-18\tAnn\n0042-01-02\tZoë 👩🏽‍🚀\n");
    const TOutcome json = Run({"--people", "--format", "json"});
    EXPECT_EQ(json.Status, ExitOk);
    EXPECT_NE(json.Out.find("\"birth\": \"0042-01-02\""), std::string::npos) << json.Out;
    EXPECT_NE(json.Out.find("\"name\": \"Zoë 👩🏽‍🚀\""), std::string::npos) << json.Out;

    // A saved person stands in for --name and --birth.
    const TOutcome given = Run({"--report", "--name", "Ann", "--birth", "1991-06-18"});
    const TOutcome saved = Run({"--report", "--person", "Ann"});
    EXPECT_EQ(saved.Status, ExitOk) << saved.Err;
    EXPECT_EQ(saved.Out, given.Out);
    EXPECT_EQ(Run({"--critical", "--person", "Ann", "--format", "json"}).Out,
              Run({"--critical", "--name", "Ann", "--birth", "1991-06-18", "--format", "json"}).Out);

    ASSERT_EQ(Run({"--remove-person", "--name", "Ann"}).Status, ExitOk);
    EXPECT_EQ(Run({"--people"}).Out, "0042-01-02\tZoë 👩🏽‍🚀\n");
}

// A saved name cannot steer the terminal that lists it: its line breaks read as spaces and
// its other control characters as the escapes of messages; JSON escapes them by itself.
TEST_F(PeopleModesTest, ListingShowsControlCharactersAsEscapes) {
    const struct {
        QString Name;
        QString Listed;
    } cases[] = {
        {"\x1b[31mRed\x1b[0m", R"(\e[31mRed\e[0m)"},
        {"\x1b]0;title\x07", R"(\e]0;title\x07)"},
        {"tab\there\x7f\u009b", R"(tab\there\x7F\x9B)"},
        {"two\nlines\r\nthree", "two lines  three"},
        {"back\\slash", R"(back\\slash)"},
        {"Ann\u202E", R"(Ann\u202E)"},
        {QString::fromUtf8("Zoë 👩🏽‍🚀"), QString::fromUtf8("Zoë 👩🏽‍🚀")},
    };
    QStringList expected;
    for (const auto& c : cases) {
        ASSERT_EQ(Run({"--add-person", "--name", c.Name, "--birth", "1990-05-17"}).Status, ExitOk);
        expected.append("1990-05-17\t" + c.Listed);
    }
    const TOutcome listed = Run({"--people"});
    EXPECT_EQ(listed.Status, ExitOk) << listed.Err;
    EXPECT_TRUE(Text(listed).endsWith('\n'));
    // The order is the settings' own.
    QStringList lines = Text(listed).split('\n', Qt::SkipEmptyParts);
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);

    const TOutcome json = Run({"--people", "--format", "json"});
    EXPECT_EQ(json.Status, ExitOk) << json.Err;
    EXPECT_EQ(json.Out.find_first_of("\x1b\x07"), std::string::npos) << json.Out;
}

// Bad input is one line, status 2, and the file exactly as it was.
TEST_F(PeopleModesTest, CommandLineRefusesBadInputAndLeavesTheFile) {
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1990-05-17"}).Status, ExitOk);
    const QByteArray before = Contents();
    const struct {
        QStringList Arguments;
        const char* Message;
    } cases[] = {
        {{"--report", "--person", "Nobody"}, "no saved person is called 'Nobody'"},
        {{"--chart", Home.filePath("c.png"), "--person", "Nobody"}, "no saved person is called"},
        {{"--report", "--person", "Ann", "--name", "Bo"}, "option --name does not go with --person"},
        {{"--remove-person", "--name", "Nobody"}, "no saved person is called 'Nobody'"},
        {{"--remove-person"}, "option --remove-person needs --name"},
        {{"--add-person", "--birth", "1990-01-01"}, "option --add-person needs --name"},
        {{"--add-person", "--name", "", "--birth", "1990-01-01"}, "a name that is not empty"},
        {{"--add-person", "--name", "Bo"}, "option --add-person needs --birth"},
        {{"--add-person", "--name", "Bo", "--birth", "1990-02-30"}, "1990-02-30"},
        {{"--add-person", "--name", QString(10000, 'n'), "--birth", "1990-01-01"},
         "the name is longer than 240 characters"},
        {{"--add-person", "--name", "Bo", "--birth", "1990-01-01", "--period", "40"},
         "option --period does not go with --add-person"},
        {{"--people", "--format", "html"}, "html"},
        {{"--people", "--add-person"}, "give only one of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').left(80).toStdString());
        const TOutcome outcome = Run(c.Arguments);
        EXPECT_EQ(outcome.Status, ExitUsage);
        EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
        EXPECT_EQ(std::count(outcome.Err.begin(), outcome.Err.end(), '\n'), 1) << outcome.Err;
        EXPECT_EQ(Contents(), before);
    }
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("c.png")));
}

// A thousand people are listed in order and found by name.
TEST_F(PeopleModesTest, AThousandPeople) {
    // Written at once: a thousand saves one by one would rewrite the file a thousand times.
    {
        TSettings settings;
        settings.SavePerson({"Person 0000", Day(1900, 1, 1)});
    }
    QFile file(Conf());
    ASSERT_TRUE(file.open(QIODevice::Append));
    for (int i = 1; i < 1000; ++i) {
        const QString name = QString("Person %1").arg(i, 4, 10, QChar('0'));
        file.write(name.toUtf8().toHex() + '=' + QDate(1900, 1, 1).addDays(i).toString(Qt::ISODate).toLatin1() + '\n');
    }
    file.close();
    const TOutcome listed = Run({"--people"});
    const QStringList lines = Text(listed).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1000);
    EXPECT_EQ(lines.front(), "1900-01-01\tPerson 0000");
    EXPECT_EQ(lines.back(), "1902-09-27\tPerson 0999");
    EXPECT_EQ(Run({"--report", "--person", "Person 0500"}).Status, ExitOk);
}

}  // namespace
