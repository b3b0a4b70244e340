// Status() over D-Bus, answered by an idle program: this program starts itself a second time
// with --serve as that program (a TDBusService on the session bus and nothing else), with a
// settings file of 20 saved people, and calls it as a status bar would. Beside it, the same
// answer made in this process without the bus, and a Ping of the serving program: the bus's
// round trip alone. Run it on a session bus of its own:
//
//   dbus-run-session -- build/bench/dbus_bench

#include "app/tray/udbusservice.h"
#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const ServeFlag = "--serve";

// The person the tray shows in the serving program.
const TPerson Shown{QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};

int Serve() {
    TDBusService service(TDBusHooks{[] { return Shown; }, {}, {}});
    if (!service.Start())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

QDBusMessage Call(const QString& Interface, const QString& Method) {
    return QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        TDBusService::ServiceName, TDBusService::ObjectPath, Interface, Method));
}

void CallOrFail(benchmark::State& State, const QString& Interface, const QString& Method) {
    for (auto _ : State) {
        const QDBusMessage reply = Call(Interface, Method);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            State.SkipWithError(qPrintable(reply.errorMessage()));
            return;
        }
        benchmark::DoNotOptimize(reply);
    }
}

void BM_StatusOverDBus(benchmark::State& State) {
    CallOrFail(State, TDBusService::InterfaceName, QStringLiteral("Status"));
}
BENCHMARK(BM_StatusOverDBus)->Unit(benchmark::kMicrosecond);

// A status bar asks now and then: each call comes after 100 ms in which the serving program
// slept, its caches gone cold. Only the call is timed.
void BM_StatusOverDBusAfterRest(benchmark::State& State) {
    for (auto _ : State) {
        QThread::msleep(100);
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = Call(TDBusService::InterfaceName, QStringLiteral("Status"));
        State.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            State.SkipWithError(qPrintable(reply.errorMessage()));
            return;
        }
    }
}
BENCHMARK(BM_StatusOverDBusAfterRest)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The round trip to the serving program without any work of ours.
void BM_PingOverDBus(benchmark::State& State) {
    CallOrFail(State, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
}
BENCHMARK(BM_PingOverDBus)->Unit(benchmark::kMicrosecond);

// The answer alone, as the serving program makes it: the settings file read for the cycles
// and the palette, the day computed, the JSON written.
void BM_StatusInProcess(benchmark::State& State) {
    const QStringList arguments{QStringLiteral("--status"), QStringLiteral("--format=json"),
                                QStringLiteral("--name=") + Shown.Name,
                                QStringLiteral("--birth=") + IsoDate(Shown.Birth)};
    for (auto _ : State)
        benchmark::DoNotOptimize(CommandLineAnswer(arguments));
}
BENCHMARK(BM_StatusInProcess)->Unit(benchmark::kMicrosecond);

// Twenty saved people and the window's choices, as a settings file of a family has them.
void FillSettings() {
    TSettings settings;
    std::vector<TPerson> people;
    for (int i = 0; i < 20; ++i)
        people.push_back({QStringLiteral("Person %1").arg(i), EncodeDayNumber(1950 + i * 3, 1 + i % 12, 1 + i)});
    people.push_back(Shown);
    settings.SavePeople(people);
    settings.SetValues({{SettingKey::Person, Shown.Name}, {SettingKey::Cycles, QStringLiteral("1110000")}});
}

}  // namespace

int main(int argc, char** argv) {
    const bool serving = argc > 1 && std::strcmp(argv[1], ServeFlag) == 0;
    if (!serving) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
    }
    QCoreApplication app(argc, argv);
    if (serving)
        return Serve();
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fputs("dbus_bench: no session bus: run it under dbus-run-session\n", stderr);
        return 1;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    FillSettings();

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ServeFlag)});
    if (!server.waitForReadyRead(10000) || !server.readLine().startsWith("ready")) {
        std::fputs("dbus_bench: the serving program did not take the name\n", stderr);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server.terminate();
    server.waitForFinished();
    return 0;
}
