/*
 * Turns notices about the settings file and the folder above it into one delayed signal. Either
 * kind of notice starts the same timer; when it runs out, the watched paths are worked out afresh
 * and listeners are told. The watch itself never reads the settings, so a listener calls Reload to
 * get new values.
 */
#include "app/settings/usettingswatch.h"

#include "app/settings/usettings.h"
#include "lang/utext.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <cstdio>
#include <exception>

TSettingsWatch::TSettingsWatch(const TSettings& Settings, QObject* Parent)
    : QObject(Parent), FSettings(Settings), FWatcher(new QFileSystemWatcher(this)),
      FSettle(new QTimer(this)) {
    FSettle->setSingleShot(true);
    FSettle->setInterval(100);
    // Starting a running timer restarts it: notices at 0, 60 and 120 ms give one Changed near 220
    // ms.
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, FSettle, qOverload<>(&QTimer::start));
    connect(FWatcher, &QFileSystemWatcher::fileChanged, FSettle, qOverload<>(&QTimer::start));
    connect(FSettle, &QTimer::timeout, this, [this] {
        // The watcher drops a file that is removed or renamed over, so the paths are renewed
        // before listeners run.
        Watch();
        emit Changed();
    });
    Watch();
}

void TSettingsWatch::Watch() {
    const QFileInfo file(FSettings.Path());
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder) && folder != QFileInfo(folder).absolutePath())
        folder = QFileInfo(folder).absolutePath();
    QStringList paths{folder};
    if (file.exists())
        paths.append(file.absoluteFilePath());
    const QStringList watched = FWatcher->files() + FWatcher->directories();
    for (const QString& path : watched) {
        if (!paths.contains(path))
            FWatcher->removePath(path);
    }
    for (const QString& path : paths) {
        if (!watched.contains(path))
            FWatcher->addPath(path);
    }
}

std::unique_ptr<TSettings> OpenWatchedSettings(QObject* Owner, std::function<void()> Changed) {
    std::unique_ptr<TSettings> settings;
    try {
        settings = std::make_unique<TSettings>();
    } catch (const std::exception& error) {
        Warn(error.what());
        return nullptr;
    }
    if (const QString damage = settings->DamageMessage(); !damage.isEmpty())
        Warn(damage);
    // Owner deletes the watch, which keeps a reference to these settings: they must live as long
    // as it does.
    QObject::connect(new TSettingsWatch(*settings, Owner), &TSettingsWatch::Changed, Owner, std::move(Changed));
    return settings;
}
