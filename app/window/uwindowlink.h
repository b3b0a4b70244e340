#pragma once

// The window process's side of its link to the tray program (app/uwindowprocess.h): the
// tray's requests reach the window, and the window's memory, its hiding and the user's Exit
// reach the tray. The process ends when the link's input ends, so the window never outlives
// the program in the notification area.

#include "lang/ulinkmessage.h"

#include <QObject>

class QSocketNotifier;
class TBMonitor;

class TWindowLink : public QObject {
    Q_OBJECT

public:
    // Reads from Input and writes to Output (file descriptors this object takes over).
    TWindowLink(TBMonitor& Window, int Input, int Output, QObject* Parent = nullptr);
    ~TWindowLink() override;

    // The process's standard output as the link; standard output itself then goes to
    // standard error, so that nothing a library prints can break a message. The link's
    // descriptor.
    static int TakeOverStandardOutput();

private:
    void Read();
    void Dispatch(const TLinkMessage& Message);
    void Send(const QByteArray& Verb, const QList<QByteArray>& Args = {});
    void SendMemory();

    TBMonitor& FWindow;
    int FInput;
    int FOutput;
    QSocketNotifier* FNotifier;
    TLinkReader FReader;
    QByteArray FSentMemory;
};
