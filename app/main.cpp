#include "app/ubmonitor.h"
#include "app/ucommandline.h"
#include "app/usignals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

// Charts are drawn without widgets, but their text needs the fonts of a GUI application;
// without a display the offscreen platform stands in. The report needs neither.
bool DrawsChart(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--chart" || argument.startsWith("--chart="))
            return true;
    }
    return false;
}

// A headless run under a service or a bare shell often has no runtime folder; Qt then
// makes the same one itself but says so on standard error, which must carry only our
// own messages.
void EnsureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = "/tmp/runtime-" + QByteArray::number(getuid());
    if (mkdir(dir.constData(), 0700) == 0 || errno == EEXIST)
        qputenv("XDG_RUNTIME_DIR", dir);
}

// The program a user keeps running: the window starts hidden behind its tray icon and the
// program ends through the tray menu, the end of the session or a signal.
int RunMonitor(int argc, char** argv) {
    // No shared OpenGL contexts are asked for here: the report view's engine makes its
    // own the first time a report is shown, so an idle program loads no OpenGL driver.
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));
    TQuitOnSignals quitOnSignals;
    TBMonitor window;
    if (!window.TrayAvailable())
        window.ShowWindow();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return RunMonitor(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (DrawsChart(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        EnsureRuntimeDir();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));
    return RunCommandLine(QCoreApplication::arguments().mid(1));
}
