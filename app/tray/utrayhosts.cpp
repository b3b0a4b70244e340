#include "app/tray/utrayhosts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#ifdef TRIVANE_HAS_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

const QString TTrayHosts::WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

namespace {

const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// The question never starts a watcher: without one the bus itself answers at once that
// there is none.
QDBusMessage HostQuestion() {
    QDBusMessage question = QDBusMessage::createMethodCall(
        TTrayHosts::WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    question << TTrayHosts::WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    question.setAutoStartService(false);
    return question;
}

bool SaysHost(const QDBusMessage& Reply) {
    return Reply.type() == QDBusMessage::ReplyMessage &&
           Reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

}  // namespace

TTrayHosts::TTrayHosts(QObject* Parent) : QObject(Parent) {
    WatchBus();
    WatchXTray();
}

TTrayHosts::~TTrayHosts() = default;

void TTrayHosts::WatchBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    FServiceWatcher = new QDBusServiceWatcher(WatcherService, bus,
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(FServiceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &TTrayHosts::WatcherOwnerChanged);
    // A watcher may come before its panel, which registers as its host a moment later.
    for (const char* change : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus.connect(WatcherService, WatcherPath, WatcherService, QString::fromLatin1(change), this,
                    SLOT(HostRegistered()));
    }
    // At start the answer is waited for, since it decides whether the window shows at once.
    FWatcherHost = SaysHost(bus.call(HostQuestion(), QDBus::Block, WatcherTimeout));
}

void TTrayHosts::HostRegistered() {
    AskWatcherForHost();
}

void TTrayHosts::WatcherOwnerChanged(const QString&, const QString&, const QString& NewOwner) {
    ++FQuestion;
    if (NewOwner.isEmpty()) {
        SetWatcherHost(false);
        return;
    }
    AskWatcherForHost();
}

// Later answers are not waited for: the program goes on while a new watcher starts up.
void TTrayHosts::AskWatcherForHost() {
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(HostQuestion(), WatcherTimeout);
    auto* answer = new QDBusPendingCallWatcher(call, this);
    answer->setProperty("question", ++FQuestion);
    connect(answer, &QDBusPendingCallWatcher::finished, this, &TTrayHosts::WatcherAnswered);
}

void TTrayHosts::WatcherAnswered(QDBusPendingCallWatcher* Call) {
    Call->deleteLater();
    if (Call->property("question").toInt() != FQuestion)
        return;
    SetWatcherHost(SaysHost(Call->reply()));
}

void TTrayHosts::SetWatcherHost(bool Host) {
    if (Host == FWatcherHost)
        return;
    const bool was = Present();
    FWatcherHost = Host;
    if (Present() != was)
        emit Changed();
}

#ifdef TRIVANE_HAS_XCB

namespace {

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* Connection, const QByteArray& Name) {
    return xcb_intern_atom(Connection, 0, uint16_t(Name.size()), Name.constData());
}

xcb_atom_t Atom(xcb_connection_t* Connection, xcb_intern_atom_cookie_t Asked) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection, Asked, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

void TTrayHosts::WatchXTray() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    auto* connection = x11->connection();
    // The tray of the screen the display names, as the tray icon itself uses.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    if (!screens.data)
        return;
    FConnection = connection;
    FRoot = screens.data->root;
    // All three questions go before any answer is waited for: one round trip to the display.
    const xcb_intern_atom_cookie_t selection =
        AskAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
    const xcb_intern_atom_cookie_t manager = AskAtom(connection, "MANAGER");
    const xcb_get_window_attributes_cookie_t rootAttributes =
        xcb_get_window_attributes(connection, FRoot);
    FSelection = Atom(connection, selection);
    FManager = Atom(connection, manager);
    // A new tray tells the root window's listeners; Qt's own mask there is kept.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, rootAttributes, nullptr), &std::free);
    if (FSelection == XCB_ATOM_NONE || FManager == XCB_ATOM_NONE)
        return;
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, FRoot, XCB_CW_EVENT_MASK, &mask);
    QCoreApplication::instance()->installNativeEventFilter(this);
    FollowXTrayOwner();
}

void TTrayHosts::FollowXTrayOwner() {
    auto* connection = static_cast<xcb_connection_t*>(FConnection);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, FSelection), nullptr),
        &std::free);
    SetXTrayOwner(reply ? reply->owner : 0);
}

void TTrayHosts::SetXTrayOwner(uint32_t Owner) {
    if (Owner == FXTrayOwner)
        return;
    const bool was = Present();
    FXTrayOwner = Owner;
    if (Owner) {
        // The tray's end is the end of its window. A window gone before it could be
        // watched leaves the selection to whoever holds it now.
        auto* connection = static_cast<xcb_connection_t*>(FConnection);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        if (xcb_generic_error_t* error = xcb_request_check(
                connection, xcb_change_window_attributes_checked(connection, Owner, XCB_CW_EVENT_MASK, &mask))) {
            std::free(error);
            FXTrayOwner = 0;
            FollowXTrayOwner();
            return;
        }
    }
    if (Present() != was)
        emit Changed();
}

bool TTrayHosts::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    if (!FConnection || EventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    switch (event->response_type & ~0x80) {
    case XCB_CLIENT_MESSAGE: {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == FManager && message->format == 32 && message->data.data32[1] == FSelection)
            SetXTrayOwner(message->data.data32[2]);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == FXTrayOwner)
            FollowXTrayOwner();
        break;
    default:
        break;
    }
    // Qt's own tray icon follows the same events.
    return false;
}

#else

void TTrayHosts::WatchXTray() {}
void TTrayHosts::FollowXTrayOwner() {}
void TTrayHosts::SetXTrayOwner(uint32_t) {}
bool TTrayHosts::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif
