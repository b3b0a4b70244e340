#include "app/common/ulookmenu.h"

#include <gtest/gtest.h>

#include "app/settings/usettings.h"
#include "contrasttesting.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QAction* Item(const QMenu& Menu, const char* Name) {
    return Menu.findChild<QAction*>(QString::fromLatin1(Name));
}

QPalette WithWindow(const QColor& Color) {
    QPalette Palette = QApplication::palette();
    Palette.setColor(QPalette::Window, Color);
    return Palette;
}

}  // namespace

// A choice from either submenu changes the look at once, is kept as a preference (which
// makes the settings file) and is shown checked by the next start's menu.
TEST(LookMenu, ChoicesAreKeptAndShownAgain) {
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("trivane.conf");
    {
        TSettings Settings(Path);
        QMenu Menu;
        TLookMenu Look(Menu, nullptr, &Settings, nullptr);
        EXPECT_EQ(Look.ThemeChoice(), TLookMenu::TThemeChoice::Automatic);
        EXPECT_EQ(Look.Palette(), TChartPalette::Classic);
        EXPECT_FALSE(Settings.Remembering());
        QSignalSpy Changed(&Look, &TLookMenu::LookChanged);
        Item(Menu, "Theme_dark")->trigger();
        Item(Menu, "Colours_safe")->trigger();
        EXPECT_EQ(Changed.count(), 2);
        EXPECT_EQ(Look.Look(), (TChartLook{TChartTheme::Dark, TChartPalette::Safe}));
        EXPECT_TRUE(Settings.Remembering());
    }
    TSettings Settings(Path);
    QMenu Menu;
    TLookMenu Look(Menu, nullptr, &Settings, nullptr);
    EXPECT_EQ(Look.ThemeChoice(), TLookMenu::TThemeChoice::Dark);
    EXPECT_EQ(Look.Palette(), TChartPalette::Safe);
    EXPECT_TRUE(Item(Menu, "Theme_dark")->isChecked());
    EXPECT_FALSE(Item(Menu, "Theme_auto")->isChecked());
    EXPECT_TRUE(Item(Menu, "Colours_safe")->isChecked());
}

// A value this version does not know leaves the first start's choice.
TEST(LookMenu, UnknownKeptValuesFallBackToTheDefaults) {
    QTemporaryDir Dir;
    TSettings Settings(Dir.filePath("trivane.conf"));
    Settings.SetPreference(QStringLiteral("look/theme"), QStringLiteral("sepia"));
    Settings.SetPreference(QStringLiteral("look/palette"), QStringLiteral("neon"));
    QMenu Menu;
    TLookMenu Look(Menu, nullptr, &Settings, nullptr);
    EXPECT_EQ(Look.ThemeChoice(), TLookMenu::TThemeChoice::Automatic);
    EXPECT_EQ(Look.Palette(), TChartPalette::Classic);
}

// Automatic follows the application's palette, also when it changes; a fixed theme does not.
TEST(LookMenu, AutomaticFollowsTheDesktopPalette) {
    const QPalette Original = QApplication::palette();
    QMenu Menu;
    TLookMenu Look(Menu, nullptr, nullptr, nullptr);
    QSignalSpy Changed(&Look, &TLookMenu::LookChanged);
    QApplication::setPalette(WithWindow(QColor(0x20, 0x20, 0x28)));
    EXPECT_EQ(Look.Look().Theme, TChartTheme::Dark);
    EXPECT_GE(Changed.count(), 1);
    QApplication::setPalette(WithWindow(QColor(0xEF, 0xEF, 0xEF)));
    EXPECT_EQ(Look.Look().Theme, TChartTheme::Light);
    Item(Menu, "Theme_dark")->trigger();
    EXPECT_EQ(Look.Look().Theme, TChartTheme::Dark);
    const int Before = Changed.count();
    QApplication::setPalette(WithWindow(QColor(0x20, 0x20, 0x28)));
    EXPECT_EQ(Changed.count(), Before);
    QApplication::setPalette(Original);
}

// The theme is the widgets' too: Dark gives them a dark palette whose text reads well, Light
// and Automatic give the desktop's back; on a dark desktop Dark keeps the desktop's own and
// Light gives a light one. Gone, the menu leaves the desktop's palette.
TEST(LookMenu, TheThemeGivesTheWidgetsItsPalette) {
    const QPalette Original = QApplication::palette();
    ASSERT_FALSE(TLookMenu::IsDark(Original));
    {
        QMenu Menu;
        TLookMenu Look(Menu, nullptr, nullptr, nullptr);
        EXPECT_EQ(QApplication::palette(), Original);
        Item(Menu, "Theme_dark")->trigger();
        const QPalette Dark = QApplication::palette();
        EXPECT_TRUE(TLookMenu::IsDark(Dark));
        const struct {
            QPalette::ColorGroup Group;
            QPalette::ColorRole Fore, Back;
            double Least;
        } Pairs[] = {
            {QPalette::Active, QPalette::WindowText, QPalette::Window, 4.5},
            {QPalette::Active, QPalette::Text, QPalette::Base, 4.5},
            {QPalette::Active, QPalette::ButtonText, QPalette::Button, 4.5},
            {QPalette::Active, QPalette::HighlightedText, QPalette::Highlight, 4.5},
            {QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase, 4.5},
            {QPalette::Active, QPalette::PlaceholderText, QPalette::Base, 4.5},
            {QPalette::Disabled, QPalette::WindowText, QPalette::Window, 3.0},
            {QPalette::Disabled, QPalette::Text, QPalette::Base, 3.0},
        };
        for (const auto& Pair : Pairs) {
            SCOPED_TRACE(int(Pair.Fore));
            EXPECT_GE(Contrast(Dark.color(Pair.Group, Pair.Fore).rgb(), Dark.color(Pair.Group, Pair.Back).rgb()),
                      Pair.Least);
        }
        Item(Menu, "Theme_light")->trigger();
        EXPECT_EQ(QApplication::palette(), Original);
        Item(Menu, "Theme_dark")->trigger();
        Item(Menu, "Theme_auto")->trigger();
        EXPECT_EQ(QApplication::palette(), Original);

        const QPalette DarkDesktop = TLookMenu::DarkPalette();
        QPalette Desktop = DarkDesktop;
        Desktop.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        QApplication::setPalette(Desktop);
        EXPECT_EQ(QApplication::palette(), Desktop);
        Item(Menu, "Theme_dark")->trigger();
        EXPECT_EQ(QApplication::palette(), Desktop);
        Item(Menu, "Theme_light")->trigger();
        EXPECT_FALSE(TLookMenu::IsDark(QApplication::palette()));
        // The desktop turns light while Light is chosen: its own palette is light enough.
        QApplication::setPalette(Original);
        EXPECT_EQ(QApplication::palette(), Original);
        Item(Menu, "Theme_dark")->trigger();
        EXPECT_TRUE(TLookMenu::IsDark(QApplication::palette()));
    }
    EXPECT_EQ(QApplication::palette(), Original);
}
