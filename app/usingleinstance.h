#pragma once

// One tray program per user: the first start holds a lock and listens on a local socket
// in the user's runtime folder; a later start asks it to show its window and ends.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    // Folder is where the lock and the socket live (the runtime folder in the program);
    // empty, every start runs on its own.
    explicit TSingleInstance(const QString& Folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first: it then listens, and ShowRequested runs for
    // every later start. False when another instance runs and was asked to show its
    // window, which ends this start. A lock or socket left by a crashed instance is
    // taken over; when the running instance does not answer, this one says so on
    // standard error and runs as well rather than leave the user with no program.
    bool Claim(std::function<void()> ShowRequested);

    // The runtime folder's files for the tray program.
    static QString DefaultFolder();

private:
    bool AskRunningToShow();
    void Listen();
    void Answer();

    QString FFolder;
    QLockFile FLock;
    QLocalServer* FServer = nullptr;
    std::function<void()> FShowRequested;
};
