/*
 * Tests how people are saved in the settings file, both through TSettings and through whole
 * command lines run inside the test process. The file at Conf() is the state the steps share: one
 * settings object or command writes it, and a later, newly made one reads it back, which shows
 * that the data reached the disk. The tests cover the file's mode and removal, names with unusual
 * characters, damaged files, refused input, a full disk and a long list.
 */
#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"
#include "app/smalldisk.h"
#include "confighometesting.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "qtprinters.h"

namespace {

class PeopleTest : public ConfigHomeTest {
protected:
    // Finds what was moved aside by the start of its name. Folders have to be listed as well,
    // because one kind of damage puts a folder where the file belongs.
    QStringList Aside() const {
        return QDir(Home.filePath("trivane")).entryList({"trivane.conf.damaged-*"}, QDir::AllEntries | QDir::System);
    }
    QByteArray Contents() const {
        QFile File(Conf());
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
    }

    struct TOutcome {
        // Stays -1 until the command has returned its own status.
        int Status = -1;
        QString Out;
        std::string Err;
    };
    // Runs one command line and collects what it printed. Both captures must begin before the
    // call, and fetching the text ends them, so the next Run can start its own. The clock is fixed
    // at 2026-12-16 09:00, which makes the output of two runs comparable whatever the real time
    // is.
    TOutcome Run(const QStringList& Arguments) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        TOutcome Outcome;
        Outcome.Status = RunCommandLine(Arguments, [] { return EncodeDateTime(2026, 12, 16, 9, 0, 0); });
        Outcome.Out = QString::fromStdString(testing::internal::GetCapturedStdout());
        Outcome.Err = testing::internal::GetCapturedStderr();
        return Outcome;
    }
};

DayNumber Day(int Year, int Month, int DayOfMonth) {
    return EncodeDayNumber(Year, Month, DayOfMonth);
}

TEST_F(PeopleTest, NothingIsWrittenUntilAPersonIsSaved) {
    {
        // The inner block destroys this object before the folder is looked for, so a write made on
        // destruction would be noticed too.
        TSettings Settings;
        EXPECT_EQ(Settings.Path(), Conf());
        EXPECT_FALSE(Settings.Remembering());
        Settings.SetValue("window/period", 60);
        EXPECT_TRUE(Settings.People().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("trivane")));

    TSettings Settings;
    Settings.SavePerson({"Ann", Day(1990, 5, 17)});
    struct stat Status {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &Status), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds; 0600
    // lets the owner alone read and write.
    EXPECT_EQ(Status.st_mode & 07777, 0600u);
    Settings.SetValue("window/period", 60);
    EXPECT_EQ(TSettings().Value("window/period").toInt(), 60);
    // The mode is read again because a save that puts a new file in place of the old one could
    // bring other permissions with it.
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &Status), 0);
    EXPECT_EQ(Status.st_mode & 07777, 0600u);

    Settings.Forget();
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_FALSE(QFileInfo::exists(Conf() + ".lock"));
    EXPECT_TRUE(TSettings().People().empty());
    EXPECT_FALSE(TSettings().Value("window/period").isValid());
}

// Names are kept as typed: INI's own marks, group separators, line breaks, any script.
TEST_F(PeopleTest, NamesComeBackAsTyped) {
    const QStringList Names{"Ann", "a/b\\c", "[people]", "x=y;z", "two\nlines", "  spaced  ",
                            QString::fromUtf8("Zoë 👩🏽‍🚀"), QString::fromUtf8("שלום\u202E")};
    {
        TSettings Settings;
        // Each name gets a birth year of its own, 1950 for the first and 1957 for the eighth, so
        // that two entries mixed up would show.
        for (qsizetype I = 0; I < Names.size(); ++I)
            Settings.SavePerson({Names[I], Day(1950 + int(I), 1, 31)});
        // The same name replaces the person.
        Settings.SavePerson({"Ann", Day(2001, 2, 3)});
    }
    TSettings Settings;
    EXPECT_TRUE(Settings.DamageMessage().isEmpty());
    const std::vector<TPerson> People = Settings.People();
    // Nine saves leave eight people, since the second Ann took the place of the first.
    ASSERT_EQ(People.size(), size_t(Names.size()));
    for (qsizetype I = 0; I < Names.size(); ++I) {
        const std::optional<TPerson> Found = Settings.FindPerson(Names[I]);
        ASSERT_TRUE(Found) << Names[I].toStdString();
        EXPECT_EQ(Found->Birth, I == 0 ? Day(2001, 2, 3) : Day(1950 + int(I), 1, 31)) << Names[I].toStdString();
    }
    // The first call removes the person and reports it; the second finds nobody left and returns
    // false.
    EXPECT_TRUE(Settings.RemovePerson("a/b\\c"));
    EXPECT_FALSE(Settings.RemovePerson("a/b\\c"));
    EXPECT_FALSE(TSettings().FindPerson("a/b\\c"));
    EXPECT_EQ(TSettings().People().size(), size_t(Names.size() - 1));
}

// A file that cannot be used is moved aside whole, said once, and the program starts
// as on a first start; the next save makes a new file.
TEST_F(PeopleTest, DamagedFileIsMovedAsideAndNeverOverwritten) {
    // Each entry makes one kind of unusable file at the path it is given. A failed ASSERT inside
    // returns from that lambda alone, not from the test.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> Damages{
        {"binary junk", [](const QString& Path) {
             QFile File(Path);
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             // The length is given because the first byte is zero and would otherwise end the text
             // at once.
             File.write(QByteArray("\x00\xff\xfe\x01junk\x00\x80", 10));
         }},
        {"truncated", [](const QString& Path) {
             QFile File(Path);
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             // The key is the name's UTF-8 bytes in hex, 41 6e 6e for Ann; the date breaks off
             // after the first digit of the month.
             File.write("[General]\nversion=1\n\n[people]\n416e6e=1990-0");
         }},
        {"foreign", [](const QString& Path) {
             QFile File(Path);
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             File.write("just some text\n");
         }},
        {"unreadable", [](const QString& Path) {
             QFile File(Path);
             ASSERT_TRUE(File.open(QIODevice::WriteOnly));
             // The content is well formed, so the missing permission is what makes this file
             // unusable.
             File.write("[General]\nversion=1\n");
             File.close();
             ASSERT_EQ(chmod(QFile::encodeName(Path).constData(), 0), 0);
         }},
        {"folder", [](const QString& Path) { ASSERT_TRUE(QDir().mkpath(Path + "/inside")); }},
    };
    for (const auto& [What, Damage] : Damages) {
        SCOPED_TRACE(What);
        if (std::string(What) == "unreadable" && geteuid() == 0)
            continue;  // the superuser reads every file
        ASSERT_TRUE(QDir().mkpath(Home.filePath("trivane")));
        Damage(Conf());
        {
            TSettings Settings;
            EXPECT_TRUE(Settings.People().empty());
            EXPECT_FALSE(Settings.Remembering());
            EXPECT_NE(Settings.DamageMessage().indexOf("was kept as"), -1) << Settings.DamageMessage().toStdString();
            ASSERT_EQ(Aside().size(), 1);
            Settings.SavePerson({"Bo", Day(1980, 1, 1)});
        }
        TSettings Again;
        EXPECT_TRUE(Again.DamageMessage().isEmpty());
        EXPECT_TRUE(Again.FindPerson("Bo"));
        // Still one entry: opening the new file moved nothing aside again.
        EXPECT_EQ(Aside().size(), 1);
        // Clears the folder so that the next kind of damage starts with no settings file and a
        // count of zero.
        ASSERT_TRUE(QDir(Home.filePath("trivane")).removeRecursively());
    }
}

