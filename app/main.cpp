#include "app/ubmonitor.h"
#include "app/ucommandline.h"
#include "app/usignals.h"
#include "app/usingleinstance.h"
#include "app/ustartup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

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

// The program a user keeps running: the window starts hidden behind its tray icon and the
// program ends through the tray menu, the end of the session or a signal.
int RunMonitor(TQtArguments& QtArguments) {
    if (const QByteArray missing = MissingDisplay(); !missing.isEmpty()) {
        std::fprintf(stderr, "trivane: %s\n", missing.constData());
        return ExitFailure;
    }
    // No shared OpenGL contexts are asked for here: the report view's engine makes its
    // own the first time a report is shown, so an idle program loads no OpenGL driver.
    const std::unique_ptr<QApplication> app = StartGuiApplication(QtArguments);
    QApplication::setQuitOnLastWindowClosed(false);
    SetIdentity();
    // A second start shows the running program's window instead of adding an icon.
    TSingleInstance instance(TSingleInstance::DefaultFolder());
    TBMonitor* shown = nullptr;
    const TSingleInstance::TClaim claim = instance.Claim([&shown] {
        if (shown)
            shown->ShowWindow();
    });
    if (claim == TSingleInstance::TClaim::HandedOver)
        return 0;
    if (claim == TSingleInstance::TClaim::NoAnswer) {
        std::fprintf(stderr, "trivane: another Trivane is running but does not answer\n");
        return ExitFailure;
    }
    TQuitOnSignals quitOnSignals;
    TBMonitor window;
    shown = &window;
    if (!window.TrayAvailable())
        window.ShowWindow();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write then fails and is reported, instead of the signal
    // killing the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    TQtArguments qtArguments(argc > 0 ? argv[0] : nullptr);
    if (argc < 2)
        return RunMonitor(qtArguments);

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
