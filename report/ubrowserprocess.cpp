// The browser process: shows the report for a report view of another process, inside a
// window of that process. The program that shows reports keeps no web engine of its own, so
// ending this process gives back everything the engine held.
//
//   trivane-browser WINDOW
//
// WINDOW is the X window to show the page in. Messages come on standard input and answers
// go out on standard output (lang/ulinkmessage.h); the process ends when its input ends.

#include "report/ubrowser.h"
#include "lang/ulinkmessage.h"
#include "report/urightbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

extern "C" IBrowser* TrivaneNewBrowser(QWidget* Parent);

namespace {

// Where the messages go: the process's standard output as it was at start. Standard output
// itself then goes to standard error, so that nothing the engine or a library prints can
// break a message.
int LinkOut = -1;

void Send(const QByteArray& Verb, const QList<QByteArray>& Args = {}) {
    const QByteArray line = EncodeLinkMessage(Verb, Args);
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t written = ::write(LinkOut, line.constData() + sent, line.size() - sent);
        if (written < 0)
            return;
        sent += written;
    }
}

void TakeOverStandardOutput() {
    LinkOut = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
}

void ConnectAnswers(IBrowser& Browser) {
    Browser.OnNavigating = [] { Send("navigating"); };
    Browser.OnNavigated = [](const QUrl& Url, bool ErrorPage) {
        Send("navigated", {Url.toEncoded(), ErrorPage ? "1" : "0"});
    };
    Browser.OnStopped = [](const QUrl& Url) { Send("stopped", {Url.toEncoded()}); };
    // The view learns of the page's end as this process's end.
    Browser.OnQuit = [] { QCoreApplication::exit(0); };
}

// The keys of the window that shows the page: pressed while the page has the keyboard, they
// go to that window (Escape hides it, Ctrl+Tab turns its tab...) instead of to the page.
class TWindowKeys : public QObject {
public:
    explicit TWindowKeys(QObject* Parent) : QObject(Parent) { qApp->installEventFilter(this); }

    void SetKeys(const QList<QByteArray>& Keys) {
        FKeys.clear();
        for (const QByteArray& key : Keys)
            FKeys.insert(QKeySequence::fromString(QString::fromUtf8(key), QKeySequence::PortableText));
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const QKeySequence key(static_cast<QKeyEvent*>(Event)->keyCombination());
            if (FKeys.contains(key)) {
                Send("key", {key.toString(QKeySequence::PortableText).toUtf8()});
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QSet<QKeySequence> FKeys;
};

TWindowKeys* WindowKeys = nullptr;

// A key pressed or let go in the window while its report view had the focus: to the page,
// as if typed into it.
void PassKey(IBrowser& Browser, const TLinkMessage& Message) {
    QWidget* view = Browser.Widget();
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    QKeyEvent key(Message.Verb == "press" ? QEvent::KeyPress : QEvent::KeyRelease,
                  Message.Args.value(0).toInt(),
                  Qt::KeyboardModifiers::fromInt(Message.Args.value(1).toInt()),
                  QString::fromUtf8(Message.Args.value(2)), Message.Args.value(3) == "1");
    QCoreApplication::sendEvent(target, &key);
}

void Dispatch(IBrowser& Browser, const TLinkMessage& Message) {
    const auto arg = [&](qsizetype I) { return Message.Args.value(I); };
    if (Message.Verb == "load") {
        Browser.Load(QUrl::fromEncoded(arg(0)));
    } else if (Message.Verb == "html") {
        Browser.SetHtml(QString::fromUtf8(arg(0)));
    } else if (Message.Verb == "size") {
        Browser.Widget()->resize(arg(0).toInt(), arg(1).toInt());
    } else if (Message.Verb == "press" || Message.Verb == "release") {
        PassKey(Browser, Message);
    } else if (Message.Verb == "keys") {
        WindowKeys->SetKeys(Message.Args);
    } else if (Message.Verb == "text") {
        Browser.PlainText([](const QString& Text) { Send("text", {Text.toUtf8()}); });
    } else if (Message.Verb == "ping") {
        // Answered from the loop that paints the page: an answer means the page paints.
        Send("pong");
    }
}

// Reads the messages as they come; the end of the input ends the process. (exit, not quit:
// quit asks the windows first, and the page's window, made as a top-level one, may not
// close.)
void ListenOnStandardInput(IBrowser& Browser) {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto* reader = new TLinkReader;
    QObject::connect(qApp, &QObject::destroyed, [reader] { delete reader; });
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [&Browser, notifier, reader] {
        char buffer[65536];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            notifier->setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        for (const TLinkMessage& message : reader->Feed(QByteArray(buffer, got)))
            Dispatch(Browser, message);
    });
}

// Keeps a widget's window inside a window of another process. The view's window is made
// again (a new X window, outside) when the engine adds its OpenGL render widget, so the
// parent is set again every time the window is.
class TEmbedding : public QObject {
public:
    TEmbedding(QWidget* Widget, WId Parent)
        : QObject(Widget), FWidget(Widget), FParent(QWindow::fromWinId(Parent)) {
        FWidget->winId();
        Embed();
        FWidget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FWidget && Event->type() == QEvent::WinIdChange)
            Embed();
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Embed() {
        if (QWindow* window = FWidget->windowHandle(); window && window->parent() != FParent)
            window->setParent(FParent);
    }

    QWidget* FWidget;
    // Lives as long as the process: freeing it would free the widget's window with it.
    QWindow* FParent;
};

}  // namespace

int main(int argc, char* argv[]) {
    TakeOverStandardOutput();
    // The engine shares its OpenGL context with the program's; asked before the application
    // exists, Qt makes that context at start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    bool number = false;
    const WId parent = app.arguments().value(1).toULongLong(&number);
    if (!number) {
        std::fprintf(stderr, "usage: trivane-browser WINDOW\n");
        return 2;
    }
    IBrowser* browser = TrivaneNewBrowser(nullptr);
    QWidget* view = browser->Widget();
    new TRightButtonGuard(view);
    ConnectAnswers(*browser);
    new TEmbedding(view, parent);
    view->show();
    WindowKeys = new TWindowKeys(&app);
    ListenOnStandardInput(*browser);
    Send("ready");
    const int status = app.exec();
    // The engine shuts down in order when its views go before the application.
    delete view;
    return status;
}
