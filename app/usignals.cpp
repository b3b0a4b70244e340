#include "app/usignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};

// The handler may only write to a descriptor; the event loop reads the other end.
int Pipe[2] = {-1, -1};

}  // namespace

TQuitOnSignals::TQuitOnSignals(QObject* Parent) : QObject(Parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pipe) != 0)
        return;
    FNotifier = new QSocketNotifier(Pipe[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TQuitOnSignals::Received);
    struct sigaction action = {};
    action.sa_handler = &TQuitOnSignals::Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Signals)
        sigaction(signal, &action, nullptr);
}

TQuitOnSignals::~TQuitOnSignals() {
    for (int signal : Signals)
        std::signal(signal, SIG_DFL);
    if (Pipe[0] >= 0) {
        close(Pipe[0]);
        close(Pipe[1]);
        Pipe[0] = Pipe[1] = -1;
    }
}

void TQuitOnSignals::Handler(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(Pipe[0], &byte, 1);
}

void TQuitOnSignals::Received() {
    char bytes[16];
    while (read(Pipe[1], bytes, sizeof bytes) > 0) {
    }
    // quit() would first ask the windows to close, and the monitor window refuses.
    QCoreApplication::exit(0);
}
