#include "report/uiepanel.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QMouseEvent>

#include <utility>

namespace {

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

// The browser module's entry, looked for beside the program first and then where the build
// put it; null when neither loads. The module stays loaded for the rest of the run.
TNewBrowser BrowserEntry() {
    static const TNewBrowser Entry = [] {
        const QString besideProgram =
            QCoreApplication::applicationDirPath() + QStringLiteral("/libtrivane_browser.so");
        for (const QString& path : {besideProgram, QStringLiteral(TRIVANE_BROWSER_MODULE)}) {
            QLibrary module(path);
            // Binding every symbol now turns a module built against another engine into
            // a failed load here, not a crash at its first call.
            module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (auto entry = reinterpret_cast<TNewBrowser>(module.resolve(NewBrowserEntry)))
                return entry;
        }
        return TNewBrowser(nullptr);
    }();
    return Entry;
}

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
        delete std::exchange(FBrowser, nullptr)->Widget();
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
    FBrowser->Load(Url);
}

IBrowser* TIEPanel::NewBrowser() {
    const TNewBrowser entry = BrowserEntry();
    return entry ? entry(this) : nullptr;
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
        FBrowser->Widget()->setGeometry(0, 0, qMax(0, width() - 1), qMax(0, height() - 1));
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
    IBrowser* Control = nullptr;
    try {
        Control = NewBrowser();
    } catch (...) {
        Control = nullptr;
    }
    if (!Control) {
        // Set first: the message box runs an event loop of its own, which paints the panel
        // again. The box waits until the paint or show that got here is over.
        FCreationFailed = true;
        QMetaObject::invokeMethod(this, &TIEPanel::ShowEngineMissing, Qt::QueuedConnection);
        return;
    }
    FBrowser = Control;
    QWidget* View = Control->Widget();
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
    FBrowser->OnNavigating = [this] { DoBrowserStatus(bsNavigating); };
    FBrowser->OnNavigated = [this](const QUrl& Url, bool ErrorPage) { Navigated(Url, ErrorPage); };
    FBrowser->OnQuit = [this] {
        DetachBrowser();
        QWidget* View = std::exchange(FBrowser, nullptr)->Widget();
        View->hide();
        View->deleteLater();
        BrowserGone();
    };
    connect(FBrowser->Widget(), &QObject::destroyed, this, [this] {
        FBrowser = nullptr;
        BrowserGone();
    });
}

void TIEPanel::DetachBrowser() {
    FBrowser->OnNavigating = nullptr;
    FBrowser->OnNavigated = nullptr;
    FBrowser->OnQuit = nullptr;
    disconnect(FBrowser->Widget(), nullptr, this, nullptr);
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

void TIEPanel::Navigated(const QUrl& Url, bool ErrorPage) {
    DoBrowserStatus(ErrorPage ? bsErrorPage : bsNavigated);
    if (!ErrorPage && Url == BlankPage)
        ShowPendingHtml();
}

void TIEPanel::DoBrowserStatus(int Code) {
    if (Code == bsNavigated) {
        FNavigating = false;
        FRetries = 0;
    } else if (Code == bsErrorPage && FNavigating && FBrowser && FRetries < MaxErrorRetries) {
        ++FRetries;
        FBrowser->Load(FBrowser->Url());
    }
    if (OnBrowserStatus)
        OnBrowserStatus(this, Code);
}

void TIEPanel::ShowPendingHtml() {
    if (!FPendingHtml || !FBrowser)
        return;
    FBlankTimer.stop();
    // In memory, as a data URL: the report never touches the disk or the network.
    FBrowser->SetHtml(*std::exchange(FPendingHtml, std::nullopt));
}
