#include "app/ucommandline.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("trivane: the tray monitor is not part of this build yet; see --help\n", stderr);
        return ExitUsage;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVANE_VERSION));
    return RunCommandLine(QCoreApplication::arguments().mid(1));
}
