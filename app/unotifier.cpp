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

// A service that shows markup in the body would read a name such as "<b>Ann" as markup;
// for it the body is escaped, for any other it goes as plain text.
bool ShowsBodyMarkup(QDBusConnection& Bus) {
    const QDBusMessage reply =
        Bus.call(QDBusMessage::createMethodCall(Service, ObjectPath, Service,
                                                QStringLiteral("GetCapabilities")),
                 QDBus::Block, 250);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
}

}  // namespace

bool SendNotification(const QString& Title, const QString& Body, QSystemTrayIcon* Tray) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(Service)) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(Service, ObjectPath, Service, QStringLiteral("Notify"));
        // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
        const QString body = ShowsBodyMarkup(bus) ? Body.toHtmlEscaped() : Body;
        call << QStringLiteral("Trivane") << 0u << QStringLiteral("trivane") << Title << body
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
