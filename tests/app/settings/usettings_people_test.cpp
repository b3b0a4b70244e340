// The saved people in the settings file: nothing is written before the first is saved,
// names come back as typed, and a damaged file or a full disk never costs what was saved.

#include "app/settings/usettings.h"
#include "app/smalldisk.h"
#include "confighometesting.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "qtprinters.h"

namespace {

class SettingsPeopleTest : public ConfigHomeTest {
protected:
    // The damaged files moved aside.
    QStringList Aside() const {
        // A damaged settings path may be a folder, which is moved aside as a folder; a listing of
        // files alone would miss it.
        return QDir(Home.filePath("trivane")).entryList({"trivane.conf.damaged-*"}, QDir::AllEntries | QDir::System);
    }
};

DayNumber Day(int Year, int Month, int DayOfMonth) {
    return EncodeDayNumber(Year, Month, DayOfMonth);
}

TEST_F(SettingsPeopleTest, NothingIsWrittenUntilAPersonIsSaved) {
    {
        TSettings settings;
        EXPECT_EQ(settings.Path(), Conf());
        EXPECT_FALSE(settings.Remembering());
        settings.SetValue("window/period", 60);
        EXPECT_TRUE(settings.People().empty());
    }
    // Checked after the object is gone, so its destructor may not write the period either, and not
    // even the folder may be made.
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("trivane")));

    TSettings settings;
    settings.SavePerson({"Ann", Day(1990, 5, 17)});
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &status), 0);
    // Only the owner may read the file. The mode is checked again after SetValue, since a rewrite
    // could bring back the usual one.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    settings.SetValue("window/period", 60);
    // A second object reads the value while the first still lives, so SetValue must have written
    // it at once.
    EXPECT_EQ(TSettings().Value("window/period").toInt(), 60);
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    // Forgetting removes the window's values along with the people, and the lock file beside the
    // settings.
    settings.Forget();
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_FALSE(QFileInfo::exists(Conf() + ".lock"));
    EXPECT_TRUE(TSettings().People().empty());
    EXPECT_FALSE(TSettings().Value("window/period").isValid());
}

// Names are kept as typed: INI's own marks, group separators, line breaks, any script.
TEST_F(SettingsPeopleTest, NamesComeBackAsTyped) {
    const QStringList names{"Ann", "a/b\\c", "[people]", "x=y;z", "two\nlines", "  spaced  ",
                            QString::fromUtf8("Zoë 👩🏽‍🚀"), QString::fromUtf8("שלום\u202E")};
    {
        // The block ends this object, so the names looked up below come from the file and not from
        // its memory.
        TSettings settings;
        for (qsizetype i = 0; i < names.size(); ++i)
            settings.SavePerson({names[i], Day(1950 + int(i), 1, 31)});
        // The same name replaces the person.
        settings.SavePerson({"Ann", Day(2001, 2, 3)});
    }
    TSettings settings;
    EXPECT_TRUE(settings.DamageMessage().isEmpty());
    const std::vector<TPerson> people = settings.People();
    // Eight names were saved with nine calls; a ninth person would mean that the second Ann was
    // added instead of replacing the first.
    ASSERT_EQ(people.size(), size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<TPerson> found = settings.FindPerson(names[i]);
        ASSERT_TRUE(found) << names[i].toStdString();
        // The year tells the people apart: names[1] was born on 1951-01-31. Only Ann, at index 0,
        // has the later date 2001-02-03.
        EXPECT_EQ(found->Birth, i == 0 ? Day(2001, 2, 3) : Day(1950 + int(i), 1, 31)) << names[i].toStdString();
    }
    EXPECT_TRUE(settings.RemovePerson("a/b\\c"));
    // The second removal finds nobody and says so by returning false.
    EXPECT_FALSE(settings.RemovePerson("a/b\\c"));
    EXPECT_FALSE(TSettings().FindPerson("a/b\\c"));
    EXPECT_EQ(TSettings().People().size(), size_t(names.size() - 1));
}

