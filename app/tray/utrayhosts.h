#pragma once

// The desktop's hosts for the tray icon: a StatusNotifierItem watcher with a host on the
// session bus (KDE Plasma, GNOME's AppIndicator extension, most Wayland panels) and, on
// X11, the owner of the freedesktop system tray selection. Either may come after the
// program (at a login that starts Trivane before the panel) and either may go and come
// back (a panel that restarts), so both are followed for as long as the program runs.
//
// Qt decides once, when the first tray icon is made, whether the icon goes to a watcher
// or to the X11 tray, and never asks again; the tray program therefore makes its icon only
// once this says a host is there.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <cstdint>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

class TTrayHosts : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TTrayHosts(QObject* Parent = nullptr);
    ~TTrayHosts() override;

    // Whether a host could keep the icon now.
    bool Present() const { return FWatcherHost || FXTrayOwner != 0; }
    // A watcher that has a host registered is on the session bus.
    bool WatcherHost() const { return FWatcherHost; }
    // The X11 tray selection has an owner (always false off X11).
    bool XTray() const { return FXTrayOwner != 0; }

    // The watcher's well-known name on the session bus.
    static const QString WatcherService;
    // How long a watcher may take to say whether it has a host, in ms; a watcher that does
    // not answer at start is taken to have none until it says so.
    static constexpr int WatcherTimeout = 2000;

signals:
    // A host came or went.
    void Changed();

private slots:
    void HostRegistered();

private:
    void WatchBus();
    void WatcherOwnerChanged(const QString& Service, const QString& OldOwner, const QString& NewOwner);
    void AskWatcherForHost();
    void WatcherAnswered(QDBusPendingCallWatcher* Call);
    void SetWatcherHost(bool Host);

    void WatchXTray();
    void FollowXTrayOwner();
    void SetXTrayOwner(uint32_t Owner);
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

    QDBusServiceWatcher* FServiceWatcher = nullptr;
    // Answers to an older question of a watcher that has since gone count for nothing.
    int FQuestion = 0;
    bool FWatcherHost = false;

    // X11 atoms and windows (xcb ids); 0 where there is none.
    void* FConnection = nullptr;
    uint32_t FRoot = 0;
    uint32_t FSelection = 0;
    uint32_t FManager = 0;
    uint32_t FXTrayOwner = 0;
};
