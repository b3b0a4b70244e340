#include "app/tray/usingleinstance.h"

#include "app/tray/ushowrequest.h"
#include "lang/utext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

QString SocketPath(const QString& Folder) {
    return Folder + QStringLiteral("/trivane.socket");
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& Folder, QObject* Parent)
    : QObject(Parent), FFolder(Folder), FLock(Folder + QStringLiteral("/trivane.lock")) {
    // A lock is stale only when its process is gone, never because it is old.
    FLock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
    if (FServer)
        FServer->close();
}

QString TSingleInstance::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

TSingleInstance::TClaim TSingleInstance::Claim(std::function<void(const QByteArray&)> ShowRequested,
                                               const QByteArray& Token) {
    FShowRequested = std::move(ShowRequested);
    // Without a runtime folder of the user's own there is nowhere safe to meet.
    if (FFolder.isEmpty())
        return TClaim::First;
    QDir().mkpath(FFolder);
    if (FLock.tryLock(0)) {
        Listen();
        return TClaim::First;
    }
    return AskRunningToShow(Token) ? TClaim::HandedOver : TClaim::NoAnswer;
}

// The running instance listens right after it takes the lock; a start at the same moment
// gives it a few seconds to get there. Once connected, the request goes once: the kernel
// takes it even from a process that is stopped, so only the answer tells that it was read.
bool TSingleInstance::AskRunningToShow(const QByteArray& Token) {
    const QDeadlineTimer connecting(5000);
    do {
        QLocalSocket socket;
        socket.connectToServer(SocketPath(FFolder));
        if (socket.waitForConnected(1000)) {
            socket.write(EncodeShowRequest(Token));
            // The answer is the running instance closing the connection once it has read
            // the request; it may have closed it while the request was being written.
            socket.waitForBytesWritten(AnswerTimeout);
            return socket.state() == QLocalSocket::UnconnectedState ||
                   socket.waitForDisconnected(AnswerTimeout);
        }
        QThread::msleep(100);
    } while (!connecting.hasExpired());
    return false;
}

void TSingleInstance::Listen() {
    const QString path = SocketPath(FFolder);
    // The lock is ours, so a socket file here is left by an instance that crashed.
    QLocalServer::removeServer(path);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(path)) {
        Warn(QStringLiteral("cannot listen on %1: %2").arg(path, FServer->errorString()));
        return;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::Answer);
}

void TSingleInstance::Answer() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A caller that never finishes its line is not waited for.
        QTimer::singleShot(AnswerTimeout, socket, &QLocalSocket::disconnectFromServer);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only a whole request counts; anything else on the socket is dropped as soon
            // as its first bytes show it to be no request.
            if (!socket->canReadLine()) {
                if (!MayBecomeShowRequest(socket->peek(MaxShowRequest)))
                    socket->disconnectFromServer();
                return;
            }
            const std::optional<QByteArray> token = DecodeShowRequest(socket->readLine(MaxShowRequest + 1));
            socket->disconnectFromServer();
            if (token && FShowRequested)
                FShowRequested(*token);
        });
    }
}
