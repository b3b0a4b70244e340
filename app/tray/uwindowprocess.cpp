/*
 * Runs the window as a child process and talks to it over its standard input and output. A request
 * to show stops the linger timer, starts the process if none is alive, and only then writes the
 * request. Messages coming back are split by the reader and dispatched: they update the remembered
 * state, start or stop the linger timer, or become signals. The last memory and tray flag outlive
 * each process and are sent to the next one before anything else.
 */
#include "app/tray/uwindowprocess.h"
#include "lang/utext.h"

#include <QProcessEnvironment>

TWindowProcess::TWindowProcess(QString Program, QStringList Arguments, QStringList Environment,
                               int LingerMs, QObject* Parent)
    : QObject(Parent), FProgram(std::move(Program)), FArguments(std::move(Arguments)),
      FEnvironment(std::move(Environment)) {
    FLinger.setSingleShot(true);
    FLinger.setInterval(LingerMs);
    // Whole-second precision is enough for a wait of minutes.
    FLinger.setTimerType(Qt::VeryCoarseTimer);
    connect(&FLinger, &QTimer::timeout, this, &TWindowProcess::End);
}

TWindowProcess::~TWindowProcess() {
    if (!FProcess)
        return;
    // Disconnected first, so that output or the finish arriving during the waits below runs no
    // handler of an object being destroyed.
    disconnect(FProcess, nullptr, this, nullptr);
    FProcess->closeWriteChannel();
    // Blocks for up to EndTimeout, and as long again after a kill.
    if (FProcess->state() != QProcess::NotRunning && !FProcess->waitForFinished(EndTimeout)) {
        FProcess->kill();
        FProcess->waitForFinished(EndTimeout);
    }
}

bool TWindowProcess::Running() const {
    return FProcess && FProcess->state() != QProcess::NotRunning;
}

// True when a process is running on return. One already running is left as it is, and its token
// travels with "show" instead.
bool TWindowProcess::Start(const QByteArray& ActivationToken) {
    if (Running())
        return true;
    delete FProcess;
    FProcess = new QProcess(this);
    // Nothing left over from the last process's output may mix with this one's.
    FReader = TLinkReader();
    FEnding = false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Split at the first '=' only: "A=b=c" sets A to "b=c".
    for (const QString& entry : FEnvironment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // A new window process takes the token from its environment as it connects to the
    // display: on X11 that is the only time Qt reads it.
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    // Both names are cleared even without a token, or the child would inherit this process's own.
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (!ActivationToken.isEmpty()) {
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(ActivationToken));
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(ActivationToken));
    }
    FProcess->setProcessEnvironment(environment);
    // The window's messages to the user go where the tray program's go.
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TWindowProcess::ReadMessages);
    connect(FProcess, &QProcess::finished, this, &TWindowProcess::ProcessEnded);
    FProcess->start(FProgram, FArguments);
    if (!FProcess->waitForStarted()) {
        Warn(QStringLiteral("cannot start the window: ") + FProcess->errorString());
        return false;
    }
    Send("tray", {FTrayAvailable ? "1" : "0"});
    if (FMemory)
        Send("memory", {EncodeWindowMemory(*FMemory)});
    return true;
}

void TWindowProcess::Show(const QByteArray& ActivationToken) {
    FLinger.stop();
    if (Start(ActivationToken))
        Send("show", {ActivationToken});
}

void TWindowProcess::Forget() {
    Show();
    // Dropped by Send if the start failed.
    Send("forget");
}

void TWindowProcess::SetTrayAvailable(bool Available) {
    if (Available == FTrayAvailable)
        return;
    // Kept even when nothing runs, since Start sends it.
    FTrayAvailable = Available;
    if (Running())
        Send("tray", {Available ? "1" : "0"});
}

void TWindowProcess::End() {
    FLinger.stop();
    if (!Running())
        return;
    // Set before the input closes, so that ProcessEnded takes even a kill by the timer below,
    // which counts as a crash exit, for an intended end.
    FEnding = true;
    FProcess->closeWriteChannel();
    // A window that does not end with its input is stopped.
    QTimer::singleShot(EndTimeout, FProcess, [process = FProcess] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

void TWindowProcess::Send(const QByteArray& Verb, const QList<QByteArray>& Args) {
    if (Running())
        FProcess->write(EncodeLinkMessage(Verb, Args));
}

void TWindowProcess::ReadMessages() {
    // A handler may end the program; the process object stays until the loop runs again.
    for (const TLinkMessage& message : FReader.Feed(FProcess->readAllStandardOutput()))
        Dispatch(message);
}

void TWindowProcess::Dispatch(const TLinkMessage& Message) {
    if (Message.Verb == "memory") {
        // Memory that does not decode, or equals what is held, changes nothing and emits nothing.
        if (std::optional<TWindowMemory> memory = DecodeWindowMemory(Message.Args.value(0));
            memory && memory != FMemory) {
            FMemory = std::move(memory);
            emit MemoryChanged();
        }
    } else if (Message.Verb == "hidden") {
        // A repeated "hidden" restarts the full wait.
        FLinger.start();
    } else if (Message.Verb == "shown") {
        FLinger.stop();
    } else if (Message.Verb == "exit") {
        emit ExitAsked();
    }
}

void TWindowProcess::ProcessEnded(int ExitCode, QProcess::ExitStatus Status) {
    FLinger.stop();
    // Whatever it wrote last still counts.
    ReadMessages();
    if (!FEnding && (Status == QProcess::CrashExit || ExitCode != 0)) {
        Warn(QStringLiteral("the window ended unexpectedly; it opens again at the next click"));
    }
    FEnding = false;
    emit Ended();
}
