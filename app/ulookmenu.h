#pragma once

// The tray menu's "Theme" and "Colours" submenus: the look of the chart and the report, and
// the palette of the tray icon, kept in the settings file as preferences. The theme is the
// whole program's: Dark gives every widget a dark palette (the desktop's own when it is
// dark), Light a light one (the desktop's own when it is light), Automatic the desktop's.

#include <QObject>
#include <QPalette>

#include "bio/uchartlook.h"

class QAction;
class QActionGroup;
class QMenu;
class TSettings;

class TLookMenu : public QObject {
    Q_OBJECT

public:
    enum class TThemeChoice : uint8_t { Automatic, Light, Dark };

    // Adds both submenus to Menu before Before (null: at its end), showing the choices kept
    // in Settings (null: nothing kept, the first start's choices).
    TLookMenu(QMenu& Menu, QAction* Before, TSettings* Settings, QObject* Parent);
    // Gives the application the desktop's palette back.
    ~TLookMenu() override;

    TThemeChoice ThemeChoice() const { return FTheme; }
    // Reads the choices again, as another of the program's menus may have changed them;
    // reports LookChanged when they did.
    void FollowSettings();
    TChartPalette Palette() const { return FPalette; }
    // The look to draw in: Automatic is dark when the application's palette is.
    TChartLook Look() const;

    // A palette whose window colour is darker than middle grey.
    static bool IsDark(const QPalette& Palette);
    // The widgets' palette of the dark theme on a light desktop.
    static QPalette DarkPalette();

signals:
    // A choice was made from the menu, or the desktop's palette changed under Automatic.
    void LookChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ReadSettings();
    void ChooseTheme(TThemeChoice Choice);
    void ChoosePalette(TChartPalette Palette);
    void Keep(const QString& Key, const QString& Value);
    // Gives the application the palette of the chosen theme.
    void ApplyPalette();

    TSettings* FSettings;
    QMenu& FMenu;
    // The application's palette as the desktop gives it, without the theme's.
    QPalette FDesktop;
    // Set while the theme's palette is being given, which is no change of the desktop's.
    bool FApplying = false;
    TThemeChoice FTheme = TThemeChoice::Automatic;
    TChartPalette FPalette = TChartPalette::Classic;
};
