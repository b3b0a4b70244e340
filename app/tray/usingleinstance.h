#pragma once

// One tray program per user: the first start holds a lock and listens on a local socket
// in the user's runtime folder; a later start asks it to show its window, handing on the
// launcher's activation token (app/ushowrequest.h), and ends.
//
// The lock and the socket are the kernel's own (flock and a Unix socket), so the program
// that waits in the tray needs no network library: a lock dies with its process, and a
// socket file left by a crash is taken over by whoever holds the lock.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    // Folder is where the lock and the socket live (the runtime folder in the program);
    // empty, every start runs on its own.
    explicit TSingleInstance(const QString& Folder, QObject* Parent = nullptr);
    ~TSingleInstance() override;

    // How a start went: on as the first, or ended in favour of the one that runs.
    enum class TClaim {
        // This process is the first: it listens, and ShowRequested runs for every later
        // start, with the token that start was given (empty for none).
        First,
        // Another instance runs and was asked to show its window; this start ends.
        HandedOver,
        // Another instance holds the lock but took no request: it is stopped or hung, or
        // never got to listen. A second tray program beside it would not help the user.
        NoAnswer,
    };

    // A lock or socket left by a crashed instance is taken over. Token goes to the running
    // instance when there is one.
    TClaim Claim(std::function<void(const QByteArray& Token)> ShowRequested, const QByteArray& Token = {});

    // How long a running instance may take to answer a request it was sent, in ms.
    static constexpr int AnswerTimeout = 5000;

    // The runtime folder's files for the tray program.
    static QString DefaultFolder();

private:
    // Whether the lock is this process's now; false when another process holds it.
    bool TakeLock();
    bool AskRunningToShow(const QByteArray& Token);
    void Listen();
    void Answer();

    QString FFolder;
    int FLock = -1;
    int FServer = -1;
    QSocketNotifier* FServerNotifier = nullptr;
    std::function<void(const QByteArray&)> FShowRequested;
};
