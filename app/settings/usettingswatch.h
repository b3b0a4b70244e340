#pragma once

// Tells when another program (the command line, the other of Trivane's processes) has
// changed the settings file, once for the several notices of one change.

#include <QObject>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;
class TSettings;

class TSettingsWatch : public QObject {
    Q_OBJECT

public:
    TSettingsWatch(const TSettings& Settings, QObject* Parent);

signals:
    // The file may have changed; reading it again tells.
    void Changed();

private:
    // A replaced file is a new file, which the watch on the old one misses: the folder tells
    // of it. Until the folder exists, the nearest folder above it that does tells when the
    // next one down is made. The file itself is
    // watched too, for a link to a file elsewhere.
    void Watch();

    const TSettings& FSettings;
    QFileSystemWatcher* FWatcher;
    QTimer* FSettle;
};

// The settings file of a program that keeps running, watched for Owner: Changed runs when
// another program changes it. A file that cannot be opened, or that was moved aside as
// damaged, is said in one line; none when it cannot be opened, and the program then
// remembers nothing.
std::unique_ptr<TSettings> OpenWatchedSettings(QObject* Owner, std::function<void()> Changed);
