#include "app/tray/utrayprogram.h"
#include "traytesting.h"

#include "app/settings/usettings.h"
#include "app/tray/uwindowprocess.h"
#include "bio/ubio.h"
#include "bio/usummary.h"
#include "confighometesting.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString Hint = QStringLiteral("Ruvidiraz Urodevadir Udavari - Today's Biorhythm Report");

// The program in the notification area, its window the stand-in of tests/app/fakewindow.py,
// ended a fifth of a second after it was hidden.
const TWindowProgram FakeWindow{QStringLiteral("python3"), {QStringLiteral(TRIVANE_FAKE_WINDOW)}, {}, 200};

class TrayProgramTest : public ConfigHomeTest {
protected:
    void SetUp() override {
        ConfigHomeTest::SetUp();
        qputenv("FAKE_WINDOW_LOG", QFile::encodeName(Home.filePath("window.log")));
    }
    void TearDown() override {
        Tray.reset();
        qunsetenv("FAKE_WINDOW_LOG");
        ConfigHomeTest::TearDown();
    }

    // The icon is made once the stand-in's notification area is seen.
    void Start() {
        Tray = std::make_unique<TTestTray>(&Now, FakeWindow);
    }
    QString ToolTip() const { return Tray->TrayIcon()->toolTip(); }
    QRgb IconColor() const { return Tray->IconPicture().pixel(1, 1); }
    // What the window's stand-in was asked, a line each.
    QStringList WindowLog() const {
        QFile log(Home.filePath("window.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                             : QStringList();
    }

    // 16 December 2026, 09:00.
    TDateTime Now = EncodeDateTime(2026, 12, 16, 9);
    std::unique_ptr<TTestTray> Tray;
};

// The shipped picture, read apart from the program's resources: what the user sees before
// saving anyone is the program's own icon, pixel for pixel.
QImage ShippedIcon() {
    return QImage(QStringLiteral(TRIVANE_SOURCE_DIR "/resources/trivane.png")).convertToFormat(QImage::Format_ARGB32);
}

TEST_F(TrayProgramTest, OwnIconHintAndMenuBeforeAnyoneIsSaved) {
    Start();
    const QImage shipped = ShippedIcon();
    ASSERT_EQ(shipped.size(), QSize(32, 32));
    EXPECT_EQ(Tray->IconPicture(), shipped);
    // What went to the notification area is that picture too.
    // Compared premultiplied: a pixmap keeps no colour under a wholly transparent pixel.
    const auto premultiplied = [](const QImage& Image) {
        return Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_EQ(premultiplied(Tray->TrayIcon()->icon().pixmap(32, 32).toImage()), premultiplied(shipped));
    EXPECT_EQ(ToolTip(), Hint);
    QStringList entries;
    for (QAction* action : Tray->TrayIcon()->contextMenu()->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, QStringList({"&Show Today's Report", "Start at &login", "&Theme", "&Colours", "-",
                                    "Notify on critical days", "Forget everything…", "-", "&Exit"}));
    // Nothing starts a window but the user.
    EXPECT_FALSE(Tray->Window()->Running());
}

// Once a person is saved the icon takes the colour of the day summary and a mark on a
// critical day, and follows the settings file when the command line changes it.
TEST_F(TrayProgramTest, IconTellsTheSavedPersonsDay) {
    {
        TSettings settings;
        settings.SavePerson({"Ann", EncodeDayNumber(2026, 11, 29)});
        settings.SetValues({{SettingKey::Person, "Ann"}, {SettingKey::Cycles, "1000000"}});
    }
    Start();
    TColorScale scale;
    BuildColourScale(scale);
    // Born 17 days ago, Physical alone: its lowest day, far from green.
    const DayNumber today = EncodeDayNumber(2026, 12, 16);
    const QRgb low = ToQColor(SummaryColor(DaySummary(today - 17, std::vector<int32_t>{23}, today), scale)).rgb();
    EXPECT_EQ(IconColor(), low);
    EXPECT_EQ(Tray->IconPicture().pixel(15, 15), low);
    EXPECT_TRUE(ToolTip().startsWith(QString::fromUtf8("\u2068Ann\u2069 — 12/16/2026\nPhysical: ")))
        << ToolTip().toStdString();

    // Born today, as the command line now says: the mark of a critical day.
    TSettings().SavePerson({"Ann", today});
    QTRY_COMPARE(Tray->IconPicture().pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_TRUE(ToolTip().endsWith("Critical day: Physical"));

    TSettings().Forget();
    QTRY_COMPARE(ToolTip(), Hint);
    EXPECT_EQ(Tray->IconPicture(), ShippedIcon());
}

// The window runs in a process of its own: what the user typed there reaches the icon, the
// process ends a while after the window was hidden, and the next window, after an end or a
// crash, starts from what the user left.
TEST_F(TrayProgramTest, WindowProcessComesAndGoesWithTheUsersInputs) {
    TSettings().SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    Start();
    EXPECT_TRUE(ToolTip().contains("Ann"));
    Tray->ShowWindow();
    QTRY_VERIFY(ToolTip().contains("Bo"));
    ASSERT_TRUE(Tray->Window()->Memory());
    EXPECT_EQ(Tray->Window()->Memory()->Birth, QDate(1980, 1, 2));
    // Hidden, the window's process ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!Tray->Window()->Running(), 5000);
    EXPECT_EQ(WindowLog(), QStringList({"tray 1", "show "}));
    EXPECT_TRUE(ToolTip().contains("Bo"));

    // The next window gets Bo back before it shows.
    Tray->ShowWindow();
    QTRY_COMPARE(WindowLog().size(), 5);
    EXPECT_EQ(WindowLog()[2], "tray 1");
    EXPECT_TRUE(WindowLog()[3].startsWith("memory {") && WindowLog()[3].contains("\"name\":\"Bo\""));
    EXPECT_EQ(WindowLog()[4], "show ");

    // Killed, it comes back at the next click with the same inputs.
    QSignalSpy ended(Tray->Window(), &TWindowProcess::Ended);
    ASSERT_EQ(::kill(pid_t(Tray->Window()->ProcessId()), SIGKILL), 0);
    ASSERT_TRUE(ended.wait(5000));
    Tray->ShowWindow();
    QTRY_COMPARE(WindowLog().size(), 8);
    EXPECT_TRUE(WindowLog()[6].contains("\"name\":\"Bo\""));

    // Exit chosen in the window ends the program.
    QSignalSpy exit(Tray->Window(), &TWindowProcess::ExitAsked);
    Tray->Window()->Forget();
    EXPECT_TRUE(exit.wait(5000));
}

// The launcher's token goes to the window that shows: in the environment of a window
// process it starts, where Qt reads it as it connects, and with the request to show. A
// token the tray program itself was started with never reaches a later window.
TEST_F(TrayProgramTest, TheLaunchersTokenReachesTheWindowItShows) {
    qputenv("XDG_ACTIVATION_TOKEN", "spent-at-login");
    Start();
    Tray->ShowWindow("launcher/1_TIME10");
    QTRY_COMPARE(WindowLog().size(), 3);
    EXPECT_EQ(WindowLog(), QStringList({"token launcher/1_TIME10", "tray 1", "show launcher/1_TIME10"}));
    QTRY_VERIFY_WITH_TIMEOUT(!Tray->Window()->Running(), 5000);
    Tray->ShowWindow();
    QTRY_COMPARE(WindowLog().size(), 6);
    EXPECT_EQ(WindowLog()[3], "tray 1");
    EXPECT_TRUE(WindowLog()[4].startsWith("memory {"));
    EXPECT_EQ(WindowLog()[5], "show ");
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace
