#include "app/common/uautostart.h"

#include "lang/ulanguages.h"
#include "resources/desktop/udesktoptexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

#include <array>
#include <utility>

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

// The entry's name and comment, and the same in every language Trivane speaks, from the same
// translations as the menu entry's, so that a desktop's list of programs started at login
// names it in the user's language: "Name[de]=…" lines after the English ones.
QString NameAndComment() {
    const std::array<std::pair<const char*, const char*>, 2> keys{
        {{"Name", "Trivane"}, {"Comment", "Today's biorhythm report in the notification area"}}};
    std::array<QString, 2> lines;
    for (size_t k = 0; k < keys.size(); ++k)
        lines[k] = QStringLiteral("%1=%2\n").arg(QLatin1String(keys[k].first),
                                                 QLatin1String(keys[k].second));
    for (const TLanguage& language : Languages()) {
        QTranslator translator;
        if (QLatin1String(language.Code) == EnglishLang ||
            !translator.load(QStringLiteral(":/i18n/trivane_") + QLatin1String(language.Iso)))
            continue;
        for (size_t k = 0; k < keys.size(); ++k) {
            const QString text = translator.translate(DesktopTextContext, keys[k].second);
            if (!text.isEmpty())
                lines[k] +=
                    QStringLiteral("%1[%2]=%3\n")
                        .arg(QLatin1String(keys[k].first), QLatin1String(language.Iso), text);
        }
    }
    return lines[0] + lines[1];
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
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n") +
            NameAndComment() +
            QStringLiteral("Exec=%1\n"
                           "Icon=trivane\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n")
                .arg(ExecArgument(Program)))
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