TEST_F(PeopleTest, CommandLineListsAddsAndRemoves) {
    EXPECT_EQ(Run({"--people"}).Out, "");
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1990-05-17"}).Status, ExitOk);
    ASSERT_EQ(Run({"--add-person", "--name=Zoë 👩🏽‍🚀", "--birth=0042-01-02"}).Status, ExitOk);
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1991-06-18"}).Status, ExitOk);
    // Adding Ann a second time changed her date and added no line. The list is not ordered by
    // date, as 1991 stands before 0042.
    EXPECT_EQ(Run({"--people"}).Out, "1991-06-18\tAnn\n0042-01-02\tZoë 👩🏽‍🚀\n");
    const TOutcome Json = Run({"--people", "--format", "json"});
    EXPECT_EQ(Json.Status, ExitOk);
    EXPECT_NE(Json.Out.indexOf("\"birth\": \"0042-01-02\""), -1) << Json.Out.toStdString();
    EXPECT_NE(Json.Out.indexOf("\"name\": \"Zoë 👩🏽‍🚀\""), -1) << Json.Out.toStdString();

    // A saved person stands in for --name and --birth.
    const TOutcome Given = Run({"--report", "--name", "Ann", "--birth", "1991-06-18"});
    // Comparing the whole report with the one for the typed name and date shows that the saved
    // person supplies both.
    const TOutcome Saved = Run({"--report", "--person", "Ann"});
    EXPECT_EQ(Saved.Status, ExitOk) << Saved.Err;
    EXPECT_EQ(Saved.Out, Given.Out);
    EXPECT_EQ(Run({"--critical", "--person", "Ann", "--format", "json"}).Out,
              Run({"--critical", "--name", "Ann", "--birth", "1991-06-18", "--format", "json"}).Out);

    ASSERT_EQ(Run({"--remove-person", "--name", "Ann"}).Status, ExitOk);
    EXPECT_EQ(Run({"--people"}).Out, "0042-01-02\tZoë 👩🏽‍🚀\n");
}

// A saved name cannot steer the terminal that lists it: its line breaks read as spaces and
// its other control characters as the escapes of messages; JSON escapes them by itself.
TEST_F(PeopleTest, ListingShowsControlCharactersAsEscapes) {
    // The raw strings hold the visible escapes, a backslash and a letter or code. Every line break
    // character becomes its own space, so the \r\n before "three" turns into two.
    const struct {
        QString Name;
        QString Listed;
    } Cases[] = {
        {"\x1b[31mRed\x1b[0m", R"(\e[31mRed\e[0m)"},
        {"\x1b]0;title\x07", R"(\e]0;title\x07)"},
        {"tab\there\x7f\u009b", R"(tab\there\x7F\x9B)"},
        {"two\nlines\r\nthree", "two lines  three"},
        {"back\\slash", R"(back\\slash)"},
        {"Ann\u202E", R"(Ann\u202E)"},
        {QString::fromUtf8("Zoë 👩🏽‍🚀"), QString::fromUtf8("Zoë 👩🏽‍🚀")},
    };
    QStringList Expected;
    for (const auto& Case : Cases) {
        ASSERT_EQ(Run({"--add-person", "--name", Case.Name, "--birth", "1990-05-17"}).Status, ExitOk);
        Expected.append("1990-05-17\t" + Case.Listed);
    }
    const TOutcome Listed = Run({"--people"});
    EXPECT_EQ(Listed.Status, ExitOk) << Listed.Err;
    EXPECT_TRUE(Listed.Out.endsWith('\n'));
    // The order is the settings' own.
    QStringList Lines = Listed.Out.split('\n', Qt::SkipEmptyParts);
    Lines.sort();
    Expected.sort();
    EXPECT_EQ(Lines, Expected);

    const TOutcome Json = Run({"--people", "--format", "json"});
    EXPECT_EQ(Json.Status, ExitOk) << Json.Err;
    EXPECT_FALSE(Json.Out.contains(QChar(0x1B)) || Json.Out.contains(QChar(0x07))) << Json.Out.toStdString();
}

