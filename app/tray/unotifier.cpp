#include "app/tray/unotifier.h"
#include "lang/utext.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");

// How long the service may take to tell whether it shows markup, in ms; one that cannot
// say by then gets the body as plain text.
constexpr int CapabilitiesTimeout = 2000;

QDBusMessage ServiceCall(const QString& Method) {
    return QDBusMessage::createMethodCall(Service, ObjectPath, Service, Method);
}

bool ServiceRunning(QDBusConnection& Bus) {
    return Bus.isConnected() && Bus.interface() && Bus.interface()->isServiceRegistered(Service);
}

// Runs Done with the call's watcher once Call has its answer, an error or has timed out.
// The watcher belongs to the application, so that a call still open at the end goes with it.
template <typename TDone>
void WhenAnswered(const QDBusPendingCall& Call, TDone Done) {
    auto* watcher = new QDBusPendingCallWatcher(Call, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [Done](QDBusPendingCallWatcher* Watcher) {
                         Watcher->deleteLater();
                         Done(*Watcher);
                     });
}

// A call that ends in an error before its time is up was not shown: the service was gone,
// refused it, or left the bus while at it. Only the bus's own "no reply" at the end of the
// time means a service that has the notification and is merely slow.
bool ShownAnyway(const QDBusError& Error, qint64 Elapsed, int ReplyTimeout) {
    const bool silence = Error.type() == QDBusError::NoReply ||
                         Error.type() == QDBusError::Timeout ||
                         Error.type() == QDBusError::TimedOut;
    // The bus's timer may run out a little early.
    return silence && Elapsed >= ReplyTimeout - ReplyTimeout / 10;
}

void Notify(QDBusConnection Bus, const QString& Title, const QString& Body,
            const std::function<bool()>& Fallback, int ReplyTimeout) {
    QDBusMessage call = ServiceCall(QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
    call << QStringLiteral("Trivane") << 0u << QStringLiteral("trivane") << Title << Body
         << QStringList() << QVariantMap() << -1;
    QElapsedTimer sent;
    sent.start();
    WhenAnswered(Bus.asyncCall(call, ReplyTimeout), [=](const QDBusPendingCallWatcher& Answer) {
        if (!Answer.isError() || ShownAnyway(Answer.error(), sent.elapsed(), ReplyTimeout))
            return;
        if (!Fallback())
            Warn(QStringLiteral("cannot show a notification: ") + Answer.error().message());
    });
}

}  // namespace

bool SendNotification(const QString& Title, const QString& Body, QSystemTrayIcon* Tray) {
    return SendNotification(Title, Body, [Tray = QPointer(Tray), Title, Body] {
        if (!Tray || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        Tray->showMessage(Title, Body, QSystemTrayIcon::Warning);
        return true;
    });
}

bool SendNotification(const QString& Title, const QString& Body, std::function<bool()> Fallback,
                      int ReplyTimeout) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!ServiceRunning(bus))
        return Fallback();
    // A service that shows markup in the body would read a name such as "<b>Ann" as markup;
    // for it the body is escaped, for any other it goes as plain text.
    WhenAnswered(bus.asyncCall(ServiceCall(QStringLiteral("GetCapabilities")),
                               std::min(CapabilitiesTimeout, ReplyTimeout)),
                 [=](const QDBusPendingCallWatcher& Answer) {
                     const QDBusMessage reply = Answer.reply();
                     const bool markup =
                         reply.type() == QDBusMessage::ReplyMessage &&
                         !reply.arguments().isEmpty() &&
                         reply.arguments().first().toStringList().contains(
                             QStringLiteral("body-markup"));
                     Notify(bus, Title, markup ? Body.toHtmlEscaped() : Body, Fallback,
                            ReplyTimeout);
                 });
    return true;
}
