#include "app/settings/usettings.h"

#include "app/cli/ucommandline.h"
#include "app/smalldisk.h"
#include "bio/udays.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "commandlinetesting.h"
#include "confighometesting.h"
#include "qtprinters.h"

namespace {

DayNumber Day(int Year, int Month, int DayOfMonth) {
    return EncodeDayNumber(Year, Month, DayOfMonth);
}

class SettingsFileTest : public ConfigHomeTest {
protected:
    static QByteArray Contents(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
    }

    static TOutcome Run(const QStringList& Arguments) {
        return RunCaptured(Arguments, [] { return EncodeDateTime(2026, 12, 16, 9, 0, 0); });
    }
};

// A disk too full for the new file: every kind of change fails with one line, and the file
// is exactly as it was, so the next start still lists everybody.
TEST_F(SettingsFileTest, NearlyFullDiskKeepsEveryone) {
    const QString Folder = Home.filePath("small");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString Path = Folder + "/trivane.conf";
    const bool Mounted = OnSmallTmpfs(Folder, "64k", false, [&] {
        {
            TSettings Settings(Path);
            Settings.SavePerson({"Person number 00000 with a longish name", Day(1990, 5, 17)});
        }
        // Three hundred people, about 27 KB, written at once.
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::Append));
        for (int I = 1; I < 300; ++I) {
            File.write(QString("Person number %1 with a longish name").arg(I, 5, 10, QChar('0')).toUtf8().toHex() +
                       "=1990-05-17\n");
        }
        File.close();
        const QByteArray Old = Contents(Path);
        ASSERT_GT(Old.size(), 26000);
        Fill(Folder + "/filler", 8192);

        TSettings Settings(Path);
        ASSERT_EQ(Settings.People().size(), 300u);
        const std::vector<std::pair<const char*, std::function<void()>>> Changes{
            {"save", [&] { Settings.SavePerson({"NEW", Day(2000, 1, 1)}); }},
            {"remove", [&] { Settings.RemovePerson("Person number 00007 with a longish name"); }},
            {"window state", [&] { Settings.SetValues({{"window/period", 60}, {"window/tab", 1}}); }},
            {"preference", [&] { Settings.SetPreference("notify/enabled", false); }},
        };
        for (const auto& [What, Change] : Changes) {
            SCOPED_TRACE(What);
            try {
                Change();
                ADD_FAILURE() << "the change was said to be written";
            } catch (const std::runtime_error& Error) {
                EXPECT_NE(std::string(Error.what()).find("as it was"), std::string::npos) << Error.what();
            }
            EXPECT_EQ(Contents(Path), Old);
            EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList({"filler", "trivane.conf"}));
        }
        EXPECT_EQ(TSettings(Path).People().size(), 300u);
        EXPECT_TRUE(TSettings(Path).DamageMessage().isEmpty());
    });
    if (!Mounted)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
}

// The command line on a full disk: status 1, one line, the file as it was.
TEST_F(SettingsFileTest, CommandLineSaysWhenTheFileCannotBeWritten) {
    const QString Folder = Home.filePath("trivane");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const bool Mounted = OnSmallTmpfs(Folder, "64k", false, [&] {
        ASSERT_EQ(Run({"--add-person", "--name", "Ann", "--birth", "1990-05-17"}).Status, ExitOk);
        const QByteArray Old = Contents(Conf());
        Fill(Folder + "/filler", 0);
        const TOutcome Outcome = Run({"--add-person", "--name", "NEW", "--birth", "2000-01-01"});
        EXPECT_EQ(Outcome.Status, ExitFailure);
        EXPECT_EQ(QString::fromStdString(Outcome.Err).count('\n'), 1) << Outcome.Err;
        EXPECT_NE(Outcome.Err.find("trivane: "), std::string::npos);
        EXPECT_EQ(Contents(Conf()), Old);
    });
    if (!Mounted)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
}

// Two programs change the file one after the other within the same second, on a file
// system whose time stamps count whole seconds: the second starts from what the first
// wrote, not from what it read when it opened the file.
TEST_F(SettingsFileTest, ChangesOfAnotherProgramAreNeverLost) {
    {
        TSettings Settings;
        Settings.SavePerson({"Ann", Day(1990, 5, 17)});
        Settings.SavePerson({"Bo", Day(1980, 1, 2)});
    }
    TSettings First;
    TSettings Second;
    struct stat Before {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &Before), 0);
    First.SavePerson({"Ann", Day(1991, 6, 18)});
    // The same size, and the time stamp put back as a coarse clock would leave it.
    const timespec Times[2] = {Before.st_atim, Before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(Conf()).constData(), Times, 0), 0);
    Second.SavePerson({"Bo", Day(1981, 2, 3)});
    Second.RemovePerson("Nobody");
    // What the other program wrote is there for this one once it reads the file again.
    EXPECT_EQ(First.FindPerson("Bo")->Birth, Day(1980, 1, 2));
    EXPECT_TRUE(First.Reload());
    EXPECT_EQ(First.FindPerson("Bo")->Birth, Day(1981, 2, 3));
    EXPECT_FALSE(First.Reload());
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(Conf()).constData(), Times, 0), 0);
    First.SetPreference("notify/enabled", false);

    const TSettings After;
    ASSERT_TRUE(After.FindPerson("Ann"));
    ASSERT_TRUE(After.FindPerson("Bo"));
    EXPECT_EQ(After.FindPerson("Ann")->Birth, Day(1991, 6, 18));
    EXPECT_EQ(After.FindPerson("Bo")->Birth, Day(1981, 2, 3));
    EXPECT_FALSE(After.Value("notify/enabled").toBool());
}

