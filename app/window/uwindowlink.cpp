/*
 * Ties the window to the tray program over two descriptors: messages read from one become calls on
 * the window, and the window's signals go out as messages on the other. FSentMemory holds the
 * window's last known encoded memory, so an unchanged one is not sent again. When the input ends,
 * the program ends.
 */
#include "app/window/uwindowlink.h"

#include "app/window/ubmonitor.h"
#include "app/settings/uwindowmemory.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

TWindowLink::TWindowLink(TBMonitor& Window, int Input, int Output, QObject* Parent)
    : QObject(Parent), FWindow(Window), FInput(Input), FOutput(Output),
      FNotifier(new QSocketNotifier(Input, QSocketNotifier::Read, this)) {
    connect(FNotifier, &QSocketNotifier::activated, this, &TWindowLink::Read);
    connect(&FWindow, &TBMonitor::MemoryChanged, this, &TWindowLink::SendMemory);
    // The memory goes out ahead of the verb, so the reader has the newest one when it learns of
    // the hiding.
    connect(&FWindow, &TBMonitor::Hidden, this, [this] {
        SendMemory();
        Send("hidden");
    });
    connect(&FWindow, &TBMonitor::Shown, this, [this] { Send("shown"); });
    connect(&FWindow, &TBMonitor::ExitAsked, this, [this] {
        SendMemory();
        Send("exit");
    });
}

// The link owns both descriptors; the caller must not close them.
TWindowLink::~TWindowLink() {
    ::close(FInput);
    ::close(FOutput);
}

// Standard output then leads to standard error, so stray prints cannot mix with the messages on
// the returned descriptor.
int TWindowLink::TakeOverStandardOutput() {
    const int link = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    return link;
}

void TWindowLink::Read() {
    char buffer[65536];
    const ssize_t got = ::read(FInput, buffer, sizeof buffer);
    // Zero is the end of the input, a negative count a failed read. An ended input stays readable,
    // so an enabled notifier would keep firing.
    if (got <= 0) {
        // The tray program ended or ended the window: the window keeps what is to be kept.
        FNotifier->setEnabled(false);
        FWindow.Leave();
        QCoreApplication::exit(0);
        return;
    }
    for (const TLinkMessage& message : FReader.Feed(QByteArray(buffer, got)))
        Dispatch(message);
}

void TWindowLink::Dispatch(const TLinkMessage& Message) {
    // Without arguments this is empty, so a bare "tray" means no tray.
    const QByteArray argument = Message.Args.value(0);
    if (Message.Verb == "tray") {
        FWindow.SetTrayAvailable(argument == "1");
    } else if (Message.Verb == "memory") {
        if (const std::optional<TWindowMemory> memory = DecodeWindowMemory(argument)) {
            FWindow.Recall(*memory);
            // Encoded from the window after Recall, not copied from the argument, so the next
            // SendMemory compares against what the window really holds.
            FSentMemory = EncodeWindowMemory(FWindow.Memory());
        }
    } else if (Message.Verb == "show") {
        FWindow.ShowWindow(argument);
    } else if (Message.Verb == "forget") {
        FWindow.ForgetEverything();
    }
}

void TWindowLink::SendMemory() {
    const QByteArray memory = EncodeWindowMemory(FWindow.Memory());
    if (memory == FSentMemory)
        return;
    FSentMemory = memory;
    Send("memory", {memory});
}

void TWindowLink::Send(const QByteArray& Verb, const QList<QByteArray>& Args) {
    const QByteArray line = EncodeLinkMessage(Verb, Args);
    // A write may take only part: after 600 of 1000 bytes, the next starts at byte 600.
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t written = ::write(FOutput, line.constData() + sent, size_t(line.size() - sent));
        if (written < 0)
            return;
        sent += written;
    }
}
