#pragma once

// The tray menu's "Theme" and "Colours" submenus: the look of the chart and the report, and
// the palette of the tray icon, kept in the settings file as preferences.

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

    TThemeChoice ThemeChoice() const { return FTheme; }
    TChartPalette Palette() const { return FPalette; }
    // The look to draw in: Automatic is dark when the application's palette is.
    TChartLook Look() const;

    // A palette whose window colour is darker than middle grey.
    static bool IsDark(const QPalette& Palette);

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

    TSettings* FSettings;
    TThemeChoice FTheme = TThemeChoice::Automatic;
    TChartPalette FPalette = TChartPalette::Classic;
};
