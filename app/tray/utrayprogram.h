#pragma once

// The program that waits in the notification area: the icon in the colour of the person's
// day with its tooltip and menu, the day's notification, the midnight timer and the window,
// which runs in a process of its own (app/uwindowprocess.h). It builds no window and never
// loads the web engine, so that it stays small for as long as the user's session lasts.

#include "app/common/uprogrammenu.h"
#include "bio/uchartinputs.h"
#include "plot/ugradient.h"

#include <QImage>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QTimer;
class TDayClock;
class TDBusService;
class TSettings;
class TTrayHosts;
class TWindowProcess;

// How the window's process is started.
struct TWindowProgram {
    QString Program;
    QStringList Arguments;
    // Entries "NAME=VALUE" added to the environment.
    QStringList Environment;
    int LingerMs = 120000;
};

class TTrayProgram : public QObject {
    Q_OBJECT

public:
    // Clock gives the current local date and time.
    TTrayProgram(const TWindowProgram& Window, std::function<TDateTime()> Clock = ::Clock,
                 QObject* Parent = nullptr);
    ~TTrayProgram() override;

    // Whether the desktop has a notification area to keep the icon in.
    virtual bool TrayAvailable() const;
    // Makes the icon once a notification area is there, and tells the window whether one
    // is (closing the window then hides it instead of ending the program). Runs whenever a
    // host comes or goes.
    void FollowTrayHosts();
    // Shows the window, starting its process when none runs.
    void ShowWindow(const QByteArray& ActivationToken = {});
    // Paints the icon and its tooltip: today's state of the tray's person once a person is
    // saved, the program's own icon and its hint before.
    void UpdateTray();
    // Sends today's critical-day notification once a day, when asked for.
    void NotifyCriticalDay();
    // What the midnight timer runs: the icon and the notification of the new day.
    void DayChanged();
    // The person the icon tells of, and the cycles that count: the window's, else the one
    // chosen last, else the first saved; none before a person is saved.
    std::optional<TPerson> TrayPerson(std::vector<bool>& Shown) const;

    // None until a notification area was there.
    QSystemTrayIcon* TrayIcon() const { return FTrayIcon; }
    // The icon's tooltip as last set.
    const QString& ToolTip() const { return FToolTip; }
    // The icon's image as last painted.
    const QImage& IconPicture() const { return FIconPicture; }
    TWindowProcess* Window() const { return FWindow; }
    TSettings* Settings() const { return FSettings.get(); }
    // The program's D-Bus interface, off the bus until its Start().
    TDBusService* DBus() const { return FDBus; }

private:
    void CreatePopupMenu();
    void CreateTrayIcon();
    void OpenSettings();
    void ConnectParts();
    void SettingsChanged();
    void PaintOwnIcon();
    void ShowIcon(const QImage& Picture, const QString& ToolTip);
    void Exit1Click();
    void CreateDBusService();
    void AnnouncePersonChange();

    TDayClock* FDay = nullptr;
    TColorScale ColorScale;
    // The icon as the program ships it, which today's state is painted onto.
    QImage FIconBase;
    QImage FIconPicture;
    QString FToolTip;
    std::unique_ptr<TSettings> FSettings;
    QMenu* PopupMenu1 = nullptr;
    TProgramMenu FItems;
    TTrayHosts* FHosts = nullptr;
    QSystemTrayIcon* FTrayIcon = nullptr;
    TWindowProcess* FWindow = nullptr;
    TDBusService* FDBus = nullptr;
    // The person DayChanged told of last, so that only a change of person is told again.
    std::optional<TPerson> FAnnounced;
    QTimer* FPersonSettle = nullptr;
};
