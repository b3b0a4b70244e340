// The window's report follows the look of the tray menu, and Automatic follows the desktop's
// palette. The report view gets a stand-in browser module (fakebrowser.cpp) that keeps the
// page it was given, so no web engine starts.

#include "windowtesting.h"

#include "app/window/uiepanel.h"
#include "report/ureportlook.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTabWidget>

namespace {

class MonitorLookTest : public WindowTest {
protected:
    // Shown on its "Report" tab, which gives the report view its browser and the first page.
    void ShowReport() {
        ShowActive();
        Control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ShownPage().isEmpty(); }, 10000))
            << "the stand-in browser module was not loaded";
    }

    // The last page the report view showed.
    QString ShownPage() const {
        const QWidget* browser = Window->ReportView()->Browser();
        return browser ? browser->property("html").toString() : QString();
    }

    // Waits until the shown page is that of Look: its body and its first bar.
    bool ShowsLook(TChartLook Look) const {
        const TReportColors& colours = ReportColors(Look);
        const QString body = Look == TChartLook{}
                                 ? QStringLiteral("<body bgcolor=white>")
                                 : QStringLiteral("<body bgcolor=\"#%1\" text=\"#%2\" style=\"color: #%2\">")
                                       .arg(colours.Page, colours.Text);
        const QString bar = QStringLiteral("color=\"#%1\">&#9632;").arg(colours.Bars[0]);
        return QTest::qWaitFor(
            [&] { return ShownPage().contains(body) && ShownPage().contains(bar); }, 10000);
    }
};

TEST_F(MonitorLookTest, ReportFollowsTheMenusLook) {
    ShowReport();
    EXPECT_TRUE(ShowsLook({}));
    Control<QAction>("Theme_dark")->trigger();
    EXPECT_TRUE(ShowsLook({TChartTheme::Dark, TChartPalette::Classic})) << qPrintable(ShownPage().left(500));
    Control<QAction>("Colours_safe")->trigger();
    EXPECT_TRUE(ShowsLook({TChartTheme::Dark, TChartPalette::Safe}));
    Control<QAction>("Theme_light")->trigger();
    EXPECT_TRUE(ShowsLook({TChartTheme::Light, TChartPalette::Safe}));
    Control<QAction>("Colours_classic")->trigger();
    EXPECT_TRUE(ShowsLook({}));
}

TEST_F(MonitorLookTest, AutomaticReportTurnsDarkWithTheDesktop) {
    const QPalette original = QApplication::palette();
    ShowReport();
    EXPECT_TRUE(ShowsLook({}));
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    EXPECT_TRUE(ShowsLook({TChartTheme::Dark, TChartPalette::Classic}));
    QApplication::setPalette(original);
    EXPECT_TRUE(ShowsLook({}));
}

}  // namespace
