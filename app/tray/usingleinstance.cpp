#include "app/tray/usingleinstance.h"

#include "app/tray/ushowrequest.h"
#include "lang/utext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString SocketPath(const QString& Folder) {
    return Folder + QStringLiteral("/trivane.socket");
}

std::optional<sockaddr_un> SocketAddress(const QByteArray& Path) {
    sockaddr_un address{};
    if (Path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, Path.constData(), size_t(Path.size()));
    return address;
}

bool SendAll(int Socket, QByteArray Data) {
    while (!Data.isEmpty()) {
        const ssize_t sent = ::send(Socket, Data.constData(), size_t(Data.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        Data.remove(0, sent);
    }
    return true;
}

// The running instance's answer is the end of the connection, once it has read the
// request: the kernel takes a request even from a process that is stopped, so only the
// end tells that it was read.
bool Answered(int Socket, const QByteArray& Request) {
    // An instance that ended the connection while the request was on its way has read it.
    if (!SendAll(Socket, Request))
        return errno == EPIPE || errno == ECONNRESET;
    const QDeadlineTimer answer(TSingleInstance::AnswerTimeout);
    for (;;) {
        pollfd wait{Socket, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(answer.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char ignored[64];
        const ssize_t got = ::read(Socket, ignored, sizeof ignored);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
            return true;
    }
}

// One later start's connection. Its line is read as it comes; the connection ends at the
// line's end, at the first byte that shows it to be no request, or after AnswerTimeout for
// a caller that never finishes its line.
class TCaller : public QObject {
public:
    TCaller(int Socket, std::function<void(const QByteArray&)> Requested, QObject* Parent)
        : QObject(Parent),
          FSocket(Socket),
          FRequested(std::move(Requested)),
          FNotifier(new QSocketNotifier(Socket, QSocketNotifier::Read, this)) {
        connect(FNotifier, &QSocketNotifier::activated, this, &TCaller::Read);
        QTimer::singleShot(TSingleInstance::AnswerTimeout, this, &TCaller::Close);
    }
    ~TCaller() override {
        if (FSocket >= 0)
            ::close(FSocket);
    }

private:
    void Read() {
        char buffer[MaxShowRequest];
        const ssize_t got = ::read(FSocket, buffer, sizeof buffer);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0) {
            Close();
            return;
        }
        const TShowRequestReader::TState state = FReader.Feed(QByteArray(buffer, got));
        if (state == TShowRequestReader::TState::Reading)
            return;
        Close();
        if (state == TShowRequestReader::TState::Request)
            FRequested(FReader.Token());
    }
    void Close() {
        if (FSocket < 0)
            return;
        FNotifier->setEnabled(false);
        ::close(FSocket);
        FSocket = -1;
        deleteLater();
    }

    int FSocket;
    std::function<void(const QByteArray&)> FRequested;
    QSocketNotifier* FNotifier;
    TShowRequestReader FReader;
};

}  // namespace

TSingleInstance::TSingleInstance(const QString& Folder, QObject* Parent)
    : QObject(Parent), FFolder(Folder) {}

TSingleInstance::~TSingleInstance() {
    // The socket goes while the lock is still held, so that it is never a later first's.
    if (FServer >= 0) {
        FServerNotifier->setEnabled(false);
        ::close(FServer);
        ::unlink(QFile::encodeName(SocketPath(FFolder)).constData());
    }
    // The lock file stays: removing it would let two starts lock two different files.
    if (FLock >= 0)
        ::close(FLock);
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
    if (TakeLock()) {
        Listen();
        return TClaim::First;
    }
    return AskRunningToShow(Token) ? TClaim::HandedOver : TClaim::NoAnswer;
}

bool TSingleInstance::TakeLock() {
    const QString path = FFolder + QStringLiteral("/trivane.lock");
    FLock = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FLock >= 0 && ::flock(FLock, LOCK_EX | LOCK_NB) == 0) {
        // Who holds it, in the form of Qt's lock files, which older versions of Trivane
        // took: they then see it held by a running Trivane.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const QByteArray holder =
            QByteArray::number(qint64(::getpid())) + "\ntrivane\n" + host + '\n';
        if (::ftruncate(FLock, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::write(FLock, holder.constData(), size_t(holder.size()));
        }
        return true;
    }
    const int error = errno;
    if (FLock >= 0)
        ::close(FLock);
    FLock = -1;
    if (error == EWOULDBLOCK)
        return false;
    // A folder that takes no lock leaves this start to run on its own.
    Warn(QStringLiteral("cannot lock %1: %2").arg(path, qt_error_string(error)));
    return true;
}

// The running instance listens right after it takes the lock; a start at the same moment
// gives it a few seconds to get there. Once connected, the request goes once.
bool TSingleInstance::AskRunningToShow(const QByteArray& Token) {
    const std::optional<sockaddr_un> address =
        SocketAddress(QFile::encodeName(SocketPath(FFolder)));
    if (!address)
        return false;
    const QDeadlineTimer connecting(5000);
    do {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return false;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
            const bool answered = Answered(socket, EncodeShowRequest(Token));
            ::close(socket);
            return answered;
        }
        ::close(socket);
        QThread::msleep(100);
    } while (!connecting.hasExpired());
    return false;
}

void TSingleInstance::Listen() {
    const QString path = SocketPath(FFolder);
    // The socket is made under a name of its own and then put in place, with only the user
    // allowed to talk to it: a caller never meets one half made, and the lock being ours,
    // a socket file in its place is one that a crashed instance left.
    const QByteArray fresh = QFile::encodeName(path) + '.' + QByteArray::number(qint64(::getpid()));
    const std::optional<sockaddr_un> address = SocketAddress(fresh);
    if (!address) {
        Warn(QStringLiteral("cannot listen on %1: %2").arg(path, qt_error_string(ENAMETOOLONG)));
        return;
    }
    ::unlink(fresh.constData());
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening =
        server >= 0 &&
        ::bind(server, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        ::chmod(fresh.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(server, SOMAXCONN) == 0 &&
        ::rename(fresh.constData(), QFile::encodeName(path).constData()) == 0;
    if (!listening) {
        Warn(QStringLiteral("cannot listen on %1: %2").arg(path, qt_error_string(errno)));
        if (server >= 0)
            ::close(server);
        ::unlink(fresh.constData());
        return;
    }
    FServer = server;
    FServerNotifier = new QSocketNotifier(FServer, QSocketNotifier::Read, this);
    connect(FServerNotifier, &QSocketNotifier::activated, this, &TSingleInstance::Answer);
}

void TSingleInstance::Answer() {
    for (;;) {
        const int caller = ::accept4(FServer, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (caller < 0)
            return;
        new TCaller(
            caller,
            [this](const QByteArray& Token) {
                if (FShowRequested)
                    FShowRequested(Token);
            },
            this);
    }
}
