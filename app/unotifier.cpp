#include "app/unotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

bool SendNotification(const QString& Title, const QString& Body, QSystemTrayIcon* Tray) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(Service)) {
        QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Service,
                                                           QStringLiteral("Notify"));
        // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
        call << QStringLiteral("Trivane") << 0u << QStringLiteral("trivane") << Title << Body
             << QStringList() << QVariantMap() << -1;
        // A quarter of a second at most: a service that does not answer must not hold up
        // the window.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 250);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    if (!Tray || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    Tray->showMessage(Title, Body, QSystemTrayIcon::Warning);
    return true;
}