// Settings kept in a dotfiles folder behind a link stay there: the link stays a link, and
// the file it names is replaced, or made on the first save.
TEST_F(SettingsFileTest, LinkedFileStaysLinked) {
    ASSERT_TRUE(QDir().mkpath(Home.filePath("trivane")));
    ASSERT_TRUE(QDir().mkpath(Home.filePath("dotfiles")));
    const QString Target = Home.filePath("dotfiles/trivane.conf");
    ASSERT_TRUE(QFile::link(Target, Conf()));
    TSettings().SavePerson({"Ann", Day(1990, 5, 17)});
    TSettings().SavePerson({"Bo", Day(1980, 1, 2)});
    EXPECT_TRUE(QFileInfo(Conf()).isSymLink());
    EXPECT_TRUE(Contents(Target).contains("416e6e=1990-05-17"));
    EXPECT_TRUE(Contents(Target).contains("426f=1980-01-02"));
    EXPECT_EQ(QFileInfo(Target).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

// A file its owner made read-only is refused, as every other file Trivane writes, also
// for the superuser.
TEST_F(SettingsFileTest, ReadOnlyFileIsRefused) {
    TSettings().SavePerson({"Ann", Day(1990, 5, 17)});
    ASSERT_EQ(chmod(QFile::encodeName(Conf()).constData(), 0400), 0);
    const QByteArray Old = Contents(Conf());
    TSettings Settings;
    EXPECT_THROW(Settings.SavePerson({"Bo", Day(1980, 1, 2)}), std::runtime_error);
    EXPECT_EQ(Contents(Conf()), Old);
    struct stat Status {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &Status), 0);
    EXPECT_EQ(Status.st_mode & 07777, 0400u);
    const TOutcome Outcome = Run({"--add-person", "--name", "Bo", "--birth", "1980-01-02"});
    EXPECT_NE(Outcome.Status, ExitOk);
    EXPECT_NE(Outcome.Err.find("not writable"), std::string::npos) << Outcome.Err;
}

// A file that an editor saved with a byte order mark is still the user's settings.
TEST_F(SettingsFileTest, ByteOrderMarkIsRead) {
    ASSERT_TRUE(QDir().mkpath(Home.filePath("trivane")));
    QFile File(Conf());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("\xEF\xBB\xBF[General]\r\nversion=1\r\n\r\n[people]\r\n416e6e=1990-05-17\r\n");
    File.close();
    TSettings Settings;
    EXPECT_TRUE(Settings.DamageMessage().isEmpty()) << Settings.DamageMessage().toStdString();
    ASSERT_TRUE(Settings.FindPerson("Ann"));
    Settings.SavePerson({"Bo", Day(1980, 1, 2)});
    EXPECT_EQ(TSettings().People().size(), 2u);
}

// Where the file lives when the environment is odd: a relative configuration folder is
// ignored, and without HOME the account's own home folder is used.
TEST_F(SettingsFileTest, WhereTheFileLives) {
    const QByteArray OldHome = qgetenv("HOME");
    const passwd* Account = getpwuid(geteuid());
    ASSERT_NE(Account, nullptr);
    const QString AccountHome = QFile::decodeName(Account->pw_dir);
    struct TCase {
        const char* Config;  // nullptr: unset
        const char* HomeValue;
        QString Expected;
    };
    const std::vector<TCase> Cases{
        {"/etc/xdg-test", "/home/x", "/etc/xdg-test/trivane/trivane.conf"},
        {"", "/home/x", "/home/x/.config/trivane/trivane.conf"},
        {"relative/config", "/home/x", "/home/x/.config/trivane/trivane.conf"},
        {nullptr, nullptr, AccountHome + "/.config/trivane/trivane.conf"},
        {nullptr, "", AccountHome + "/.config/trivane/trivane.conf"},
        {nullptr, "not/absolute", AccountHome + "/.config/trivane/trivane.conf"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Config ? Case.Config : "(unset)") + " " + (Case.HomeValue ? Case.HomeValue : "(unset)"));
        if (Case.Config)
            qputenv("XDG_CONFIG_HOME", Case.Config);
        else
            qunsetenv("XDG_CONFIG_HOME");
        if (Case.HomeValue)
            qputenv("HOME", Case.HomeValue);
        else
            qunsetenv("HOME");
        EXPECT_EQ(TSettings::DefaultPath(), Case.Expected);
    }
    qputenv("HOME", OldHome);
}

}  // namespace
