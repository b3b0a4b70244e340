#include "app/cli/ucommandline.h"
#include "app/tray/udbusservice.h"
#include "app/tray/ushowrequest.h"
#include "app/tray/usingleinstance.h"
#include "app/tray/utrayprogram.h"
#include "app/tray/uwindowprocess.h"
#include "app/usignals.h"
#include "app/ustartup.h"
#include "app/window/ubmonitor.h"
#include "app/window/uwindowlink.h"
#include "lang/utext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <memory>

#include <unistd.h>

namespace {

// Charts and PDF reports are drawn without widgets, but their text needs the fonts of a GUI
// application; the other modes need neither.
bool DrawsText(const QStringList& Arguments) {
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString& argument = Arguments[i];
        if (argument == QLatin1String("--chart") || argument.startsWith(QLatin1String("--chart=")))
            return true;
        const bool pdf = argument.compare(QLatin1String("--format=pdf"), Qt::CaseInsensitive) == 0 ||
                         (argument == QLatin1String("--format") && i + 1 < Arguments.size() &&
                          Arguments[i + 1].compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0);
        if (pdf)
            return true;
    }
    return false;
}

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));
}

// Set by the program in the notification area for the window's process it starts.
constexpr char WindowRole[] = "TRIVANE_WINDOW";

// The program a user keeps running: its icon waits in the notification area, and the window
// comes and goes in a process of its own. It ends through the menu, the end of the session
// or a signal.
int RunTray(TQtArguments& QtArguments) {
    if (const QByteArray missing = MissingDisplay(); !missing.isEmpty()) {
        Warn(QString::fromLocal8Bit(missing));
        return ExitFailure;
    }
    // The launcher's token is for the window this start shows, here or in the running
    // program; Qt would take it for this process, which shows none, and every window
    // process started later would inherit one long spent.
    const QByteArray token = StartActivationToken();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    const std::unique_ptr<QApplication> app = StartGuiApplication(QtArguments);
    QApplication::setQuitOnLastWindowClosed(false);
    SetIdentity();
    // A second start shows the running program's window instead of adding an icon.
    TSingleInstance instance(TSingleInstance::DefaultFolder());
    TTrayProgram* tray = nullptr;
    const TSingleInstance::TClaim claim = instance.Claim(
        [&tray](const QByteArray& Token) {
            if (tray)
                tray->ShowWindow(Token);
        },
        token);
    if (claim == TSingleInstance::TClaim::HandedOver)
        return 0;
    if (claim == TSingleInstance::TClaim::NoAnswer) {
        Warn(QStringLiteral("another Trivane is running but does not answer"));
        return ExitFailure;
    }
    TQuitOnSignals quitOnSignals;
    TTrayProgram program({QCoreApplication::applicationFilePath(), {},
                          {QString::fromLatin1(WindowRole) + QStringLiteral("=1")},
                          TWindowProcess::DefaultLingerMs});
    tray = &program;
    // Without a session bus the program goes on; Start says why in one line.
    program.DBus()->Start();
    // Without a notification area at start there is no icon to click.
    if (!program.TrayIcon())
        program.ShowWindow(token);
    return QApplication::exec();
}

// The window's process: it ends when its link to the program in the notification area ends.
int RunWindow(TQtArguments& QtArguments) {
    // Nothing this process starts is another window.
    qunsetenv(WindowRole);
    const int link = TWindowLink::TakeOverStandardOutput();
    const std::unique_ptr<QApplication> app = StartGuiApplication(QtArguments);
    QApplication::setQuitOnLastWindowClosed(false);
    SetIdentity();
    TQuitOnSignals quitOnSignals;
    TBMonitor window;
    TWindowLink talk(window, STDIN_FILENO, link);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write then fails and is reported, instead of the signal
    // killing the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    TQtArguments qtArguments(argc > 0 ? argv[0] : nullptr);
    if (argc < 2)
        return qEnvironmentVariableIsSet(WindowRole) ? RunWindow(qtArguments) : RunTray(qtArguments);

    const QStringList arguments = ProgramArguments(argc, argv);
    PrepareHeadless();
    std::unique_ptr<QCoreApplication> app;
    if (DrawsText(arguments))
        app = std::make_unique<QGuiApplication>(qtArguments.Argc, qtArguments.Argv);
    else
        app = std::make_unique<QCoreApplication>(qtArguments.Argc, qtArguments.Argv);
    SetIdentity();
    return RunCommandLine(arguments);
}
