#pragma once

// Tells when the window that a widget lies in has stayed hidden for a while, so that what
// the widget holds only for showing can be given back. One single-shot timer, started when
// the window hides and stopped when it shows again; nothing wakes while it waits.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;

class THiddenTimer : public QObject {
    Q_OBJECT

public:
    // Watches the top-level window of Widget, whichever window that is when the widget is
    // reparented or shown; the timer is a child of Widget and goes with it.
    THiddenTimer(QWidget* Widget, std::chrono::milliseconds Delay);

    std::chrono::milliseconds Delay() const;
    // Applies from the next time the window hides.
    void SetDelay(std::chrono::milliseconds Delay);
    // The window is hidden and the delay has not run out yet.
    bool Waiting() const { return FTimer.isActive(); }

signals:
    // The window has stayed hidden for the whole delay; once per hiding.
    void HiddenLong();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void WatchWindow();

    QWidget* FWidget;
    QPointer<QWidget> FWindow;
    QTimer FTimer;
};
