// The browser module: the report view's control on Qt WebEngine.

#include "app/window/ubrowser.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWidget>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

// The engine's own set-up of the OpenGL context it shares with the program. Qt makes that
// context at start when the program asks for shared contexts before the application
// exists, which loads the OpenGL driver (some 57 MiB of software rendering here) into a
// program that may never show a report; the engine exports this call, though no installed
// header declares it, to make the context when it is first needed instead.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

// The report's page: it runs no scripts or plugins and opens no windows of its own. It names
// its faces Tahoma, which few Linux desktops have; a face the desktop lacks falls back to the
// standard one, which is the desktop's sans face here rather than the engine's serif, so that
// the page reads as it was meant to and as its picture in the panel draws it.
class TReportPage : public QWebEnginePage {
public:
    explicit TReportPage(QObject* Owner) : QWebEnginePage(Owner) {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings()->setFontFamily(QWebEngineSettings::StandardFont,
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

class TWebBrowser : public QWebEngineView, public IBrowser {
public:
    explicit TWebBrowser(QWidget* Parent) : QWebEngineView(Parent) {
        setPage(new TReportPage(this));
        connect(page(), &QWebEnginePage::loadingChanged, this, &TWebBrowser::LoadingChanged);
        connect(page(), &QWebEnginePage::renderProcessTerminated, this, [this] {
            if (OnQuit)
                OnQuit();
        });
    }

    QWidget* Widget() override { return this; }
    void Load(const QUrl& Url) override { load(Url); }
    void SetHtml(const QString& Html) override { setHtml(Html); }
    QUrl Url() const override { return url(); }
    void PlainText(std::function<void(const QString& Text)> Done) override {
        page()->toPlainText(std::move(Done));
    }
    // The view draws its page through a Qt Quick child that it makes with its first page;
    // that child's scene tells when a frame of it has been rendered. Told after the event
    // that rendered it, when the frame is what the window puts on the screen next.
    void WhenPainted(std::function<void()> Done) override {
        auto* drawer = findChild<QQuickWidget*>();
        if (!drawer || !drawer->quickWindow()) {
            Done();
            return;
        }
        connect(drawer->quickWindow(), &QQuickWindow::afterRendering, this, std::move(Done),
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

private:
    void LoadingChanged(const QWebEngineLoadingInfo& Info) {
        switch (Info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            if (OnNavigating)
                OnNavigating();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
        case QWebEngineLoadingInfo::LoadFailedStatus:
            if (OnNavigated)
                OnNavigated(Info.url(), Info.status() == QWebEngineLoadingInfo::LoadFailedStatus ||
                                            Info.isErrorPage());
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            // A stopped navigation did not complete: no status, but the loading is over.
            if (OnStopped)
                OnStopped(Info.url());
            break;
        }
    }
};

// The engine reads its flags when the first view is made; flags the user set are left
// alone. The engine's idle worker threads wake every 30 s to see whether they may end, for as
// long as the program runs once a report was shown; Chromium can make that five minutes.
// Chromium's own log says only what is fatal: a report that shows needs no word on
// standard error. On Linux the engine builds no accessible tree of its pages unless told to;
// told, it builds one only while an assistive technology is listening (Qt's accessibility is
// active), so that a screen reader reads the report in the window's own tree.
void SetEngineFlags() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--enable-features=UseFiveMinutesThreadReclaimTime --log-level=3");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

// What the engine says about itself when it starts (its OpenGL set-up and every flag it
// runs with) is for those who ask for it. The user's own rules (QT_LOGGING_RULES or a
// QT_LOGGING_CONF file) come after these and win.
void QuietEngineDiagnostics() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

}  // namespace

extern "C" Q_DECL_EXPORT IBrowser* TrivaneNewBrowser(QWidget* Parent) {
    SetEngineFlags();
    QuietEngineDiagnostics();
    if (!QOpenGLContext::globalShareContext())
        QtWebEngineCore::initialize();
    return new TWebBrowser(Parent);
}
