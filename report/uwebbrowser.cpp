// The browser module: the report view's control on Qt WebEngine.

#include "report/ubrowser.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The report's page: it runs no scripts or plugins and opens no windows of its own.
class TReportPage : public QWebEnginePage {
public:
    explicit TReportPage(QObject* Owner) : QWebEnginePage(Owner) {
        // These are the page's own settings, so other pages of the application keep theirs.
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    }

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

class TWebBrowser : public QWebEngineView, public IBrowser {
public:
    explicit TWebBrowser(QWidget* Parent) : QWebEngineView(Parent) {
        // The page is set before the connections, as page() would otherwise return a different one
        // and its signals would be missed. The view is its parent and deletes it.
        setPage(new TReportPage(this));
        connect(page(), &QWebEnginePage::loadingChanged, this, &TWebBrowser::LoadingChanged);
        // The termination status is ignored, so any end of the render process calls OnQuit, if one
        // is set by then.
        connect(page(), &QWebEnginePage::renderProcessTerminated, this, [this] {
            if (OnQuit)
                OnQuit();
        });
    }

    QWidget* Widget() override { return this; }
    void Load(const QUrl& Url) override { load(Url); }
    void SetHtml(const QString& Html) override { setHtml(Html); }
    QUrl Url() const override { return url(); }

private:
    // A stopped load has called OnNavigating but gets no OnNavigated, so callers cannot count on
    // the two coming in pairs.
    void LoadingChanged(const QWebEngineLoadingInfo& Info) {
        switch (Info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            if (OnNavigating)
                OnNavigating();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // A load that ends on an error page counts as failed too, whatever its status.
            if (OnNavigated)
                OnNavigated(Info.url(), Info.status() == QWebEngineLoadingInfo::LoadFailedStatus ||
                                            Info.isErrorPage());
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            // A stopped navigation did not complete, so nothing is reported.
            break;
        }
    }
};

}  // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by that name. A non-null
// Parent owns the new view.
extern "C" Q_DECL_EXPORT IBrowser* TrivaneNewBrowser(QWidget* Parent) {
    return new TWebBrowser(Parent);
}
