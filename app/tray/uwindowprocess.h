#pragma once

// The tray program's side of the window: the monitor window runs in a process of its own,
// started when the window is asked for and ended a while after it was hidden, so that the
// program waiting in the notification area never holds the window or the web engine. What
// the user typed and chose comes back with the next window.
//
// The two talk in lines (lang/ulinkmessage.h) on the window process's standard input and
// output. To the window: "tray" 1|0 (whether a notification area holds the icon), "memory"
// JSON, "show" ACTIVATION-TOKEN, "forget" (ask to forget everything). From the window:
// "memory" JSON whenever its inputs change, "hidden", "shown", "exit" (the user ended the
// program there). The window's process ends when its input ends.

#include "app/settings/uwindowmemory.h"
#include "lang/ulinkmessage.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <optional>

class TWindowProcess : public QObject {
    Q_OBJECT

public:
    // Program with Arguments and Environment (added to this process's) is the window's process;
    // it is ended LingerMs after the window was hidden.
    TWindowProcess(QString Program, QStringList Arguments, QStringList Environment, int LingerMs,
                   QObject* Parent = nullptr);
    // The window's process ends with the link, and is killed should it not.
    ~TWindowProcess() override;

    // Shows the window, starting its process with the last memory when none runs.
    void Show(const QByteArray& ActivationToken = {});
    // Shows the window and asks it to forget everything, once its user agrees.
    void Forget();
    // Tells the window, now and at every start, whether the notification area holds the icon.
    void SetTrayAvailable(bool Available);
    // Ends the window's process, which keeps its state in the settings file first.
    void End();

    bool Running() const;
    // The window's process, or 0 when none runs.
    qint64 ProcessId() const { return Running() ? FProcess->processId() : 0; }
    // What the window told last, kept across its process's ends; none before any window.
    const std::optional<TWindowMemory>& Memory() const { return FMemory; }

    // How long the window's process may take to end once its input ended, in ms.
    static constexpr int EndTimeout = 5000;
    // The default wait between hiding the window and ending its process, in ms.
    static constexpr int DefaultLingerMs = 120000;

signals:
    // The window's inputs changed: the tray's person may be another.
    void MemoryChanged();
    // The user ended the program from the window.
    void ExitAsked();
    // The window's process has ended, whatever the reason.
    void Ended();

private:
    bool Start(const QByteArray& ActivationToken = {});
    void Send(const QByteArray& Verb, const QList<QByteArray>& Args = {});
    void ReadMessages();
    void Dispatch(const TLinkMessage& Message);
    void ProcessEnded(int ExitCode, QProcess::ExitStatus Status);

    QString FProgram;
    QStringList FArguments;
    QStringList FEnvironment;
    QProcess* FProcess = nullptr;
    TLinkReader FReader;
    QTimer FLinger;
    std::optional<TWindowMemory> FMemory;
    bool FTrayAvailable = true;
    // Set while this side ends the process, which is then no crash.
    bool FEnding = false;
};
