#include "report/uremotebrowser.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// How long a browser process that was asked to end may take before it is killed, in ms.
constexpr int EndTimeout = 5000;

// How often a shown control asks its process whether it still answers, in ms: a process
// that has not answered within one to two of these shows nothing until it does.
constexpr int PingInterval = 1000;

// The status with which the dynamic loader ends a program whose libraries are missing: a
// browser process that ends so before it is ready has no engine to run.
constexpr int LibrariesMissing = 127;

// A browser process on its way out: it ends on its own once its input ends, as the engine
// shuts down in order, and is killed only if it lingers. It belongs to the application, so
// that a program that ends first waits for it.
class TEndingProcess : public QObject {
public:
    explicit TEndingProcess(QProcess* Process)
        : QObject(QCoreApplication::instance()), FProcess(Process) {
        FProcess->setParent(this);
        connect(FProcess, &QProcess::finished, this, &QObject::deleteLater);
        QTimer::singleShot(EndTimeout, FProcess, &QProcess::kill);
        FProcess->closeWriteChannel();
    }

    ~TEndingProcess() override {
        if (FProcess->state() != QProcess::NotRunning && !FProcess->waitForFinished(EndTimeout))
            FProcess->kill();
    }

private:
    QProcess* FProcess;
};

}  // namespace

TRemoteBrowser::TRemoteBrowser(QWidget* Parent, const QString& Program)
    : QWidget(Parent), FHost(new QWindow),
      FContainer(QWidget::createWindowContainer(FHost, this)), FProcess(new QProcess(this)) {
    FContainer->setGeometry(rect());
    FContainer->hide();
    // The page's window never has the keyboard until it is clicked: keys reach it through
    // this control, which Tab reaches like any other.
    FContainer->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Report"));
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TRemoteBrowser::ReadAnswers);
    connect(FProcess, &QProcess::finished, this, &TRemoteBrowser::ProcessEnded);
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart)
            ProcessEnded();
    });
    FPingTimer.setInterval(PingInterval);
    connect(&FPingTimer, &QTimer::timeout, this, &TRemoteBrowser::Ping);
    FProcess->start(Program, {QString::number(FHost->winId())});
    FProcess->waitForStarted();
}

TRemoteBrowser::~TRemoteBrowser() {
    disconnect(FProcess, nullptr, this, nullptr);
    if (FProcess->state() != QProcess::NotRunning)
        new TEndingProcess(FProcess);
}

bool TRemoteBrowser::Started() const {
    return FProcess->state() != QProcess::NotRunning;
}

void TRemoteBrowser::Load(const QUrl& Url) {
    FUrl = Url;
    Send("load", {Url.toEncoded()});
}

void TRemoteBrowser::SetHtml(const QString& Html) {
    Send("html", {Html.toUtf8()});
}

void TRemoteBrowser::PlainText(std::function<void(const QString& Text)> Done) {
    FTextWanted += std::move(Done);
    Send("text");
}

void TRemoteBrowser::keyPressEvent(QKeyEvent* Event) {
    SendKey(*Event);
}

void TRemoteBrowser::keyReleaseEvent(QKeyEvent* Event) {
    SendKey(*Event);
}

void TRemoteBrowser::SendKey(const QKeyEvent& Event) {
    Send(Event.type() == QEvent::KeyPress ? "press" : "release",
         {QByteArray::number(Event.key()), QByteArray::number(Event.modifiers().toInt()),
          Event.text().toUtf8(), Event.isAutoRepeat() ? "1" : "0"});
}

void TRemoteBrowser::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FContainer->setGeometry(rect());
    SendSize();
}

void TRemoteBrowser::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // What the page's window held while hidden shows again only once the process answers.
    FAnswering = false;
    ShowPageIfLive();
    Ping();
    FPingTimer.start();
}

void TRemoteBrowser::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    // Hidden now, so that the next show does not map the page's window before it is known
    // to paint.
    FAnswering = false;
    ShowPageIfLive();
    FPingTimer.stop();
}

void TRemoteBrowser::Ping() {
    if (!FReady || FProcess->state() == QProcess::NotRunning)
        return;
    if (FPinged) {
        FAnswering = false;
        ShowPageIfLive();
        return;
    }
    FPinged = true;
    Send("ping");
}

void TRemoteBrowser::ShowPageIfLive() {
    FContainer->setVisible(FReady && FAnswering && FProcess->state() != QProcess::NotRunning);
}

void TRemoteBrowser::SendSize() {
    Send("size", {QByteArray::number(width()), QByteArray::number(height())});
}

// The window's own keys, for the page's process to hand back while the page has the keyboard.
QList<QAction*> TRemoteBrowser::WindowActions() const {
    QList<QAction*> actions;
    for (QAction* action : window()->findChildren<QAction*>())
        if (!action->shortcuts().isEmpty() && action->shortcutContext() != Qt::WidgetShortcut)
            actions += action;
    return actions;
}

void TRemoteBrowser::SendWindowKeys() {
    QList<QByteArray> keys;
    for (const QAction* action : WindowActions())
        for (const QKeySequence& key : action->shortcuts())
            keys += key.toString(QKeySequence::PortableText).toUtf8();
    Send("keys", keys);
}

void TRemoteBrowser::TriggerWindowKey(const QKeySequence& Key) {
    for (QAction* action : WindowActions())
        if (action->isEnabled() && action->shortcuts().contains(Key)) {
            action->trigger();
            return;
        }
}

void TRemoteBrowser::Send(const QByteArray& Verb, const QList<QByteArray>& Args) {
    if (FProcess->state() != QProcess::NotRunning)
        FProcess->write(EncodeLinkMessage(Verb, Args));
}

void TRemoteBrowser::ReadAnswers() {
    // What an answer sets off (a window key, a caller's text or navigation handler) may
    // delete this control; the answers read with it then go unheard.
    const QPointer<TRemoteBrowser> alive(this);
    for (const TLinkMessage& message : FReader.Feed(FProcess->readAllStandardOutput())) {
        Answer(message);
        if (!alive)
            return;
    }
}

void TRemoteBrowser::Answer(const TLinkMessage& Message) {
    const auto arg = [&](qsizetype I) { return Message.Args.value(I); };
    if (Message.Verb == "ready") {
        FReady = true;
        FAnswering = true;
        ShowPageIfLive();
        SendSize();
        SendWindowKeys();
        if (OnReady)
            OnReady();
    } else if (Message.Verb == "pong") {
        FPinged = false;
        FAnswering = true;
        ShowPageIfLive();
    } else if (Message.Verb == "navigating") {
        if (OnNavigating)
            OnNavigating();
    } else if (Message.Verb == "navigated") {
        FUrl = QUrl::fromEncoded(arg(0));
        if (OnNavigated)
            OnNavigated(FUrl, arg(1) == "1");
    } else if (Message.Verb == "stopped") {
        if (OnStopped)
            OnStopped(QUrl::fromEncoded(arg(0)));
    } else if (Message.Verb == "key") {
        TriggerWindowKey(QKeySequence::fromString(QString::fromUtf8(arg(0)), QKeySequence::PortableText));
    } else if (Message.Verb == "text" && !FTextWanted.isEmpty()) {
        FTextWanted.takeFirst()(QString::fromUtf8(arg(0)));
    }
}

// The page's process or the whole browser process has gone. Only one that could not load
// the engine's libraries failed for good; any other end, before or after the page was made,
// is a crash that a new process need not repeat.
void TRemoteBrowser::ProcessEnded() {
    disconnect(FProcess, nullptr, this, nullptr);
    FPingTimer.stop();
    ShowPageIfLive();
    const bool noEngine =
        FProcess->error() == QProcess::FailedToStart ||
        (!FReady && FProcess->exitStatus() == QProcess::NormalExit &&
         FProcess->exitCode() == LibrariesMissing);
    if (noEngine ? bool(OnFailed) : bool(OnQuit))
        (noEngine ? OnFailed : OnQuit)();
}
