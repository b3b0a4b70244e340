#pragma once

// Ends the application through its event loop when the process is asked to stop
// (SIGTERM, SIGINT, SIGHUP), so the window and the tray icon go away as after "Exit".

#include <QObject>

class QSocketNotifier;

class TQuitOnSignals : public QObject {
    Q_OBJECT

public:
    // One per process; the signals get their default handling back when it dies.
    explicit TQuitOnSignals(QObject* Parent = nullptr);
    ~TQuitOnSignals() override;

private:
    static void Handler(int Signal);
    void Received();

    QSocketNotifier* FNotifier = nullptr;
};
