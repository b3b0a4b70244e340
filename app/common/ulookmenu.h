#pragma once

// The tray menu's "Theme" and "Colours" submenus: the look of the chart and the report, and
// the palette of the tray icon, kept in the settings file as preferences. The theme is the
// whole program's: Dark gives every widget a dark palette (the desktop's own when it is
// dark), Light a light one (the desktop's own when it is light), Automatic the desktop's:
// the colour scheme of the freedesktop settings portal where one answers on the session bus,
// else the desktop's palette.

#include <QDBusConnection>
#include <QObject>
#include <QPalette>

#include <cstdint>
#include <optional>

#include "bio/uchartlook.h"

class QAction;
class QActionGroup;
class QMenu;
class TSettings;

class QDBusPendingCallWatcher;
class QDBusVariant;

// The desktop's colour scheme as org.freedesktop.portal.Settings gives it (the setting
// color-scheme of org.freedesktop.appearance), followed through its SettingChanged signal.
// The question is asked without waiting for the answer, so that a slow or missing portal never
// holds up the start; until the portal answers, and when none does, there is no scheme.
class TColorSchemePortal : public QObject {
    Q_OBJECT

public:
    enum class TScheme : uint32_t { NoPreference = 0, Dark = 1, Light = 2 };

    // Asks the portal on Bus; an answer later than TimeoutMs milliseconds counts as none.
    TColorSchemePortal(const QDBusConnection& Bus, QObject* Parent, int TimeoutMs = 2000);

    // None until the portal has answered, and when it cannot.
    std::optional<TScheme> Scheme() const { return FScheme; }
    // Whether the question has been answered or given up.
    bool Settled() const { return FSettled; }

signals:
    // The scheme became known or changed.
    void SchemeChanged();
    // The first question was answered or given up.
    void SettledNow();

private slots:
    void SettingChanged(const QString& Namespace, const QString& Key, const QDBusVariant& Value);

private:
    void Ask(const QString& Method);
    void Answered(QDBusPendingCallWatcher* Call, const QString& Method);
    void Take(const QVariant& Value);
    void Settle();

    QDBusConnection FBus;
    int FTimeout;
    std::optional<TScheme> FScheme;
    bool FSettled = false;
};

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
    // The look to draw in: Automatic is dark when the desktop's colour scheme says so, or
    // without one when the desktop's palette is dark.
    TChartLook Look() const;
    // Follows the desktop's colour scheme from Portal (not owned; it outlives the menu, or
    // null to follow the palette alone). The menu starts on the session bus's portal.
    void UsePortal(TColorSchemePortal* Portal);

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
    // Whether the desktop is dark: its colour scheme's word, else its palette's.
    bool DesktopDark() const;
    void PortalChanged();

    TSettings* FSettings;
    QMenu& FMenu;
    // The application's palette as the desktop gives it, without the theme's.
    QPalette FDesktop;
    // Set while the theme's palette is being given, which is no change of the desktop's.
    bool FApplying = false;
    TThemeChoice FTheme = TThemeChoice::Automatic;
    TChartPalette FPalette = TChartPalette::Classic;
    TColorSchemePortal* FPortal = nullptr;
    QMetaObject::Connection FPortalLink;
};
