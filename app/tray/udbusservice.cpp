#include "app/tray/udbusservice.h"

#include "app/cli/uparsers.h"
#include "lang/utext.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

#include <new>
#include <stdexcept>
#include <utility>

const QString TDBusService::ServiceName = QStringLiteral("io.github.trivane.Trivane");
const QString TDBusService::ObjectPath = QStringLiteral("/io/github/trivane/Trivane");
const QString TDBusService::InterfaceName = QStringLiteral("io.github.trivane.Trivane1");
const QString TDBusService::InvalidArgsError =
    QStringLiteral("io.github.trivane.Trivane1.Error.InvalidArgs");
const QString TDBusService::NoPersonError = QStringLiteral("io.github.trivane.Trivane1.Error.NoPerson");
const QString TDBusService::FailedError = QStringLiteral("io.github.trivane.Trivane1.Error.Failed");

TDBusService::TDBusService(TDBusHooks Hooks, QObject* Parent)
    : QObject(Parent), FHooks(std::move(Hooks)), FBus(QString()) {}

TDBusService::~TDBusService() {
    if (!FStarted)
        return;
    FBus.unregisterService(ServiceName);
    FBus.unregisterObject(ObjectPath);
}

bool TDBusService::Start(const QDBusConnection& Bus) {
    if (FStarted)
        return true;
    if (!Bus.isConnected()) {
        Warn(QStringLiteral("no session bus: going on without D-Bus"));
        return false;
    }
    FBus = Bus;
    // The object comes first: a caller that the bus started the program for asks it as soon
    // as the name is taken.
    if (!FBus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableContents)) {
        Warn(QStringLiteral("the object %1 is on the session bus already: going on without D-Bus")
                 .arg(ObjectPath));
        return false;
    }
    // Never queued: a program waiting for the name would answer nobody, and the other one
    // keeps it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        FBus.interface()->registerService(ServiceName, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        FBus.unregisterObject(ObjectPath);
        Warn(reply.isValid()
                 ? QStringLiteral("another program owns %1 on the session bus: going on without "
                                  "D-Bus")
                       .arg(ServiceName)
                 : QStringLiteral("the session bus refused %1 (%2): going on without D-Bus")
                       .arg(ServiceName, reply.error().message()));
        return false;
    }
    FStarted = true;
    return true;
}

void TDBusService::AnnounceDay() {
    if (!FStarted)
        return;
    const TAnswer answer = StatusAnswer();
    if (answer.Error.isEmpty())
        emit DayChanged(answer.Text);
}

void TDBusService::ShowWindow() {
    if (FHooks.ShowWindow)
        FHooks.ShowWindow();
}

QString TDBusService::Status() {
    return Reply(StatusAnswer());
}

QString TDBusService::Report(const QString& person, const QString& date) {
    return Reply(Answer(
        [&] {
            // --now takes a time of day too; the interface promises a date.
            ParseDate(date);
            return QStringList{QStringLiteral("--report"), QStringLiteral("--format=json"),
                               QStringLiteral("--person=") + person, QStringLiteral("--now=") + date};
        },
        InvalidArgsError));
}

QString TDBusService::CriticalDays(const QString& person, const QString& from, int days) {
    return Reply(Answer(
        [&] {
            return QStringList{QStringLiteral("--critical"), QStringLiteral("--format=json"),
                               QStringLiteral("--person=") + person, QStringLiteral("--from=") + from,
                               QStringLiteral("--days=") + QString::number(days)};
        },
        InvalidArgsError));
}

// Values go after '=': a name or a date that starts with "--" is then a value all the same.
TDBusService::TAnswer TDBusService::Answer(const std::function<QStringList()>& Arguments,
                                           const QString& BadInput) const {
    try {
        const QByteArray text = CommandLineAnswer(Arguments(), [this] { return Now(); });
        return {QString::fromUtf8(text), {}, {}};
    } catch (const ECommandLine& error) {
        return {{}, BadInput, QString::fromUtf8(error.what())};
    } catch (const std::bad_alloc&) {
        return {{}, FailedError, QStringLiteral("out of memory")};
    } catch (const std::exception& error) {
        return {{}, FailedError, QString::fromUtf8(error.what())};
    }
}

// The tray's person by name and birth date, so that the line is that of --status --name
// --birth; without one, --status looks in the settings as on the command line. The cycles
// and the palette come from the settings either way, as the tray's do.
TDBusService::TAnswer TDBusService::StatusAnswer() const {
    return Answer(
        [this] {
            QStringList arguments{QStringLiteral("--status"), QStringLiteral("--format=json")};
            if (const std::optional<TPerson> person =
                    FHooks.TrayPerson ? FHooks.TrayPerson() : std::nullopt) {
                arguments << QStringLiteral("--name=") + person->Name
                          << QStringLiteral("--birth=") + IsoDate(person->Birth);
            }
            return arguments;
        },
        NoPersonError);
}

QString TDBusService::Reply(const TAnswer& Answer) {
    if (!Answer.Error.isEmpty() && calledFromDBus())
        sendErrorReply(Answer.Error, Answer.Message);
    return Answer.Text;
}

TDateTime TDBusService::Now() const {
    return FHooks.ReadClock ? FHooks.ReadClock() : Clock();
}
