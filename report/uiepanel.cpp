#include "report/uiepanel.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace {

// The report's page: it runs no scripts or plugins and opens no windows of its own.
class TReportPage : public QWebEnginePage {
public:
    explicit TReportPage(QObject* Owner) : QWebEnginePage(Owner) {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    }

protected:
    QWebEnginePage* createWindow(WebWindowType Type) override {
        return TIEPanel::BlockNewWindows ? nullptr : QWebEnginePage::createWindow(Type);
    }
};

// A right-button press, release or double click, or the context menu it asks for.
bool IsRightButtonClick(const QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(Event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

const QUrl BlankPage(QStringLiteral("about:blank"));

}  // namespace

TIEPanel::TIEPanel(QWidget* Owner) : QWidget(Owner) {
    // Right presses stay with the panel: no context menu of the window over the report.
    setContextMenuPolicy(Qt::PreventContextMenu);
    FBlankTimer.setSingleShot(true);
    FBlankTimer.setInterval(BlankPageTimeout);
    connect(&FBlankTimer, &QTimer::timeout, this, [this] { FPendingHtml.reset(); });
}

TIEPanel::~TIEPanel() {
    // Cut off and freed here, so that nothing the browser does while it goes reaches a
    // panel that is half destroyed.
    if (FBrowser) {
        DetachBrowser();
        delete std::exchange(FBrowser, nullptr);
    }
}

void TIEPanel::LoadHtml(const QString& Html) {
    if (!FBrowser)
        return;
    FPendingHtml = Html;
    FBlankTimer.start();
    Navigate(BlankPage);
}

void TIEPanel::Navigate(const QUrl& Url) {
    if (!FBrowser)
        return;
    FNavigating = true;
    FRetries = 0;
    FBrowser->load(Url);
}

QWebEngineView* TIEPanel::NewBrowser() {
    auto* View = new QWebEngineView(this);
    View->setPage(new TReportPage(View));
    return View;
}

void TIEPanel::ShowEngineMissing() {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                          tr("Qt WebEngine is required to show the report!"), QMessageBox::Ok);
}

void TIEPanel::paintEvent(QPaintEvent*) {
    // Nothing of the panel's own is drawn; Qt fills the area with the parent's background.
    EnsureBrowser();
}

void TIEPanel::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    EnsureBrowser();
}

void TIEPanel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (FBrowser)
        FBrowser->setGeometry(0, 0, qMax(0, width() - 1), qMax(0, height() - 1));
}

void TIEPanel::mousePressEvent(QMouseEvent* Event) {
    // A right press on the panel itself goes no further, not even to the window.
    if (Event->button() == Qt::RightButton) {
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

bool TIEPanel::eventFilter(QObject* Watched, QEvent* Event) {
    // The browser builds its render widget late, so its children are watched as they come.
    if (Event->type() == QEvent::ChildAdded)
        WatchRightButton(static_cast<QChildEvent*>(Event)->child());
    else if (IsRightButtonClick(Event))
        return true;
    return QWidget::eventFilter(Watched, Event);
}

void TIEPanel::EnsureBrowser() {
    if (FBrowser || FCreationFailed)
        return;
    try {
        CreateBrowser();
    } catch (...) {
        // An error while the panel is shown or painted must not escape into Qt.
    }
}

void TIEPanel::CreateBrowser() {
    QWebEngineView* View = nullptr;
    try {
        View = NewBrowser();
    } catch (...) {
        View = nullptr;
    }
    if (!View) {
        // Set first: the message box runs an event loop of its own, which paints the panel
        // again. The box waits until the paint or show that got here is over.
        FCreationFailed = true;
        QMetaObject::invokeMethod(this, &TIEPanel::ShowEngineMissing, Qt::QueuedConnection);
        return;
    }
    FBrowser = View;
    if (View->parentWidget() != this)
        View->setParent(this);
    View->setContextMenuPolicy(Qt::NoContextMenu);
    ConnectBrowser();
    WatchRightButton(View);
    View->setGeometry(0, 0, width(), height());
    View->show();
    emit BrowserCreated();
}

void TIEPanel::ConnectBrowser() {
    QWebEnginePage* Page = FBrowser->page();
    connect(Page, &QWebEnginePage::loadingChanged, this, &TIEPanel::LoadingChanged);
    connect(Page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        DetachBrowser();
        FBrowser->hide();
        std::exchange(FBrowser, nullptr)->deleteLater();
        BrowserGone();
    });
    connect(FBrowser, &QObject::destroyed, this, [this](QObject* Gone) {
        if (Gone != FBrowser)
            return;
        FBrowser = nullptr;
        BrowserGone();
    });
}

void TIEPanel::DetachBrowser() {
    disconnect(FBrowser->page(), nullptr, this, nullptr);
    disconnect(FBrowser, nullptr, this, nullptr);
}

void TIEPanel::BrowserGone() {
    // Nothing of the old browser carries over to the one that the paint asked for here
    // creates.
    FNavigating = false;
    FRetries = 0;
    FPendingHtml.reset();
    FBlankTimer.stop();
    DoBrowserStatus(bsQuit);
    update();
}

void TIEPanel::WatchRightButton(QObject* Object) {
    if (!Object->isWidgetType())
        return;
    Object->installEventFilter(this);
    for (QObject* Child : Object->children())
        WatchRightButton(Child);
}

void TIEPanel::LoadingChanged(const QWebEngineLoadingInfo& Info) {
    switch (Info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        DoBrowserStatus(bsNavigating);
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: {
        const bool ErrorPage =
            Info.status() == QWebEngineLoadingInfo::LoadFailedStatus || Info.isErrorPage();
        DoBrowserStatus(ErrorPage ? bsErrorPage : bsNavigated);
        if (!ErrorPage && Info.url() == BlankPage)
            ShowPendingHtml();
        break;
    }
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // A stopped navigation did not complete, so nothing is reported.
        break;
    }
}

void TIEPanel::DoBrowserStatus(int Code) {
    if (Code == bsNavigated) {
        FNavigating = false;
        FRetries = 0;
    } else if (Code == bsErrorPage && FNavigating && FBrowser && FRetries < MaxErrorRetries) {
        ++FRetries;
        FBrowser->load(FBrowser->url());
    }
    if (OnBrowserStatus)
        OnBrowserStatus(this, Code);
}

void TIEPanel::ShowPendingHtml() {
    if (!FPendingHtml || !FBrowser)
        return;
    FBlankTimer.stop();
    // In memory, as a data URL: the report never touches the disk or the network.
    FBrowser->setHtml(*std::exchange(FPendingHtml, std::nullopt));
}