// Bad input is one line, status 2, and the file exactly as it was.
TEST_F(PeopleTest, CommandLineRefusesBadInputAndLeavesTheFile) {
    ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1990-05-17"}).Status, ExitOk);
    const QByteArray Before = Contents();
    const struct {
        QStringList Arguments;
        const char* Message;
    } Cases[] = {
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
    for (const auto& Case : Cases) {
        // Shortened because one of the cases carries a name of 10000 characters.
        SCOPED_TRACE(Case.Arguments.join(' ').left(80).toStdString());
        const TOutcome Outcome = Run(Case.Arguments);
        EXPECT_EQ(Outcome.Status, ExitUsage);
        EXPECT_NE(Outcome.Err.find(Case.Message), std::string::npos) << Outcome.Err;
        EXPECT_EQ(std::count(Outcome.Err.begin(), Outcome.Err.end(), '\n'), 1) << Outcome.Err;
        EXPECT_EQ(Contents(), Before);
    }
    // The chart asked for an unknown person left no picture behind.
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("c.png")));
}

// A thousand people are listed in order and found by name.
// A full disk must leave the saved people as they were, not an empty or cut file.
TEST_F(PeopleTest, FullDiskKeepsTheFileAsItWas) {
    const QString Folder = Home.filePath("small");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString Path = Folder + "/trivane.conf";
    // The body runs with the folder on a file system of 64 KB, small enough to fill. The result
    // tells whether it could be mounted, and the skip below depends on it.
    const bool Mounted = OnSmallTmpfs(Folder, "64k", false, [&] {
        {
            TSettings Settings(Path);
            for (int I = 0; I < 40; ++I)
                Settings.SavePerson({QStringLiteral("Person number %1 with a long name").arg(I), Day(1990, 5, 17)});
        }
        QFile Before(Path);
        ASSERT_TRUE(Before.open(QIODevice::ReadOnly));
        const QByteArray Old = Before.readAll();
        for (const off_t Spare : {off_t(4096), off_t(0)}) {
            SCOPED_TRACE(std::to_string(Spare) + " bytes free");
            // The filler of the round before has to go first, or there would be no room to leave
            // 4096 or 0 bytes free afresh.
            QFile::remove(Folder + "/filler");
            Fill(Folder + "/filler", Spare);
            TSettings Settings(Path);
            EXPECT_THROW(Settings.SavePerson({QStringLiteral("One more"), Day(1991, 1, 1)}),
                         std::runtime_error);
            QFile After(Path);
            ASSERT_TRUE(After.open(QIODevice::ReadOnly));
            EXPECT_EQ(After.readAll(), Old);
            // The object in memory must agree with the file: the person whose save failed is not
            // kept in its list either.
            EXPECT_EQ(Settings.People().size(), 40u);
            // No partly written new file may stay beside the old one.
            EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden).filter("trivane.conf.new"),
                      QStringList());
        }
    });
    if (!Mounted)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
}

TEST_F(PeopleTest, AThousandPeople) {
    // Written at once: a thousand saves one by one would rewrite the file a thousand times.
    {
        TSettings Settings;
        // One ordinary save creates the file with its headings. The lines added below count as
        // people only because the file ends inside the people section.
        Settings.SavePerson({"Person 0000", Day(1900, 1, 1)});
    }
    QFile File(Conf());
    ASSERT_TRUE(File.open(QIODevice::Append));
    for (int I = 1; I < 1000; ++I) {
        const QString Name = QString("Person %1").arg(I, 4, 10, QChar('0'));
        // Builds a line as the settings store it, hex of the name, an equals sign and the ISO
        // date. Number 7 is padded to "Person 0007" and born on 1900-01-08.
        File.write(Name.toUtf8().toHex() + '=' + QDate(1900, 1, 1).addDays(I).toString(Qt::ISODate).toLatin1() + '\n');
    }
    // Closing writes out what is still buffered, which the command below must find in the file.
    File.close();
    const TOutcome Listed = Run({"--people"});
    const QStringList Lines = Listed.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(Lines.size(), 1000);
    EXPECT_EQ(Lines.front(), "1900-01-01\tPerson 0000");
    // 999 days after 1900-01-01: 1900 and 1901 have 365 days each, which leaves 269 days from
    // 1902-01-01 and ends on 27 September.
    EXPECT_EQ(Lines.back(), "1902-09-27\tPerson 0999");
    EXPECT_EQ(Run({"--report", "--person", "Person 0500"}).Status, ExitOk);
}

}  // namespace
