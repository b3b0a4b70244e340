#pragma once

// A browser control whose engine runs in a process of its own (the browser process,
// report/ubrowserprocess.cpp), shown inside this widget's window. Deleting the control ends
// that process, and with it everything the engine held.

#include "report/ubrowser.h"
#include "lang/ulinkmessage.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QProcess;
class QWindow;

class TRemoteBrowser : public QWidget, public IBrowser {
public:
    // Starts Program as the browser process on Parent; Started() tells whether it could.
    TRemoteBrowser(QWidget* Parent, const QString& Program);
    ~TRemoteBrowser() override;

    bool Started() const;

    QWidget* Widget() override { return this; }
    bool Ready() const override { return FReady; }
    void Load(const QUrl& Url) override;
    void SetHtml(const QString& Html) override;
    QUrl Url() const override { return FUrl; }
    void PlainText(std::function<void(const QString& Text)> Done) override;

protected:
    // Keys pressed while this control has the focus go to the page.
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    // The page's process is told of sizes in the units of this program, which it shares.
    void SendSize();
    void SendKey(const QKeyEvent& Event);
    QList<QAction*> WindowActions() const;
    void SendWindowKeys();
    void TriggerWindowKey(const QKeySequence& Key);
    void Send(const QByteArray& Verb, const QList<QByteArray>& Args = {});
    void ReadAnswers();
    void Answer(const TLinkMessage& Message);
    void ProcessEnded();
    // Asks the process whether it still answers; one that has not answered the last time
    // shows nothing until it does.
    void Ping();
    // The page's window shows only while it has a live page: a process that is stopped,
    // hung or gone paints nothing, and the window of a process that does not paint would
    // show whatever was on the screen there before.
    void ShowPageIfLive();

    // Where the browser process puts its page; a window of this process.
    QWindow* FHost;
    // Holds FHost in this widget; a child.
    QWidget* FContainer;
    QProcess* FProcess;
    TLinkReader FReader;
    QUrl FUrl;
    // The process has made its page: an end from now on is the page's, not a failed start.
    bool FReady = false;
    // The process answered when last asked (or has just become ready).
    bool FAnswering = false;
    // A "ping" has gone unanswered so far.
    bool FPinged = false;
    // Asks the process every PingInterval while the control is shown.
    QTimer FPingTimer;
    // Waiting for the page's text, oldest first.
    QList<std::function<void(const QString&)>> FTextWanted;
};
