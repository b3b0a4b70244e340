#pragma once

// The program's D-Bus interface, owned by the process that waits in the tray: the name
// io.github.trivane.Trivane on the session bus, the object /io/github/trivane/Trivane and its
// interface io.github.trivane.Trivane1, as resources/dbus/io.github.trivane.Trivane1.xml
// describes them. Its answers are the command line's own, byte for byte: Status() is what
// `trivane --status --format json` prints, Report() and CriticalDays() what --report and
// --critical print with --format json, and bad arguments are refused with the command line's
// words.

#include "app/cli/ucommandline.h"
#include "bio/uchartinputs.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What only the owner knows. Each may be left empty: the settings' tray person, the system
// clock and no window then stand in.
struct TDBusHooks {
    // The person whose day the tray icon shows; none lets --status find the tray's person in
    // the settings, as the command line does.
    std::function<std::optional<TPerson>()> TrayPerson;
    // The moment now, local time.
    TClock ReadClock;
    // Brings the window up, starting it when it is not running. Called while the caller
    // waits for its answer, so it must not wait for the window itself.
    std::function<void()> ShowWindow;
};

class TDBusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.trivane.Trivane1")

public:
    static const QString ServiceName;
    static const QString ObjectPath;
    static const QString InterfaceName;
    // The errors' names. InvalidArgs: an argument the command line would refuse. NoPerson:
    // Status() or DayChanged without anyone to tell about. Failed: a right request that could
    // still not be answered (a clock outside the years 1..9999, no memory).
    static const QString InvalidArgsError;
    static const QString NoPersonError;
    static const QString FailedError;

    explicit TDBusService(TDBusHooks Hooks, QObject* Parent = nullptr);
    ~TDBusService() override;
    TDBusService(const TDBusService&) = delete;
    TDBusService& operator=(const TDBusService&) = delete;

    // Puts the object on Bus and takes the name. When there is no bus, or another program
    // owns the name, says so in one line on standard error and returns false; the program
    // goes on without D-Bus then.
    bool Start(const QDBusConnection& Bus = QDBusConnection::sessionBus());
    bool Started() const { return FStarted; }

    // Emits DayChanged with Status() as it is now. The owner calls it at midnight and when
    // the tray's person changes; nothing is sent before Start or without anyone to tell about.
    void AnnounceDay();

    // The D-Bus methods. Their parameters are named as a D-Bus caller sees them, in D-Bus's
    // own lower case. Called from C++ rather than over the bus, a refused call returns "".
public slots:
    Q_SCRIPTABLE void ShowWindow();
    Q_SCRIPTABLE QString Status();
    Q_SCRIPTABLE QString Report(const QString& person, const QString& date);
    Q_SCRIPTABLE QString CriticalDays(const QString& person, const QString& from, int days);

signals:
    Q_SCRIPTABLE void DayChanged(const QString& status);

private:
    // The command line's answer to the arguments that Arguments makes, or the error to send:
    // BadInput names the error of the command line's refusals, which Arguments may throw too.
    struct TAnswer {
        QString Text;
        QString Error;
        QString Message;
    };
    TAnswer Answer(const std::function<QStringList()>& Arguments, const QString& BadInput) const;
    TAnswer StatusAnswer() const;
    // Text, or the error sent to the caller.
    QString Reply(const TAnswer& Answer);
    TDateTime Now() const;

    TDBusHooks FHooks;
    QDBusConnection FBus;
    bool FStarted = false;
};