// A file that cannot be used is moved aside whole, said once, and the program starts
// as on a first start; the next save makes a new file.
TEST_F(SettingsPeopleTest, DamagedFileIsMovedAsideAndNeverOverwritten) {
    // Each function leaves something at the path that must be refused as settings. An ASSERT that
    // fails inside one leaves only that function.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> damages{
        {"binary junk", [](const QString& Path) {
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The length is given because the text begins with a zero byte, where a plain C
             // string would end.
             file.write(QByteArray("\x00\xff\xfe\x01junk\x00\x80", 10));
         }},
        {"truncated", [](const QString& Path) {
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Each line still has the form of an INI line; only the date is cut short, so the
             // value itself has to be checked.
             file.write("[General]\nversion=1\n\n[people]\n416e6e=1990-0");
         }},
        {"foreign", [](const QString& Path) {
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("just some text\n");
         }},
        {"unreadable", [](const QString& Path) {
             QFile file(Path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[General]\nversion=1\n");
             file.close();
             // The contents are in order here; taking away every permission is the whole damage.
             ASSERT_EQ(chmod(QFile::encodeName(Path).constData(), 0), 0);
         }},
        {"folder", [](const QString& Path) { ASSERT_TRUE(QDir().mkpath(Path + "/inside")); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        if (std::string(what) == "unreadable" && geteuid() == 0)
            continue;  // the superuser reads every file
        ASSERT_TRUE(QDir().mkpath(Home.filePath("trivane")));
        damage(Conf());
        {
            TSettings settings;
            EXPECT_TRUE(settings.People().empty());
            EXPECT_FALSE(settings.Remembering());
            EXPECT_NE(settings.DamageMessage().indexOf("was kept as"), -1) << settings.DamageMessage().toStdString();
            // The folder is removed at the end of each round, so the one entry is this round's.
            ASSERT_EQ(Aside().size(), 1);
            settings.SavePerson({"Bo", Day(1980, 1, 1)});
        }
        TSettings again;
        EXPECT_TRUE(again.DamageMessage().isEmpty());
        EXPECT_TRUE(again.FindPerson("Bo"));
        // Neither the save nor opening the new file may move anything aside again.
        EXPECT_EQ(Aside().size(), 1);
        ASSERT_TRUE(QDir(Home.filePath("trivane")).removeRecursively());
    }
}

// A full disk must leave the saved people as they were, not an empty or cut file.
TEST_F(SettingsPeopleTest, FullDiskKeepsTheFileAsItWas) {
    // The small disk is mounted on a folder of its own, so the settings get their path explicitly
    // instead of taking the one under XDG_CONFIG_HOME.
    const QString folder = Home.filePath("small");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/trivane.conf";
    const bool mounted = OnSmallTmpfs(folder, "64k", false, [&] {
        {
            TSettings settings(path);
            for (int i = 0; i < 40; ++i)
                settings.SavePerson({QStringLiteral("Person number %1 with a long name").arg(i), Day(1990, 5, 17)});
        }
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        for (const off_t spare : {off_t(4096), off_t(0)}) {
            SCOPED_TRACE(std::to_string(spare) + " bytes free");
            QFile::remove(folder + "/filler");
            Fill(folder + "/filler", spare);
            // Opened only after the disk is filled, so reading the people must work without free
            // space.
            TSettings settings(path);
            EXPECT_THROW(settings.SavePerson({QStringLiteral("One more"), Day(1991, 1, 1)}),
                         std::runtime_error);
            QFile after(path);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), old);
            // The failed person must not stay in memory either: 40 people, not 41.
            EXPECT_EQ(settings.People().size(), 40u);
            // Looks for a new file left half written beside the old one, under a hidden name too.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("trivane.conf.new"),
                      QStringList());
        }
    });
    if (!mounted)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
}

}  // namespace
