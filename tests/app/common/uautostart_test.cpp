/*
 * Checks the desktop entry that starts the program at login, and the menu item that switches it.
 * The fixture points XDG_CONFIG_HOME at a temporary folder, so the code under test writes there
 * and not in the user's own configuration. Tests then either call SetAutostart() and read the file
 * back, or write a file with WriteEntry() and ask AutostartEnabled(). The menu item is tested in
 * both directions, as it changes the entry and as it picks up changes made elsewhere.
 */
#include "app/common/uautostart.h"
#include "app/common/ustartatlogin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test gets a configuration folder of its own.
class AutostartTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config.isValid());
        // Must be read before the next line overwrites it; TearDown() puts this value back for
        // later tests in the same process.
        FSaved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", FSaved); }

    QString Entry() const { return Config.path() + QStringLiteral("/autostart/trivane.desktop"); }
    QByteArray EntryText() const {
        QFile file(Entry());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteEntry(const QByteArray& Text) const {
        // QFile creates a file but not its folders, so the autostart folder has to be there first.
        QDir().mkpath(Config.path() + QStringLiteral("/autostart"));
        QFile file(Entry());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }

    QTemporaryDir Config;

private:
    QByteArray FSaved;
};

TEST_F(AutostartTest, WritesAValidEntryAndRemovesIt) {
    // Ties the path the program uses to the one the fixture reads and writes; the checks on the
    // file rest on the two being equal.
    EXPECT_EQ(AutostartEntryPath(), Entry());
    EXPECT_FALSE(AutostartEnabled());
    // An empty string means success; otherwise the result is the reason for the failure.
    EXPECT_EQ(SetAutostart(true, QStringLiteral("/opt/my apps/trivane")), QString());
    EXPECT_TRUE(AutostartEnabled());
    EXPECT_TRUE(EntryText().contains("\nExec=\"/opt/my apps/trivane\"\n")) << EntryText().constData();

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is an optional tool: where it isn't installed, this step is passed over and
    // the test still counts.
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {Entry()});
        ASSERT_TRUE(check.waitForFinished(-1));
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().constData();
    }

    EXPECT_EQ(SetAutostart(false, QString()), QString());
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_FALSE(AutostartEnabled());
    // Turning off what is already off is no failure.
    EXPECT_EQ(SetAutostart(false, QString()), QString());
}

TEST_F(AutostartTest, QuotesTheProgramAsEntriesRequire) {
    // Two layers of escaping add up. Inside the quotes $ becomes \$, and the entry's own string
    // rule doubles that backslash, giving \\$. A single backslash in the path thus ends up as
    // four, and % is doubled because a single one starts a field code.
    const struct {
        QString Program;
        QByteArray Exec;
    } cases[] = {
        {QStringLiteral("/usr/bin/trivane"), R"(Exec="/usr/bin/trivane")"},
        {QStringLiteral("/a $b/`c`/\"d\"/trivane"), R"(Exec="/a \\$b/\\`c\\`/\\"d\\"/trivane")"},
        {QStringLiteral("/back\\slash/100%/trivane"), R"(Exec="/back\\\\slash/100%%/trivane")"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(AutostartEntry(c.Program).contains("\n" + c.Exec + "\n"))
            << c.Program.toStdString() << "\n" << AutostartEntry(c.Program).constData();
}

TEST_F(AutostartTest, AnEntryTurnedOffByTheDesktopIsNotEnabled) {
    // Hidden=true turns the entry off only in the [Desktop Entry] group; in the last case it
    // belongs to an action's group and has no effect. The third case has no Exec line and still
    // counts as enabled.
    const struct {
        QByteArray Text;
        bool Enabled;
    } cases[] = {
        {"[Desktop Entry]\nExec=trivane\n", true},
        {"[Desktop Entry]\nExec=trivane\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=trivane\n[Desktop Action x]\nHidden=true\n", true},
    };
    for (const auto& c : cases) {
        WriteEntry(c.Text);
        EXPECT_EQ(AutostartEnabled(), c.Enabled) << c.Text.constData();
    }
}

TEST_F(AutostartTest, SaysWhyTheEntryCannotBeWritten) {
    // The autostart folder's place is taken by a file.
    QFile blocker(Config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SetAutostart(true, QStringLiteral("/usr/bin/trivane")).isEmpty());
    EXPECT_FALSE(AutostartEnabled());
}

TEST_F(AutostartTest, TheMenuItemFollowsAndChangesTheEntry) {
    QMenu menu;
    QAction* exit = menu.addAction(QStringLiteral("Exit"));
    // Declared after the menu, so it is destroyed first and takes itself out of the menu while
    // that still exists. Passing exit places it before that action, at index 0.
    TStartAtLoginItem item(&menu, exit, QStringLiteral("/usr/bin/trivane"));
    QStringList errors;
    // Collects the messages in a list, so the test can count them.
    item.ShowError = [&errors](const QString& Message) { errors << Message; };
    ASSERT_EQ(menu.actions().indexOf(&item), 0);
    EXPECT_TRUE(item.isCheckable());
    EXPECT_FALSE(item.isChecked());

    item.trigger();
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(EntryText().contains("\nExec=\"/usr/bin/trivane\"\n"));

    // Removed behind the program's back: the menu shows it when it opens.
    QFile::remove(Entry());
    // Emitting the signal by hand stands for opening the menu, without showing a window.
    emit menu.aboutToShow();
    EXPECT_FALSE(item.isChecked());
    // The entry names another program and the item is still ticked: what counts is that an enabled
    // entry exists, not what it runs.
    WriteEntry("[Desktop Entry]\nExec=other\n");
    emit menu.aboutToShow();
    EXPECT_TRUE(item.isChecked());

    item.trigger();
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_TRUE(errors.isEmpty());

    // A failed write is told and leaves the item unticked.
    QDir(Config.path()).removeRecursively();
    QDir().mkpath(QFileInfo(Config.path()).path());
    // A plain file now stands where the configuration folder was, so no autostart folder can be
    // created below it and the write must fail.
    QFile blocker(Config.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Triggering a checkable action ticks it first, so after the failed write the item has to take
    // its own tick back.
    item.trigger();
    EXPECT_FALSE(item.isChecked());
    EXPECT_EQ(errors.size(), 1);
    // Removed by hand, since the fixture's temporary folder has been replaced by a file.
    QFile::remove(Config.path());
}

// The entry names Trivane in every language the program speaks, as its menu entry does, so
// that a desktop's list of programs started at login reads in the user's language.
TEST_F(AutostartTest, NameAndCommentInEveryLanguage) {
    const QString entry = QString::fromUtf8(AutostartEntry(QStringLiteral("/usr/bin/trivane")));
    EXPECT_TRUE(entry.contains(
        QStringLiteral("\nComment=Today's biorhythm report in the notification area\n")));
    EXPECT_TRUE(entry.contains(
        QString::fromUtf8("\nComment[de]=Biorhythmus-Bericht für heute im Infobereich\n")))
        << entry.toStdString();
    // The leading line break and the closing "]=" pin the whole key, for example "Name[de]=" at
    // the start of a line.
    for (const char* iso : {"de", "es", "pt", "fr", "it", "nl"}) {
        EXPECT_TRUE(entry.contains(QStringLiteral("\nName[%1]=").arg(QLatin1String(iso)))) << iso;
        EXPECT_TRUE(entry.contains(QStringLiteral("\nComment[%1]=").arg(QLatin1String(iso))))
            << iso;
    }
    // English is the text of the keys without a language mark, so it must not appear a second time
    // under one.
    EXPECT_FALSE(entry.contains(QStringLiteral("[en]")));
}

}  // namespace
