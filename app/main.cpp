#include "app/ucommandline.h"

#include <QApplication>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

// Charts are drawn by widgets, which need a GUI application; without a display the
// offscreen platform stands in. The report needs neither.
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("trivane: the tray monitor is not part of this build yet; see --help\n", stderr);
        return ExitUsage;
    }
    std::unique_ptr<QCoreApplication> app;
    if (DrawsChart(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        EnsureRuntimeDir();
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));
    return RunCommandLine(QCoreApplication::arguments().mid(1));
}
