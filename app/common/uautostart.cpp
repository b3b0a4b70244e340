#include "app/common/uautostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The Exec key's own quoting, then the escapes of a desktop-entry string on top of it.
QString ExecArgument(const QString& Program) {
    QString quoted;
    for (const QChar c : Program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

bool IsTrue(const QByteArray& Value) {
    return Value.trimmed() == "true";
}

}  // namespace

QString AutostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/trivane.desktop");
}

bool AutostartEnabled() {
    QFile file(AutostartEntryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A desktop reads the [Desktop Entry] group only; a key set to true there turns it off.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith("Hidden=") && IsTrue(line.mid(7)))
            return false;
        else if (inEntry && line.startsWith("X-GNOME-Autostart-enabled=") &&
                 line.mid(26).trimmed() == "false")
            return false;
    }
    return true;
}

QByteArray AutostartEntry(const QString& Program) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Trivane\n"
                          "Comment=Today's biorhythm report in the notification area\n"
                          "Exec=%1\n"
                          "Icon=trivane\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(Program))
        .toUtf8();
}

QString SetAutostart(bool Enabled, const QString& Program) {
    const QString path = AutostartEntryPath();
    if (!Enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return QStringLiteral("cannot remove %1: %2").arg(path, file.errorString());
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot make the folder %1").arg(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntry(Program)) < 0 ||
        !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}
