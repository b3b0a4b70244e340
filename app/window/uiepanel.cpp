#include "app/window/uiepanel.h"

#include "app/window/uhiddentimer.h"
#include "app/window/ureportpicture.h"
#include "app/window/urightbutton.h"
#include "app/window/usurfacefit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const QUrl BlankPage(QStringLiteral("about:blank"));

// The browser module, looked for beside the program (as the build leaves it) and then in the
// installed layout's library folder, both relative to the program so that a moved or
// packaged installation finds its own; the paths to try, in order.
QStringList BrowserFilePaths(const QString& Name) {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + u'/' + Name,
            programDir + QStringLiteral("/" TRIVANE_BROWSER_FROM_PROGRAM) + u'/' + Name};
}

// The browser module's entry; null when no module loads. The module stays loaded for the
// rest of the run.
TNewBrowser BrowserEntry() {
    static const TNewBrowser Entry = [] {
        for (const QString& path : BrowserFilePaths(QStringLiteral("libtrivane_browser.so"))) {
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

// Whether the browser module is there to be loaded, without loading it.
bool BrowserInstalled() {
    const QStringList paths = BrowserFilePaths(QStringLiteral("libtrivane_browser.so"));
    return std::any_of(paths.begin(), paths.end(),
                       [](const QString& Path) { return QFileInfo::exists(Path); });
}

QString EngineMissingText() {
    return QCoreApplication::translate("TIEPanel", "Qt WebEngine is required to show the report!");
}

QtMessageHandler PreviousHandler = nullptr;

// The engine starts after the application exists, on purpose: a program that never shows a
// report never loads it, nor an OpenGL driver. The engine and Qt warn that the start is
// late, as the browser module loads and as it makes the engine's shared OpenGL context;
// those warnings only are dropped.
void DropLateStartWarnings(QtMsgType Type, const QMessageLogContext& Context,
                           const QString& Message) {
    if (Type == QtWarningMsg &&
        (Message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
         Message.startsWith(
             QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before"))))
        return;
    PreviousHandler(Type, Context, Message);
}

// For as long as it lives, the warnings above are dropped.
class TLateStartWarningsDropped {
public:
    TLateStartWarningsDropped() { PreviousHandler = qInstallMessageHandler(DropLateStartWarnings); }
    ~TLateStartWarningsDropped() { qInstallMessageHandler(PreviousHandler); }
    TLateStartWarningsDropped(const TLateStartWarningsDropped&) = delete;
    TLateStartWarningsDropped& operator=(const TLateStartWarningsDropped&) = delete;
};

}  // namespace

TIEPanel::TIEPanel(QWidget* Owner)
    : QWidget(Owner), FPicture(new TReportPicture(this)),
      FHiddenTimer(new THiddenTimer(this, DefaultReleaseDelay)) {
    // Right presses stay with the panel: no context menu of the window over the report.
    setContextMenuPolicy(Qt::PreventContextMenu);
    FPicture->hide();
    // The panel is made before its window first shows, so the window is made fit for the
    // engine's surface from the start; that loads the OpenGL driver with the window, which
    // a program without the engine can do without.
    if (BrowserInstalled())
        FitWindowForEngine(this);
    FLoadTimer.setSingleShot(true);
    FLoadTimer.setInterval(LoadTimeout);
    connect(&FLoadTimer, &QTimer::timeout, this, [this] { LoadingEnded(QUrl(), false); });
    connect(FHiddenTimer, &THiddenTimer::HiddenLong, this, &TIEPanel::ReleaseBrowser);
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
    FNewestHtml = Html;
    FPicture->SetHtml(Html);
    UpdatePicture();
    if (!FBrowser)
        return;
    // Return in an unchanged name field, say: the same report is neither loaded again nor
    // lost for a text that waits.
    if (Html == FShownHtml && !FPendingHtml && !FLoadingHtml)
        return;
    if (Html == FPendingHtml || (Html == FLoadingHtml && !FPendingHtml))
        return;
    FPendingHtml = Html;
    // The engine reports when the page starts and stops loading, not each navigation: a
    // blank page asked for while another load is under way ends unreported, and the text
    // would wait for it in vain. The blank page waits for the end of that load instead.
    if (!FLoading)
        LoadBlankPage();
}

void TIEPanel::Navigate(const QUrl& Url) {
    if (!FBrowser)
        return;
    FNavigating = true;
    FRetries = 0;
    FAwaitingBlank = false;
    // The page leaves the text it showed or was loading.
    FLoadingHtml.reset();
    FShownHtml.reset();
    StartLoading();
    FBrowser->Load(Url);
}

void TIEPanel::ReleaseBrowser() {
    if (!FBrowser)
        return;
    DetachBrowser();
    delete std::exchange(FBrowser, nullptr)->Widget();
    BrowserGone();
#ifdef __GLIBC__
    // The C library keeps the freed page's heap for reuse; handed back, it leaves the
    // resident memory of a program that may stay hidden for days (some 6 MiB here).
    malloc_trim(0);
#endif
}

std::chrono::milliseconds TIEPanel::ReleaseDelay() const {
    return FHiddenTimer->Delay();
}

void TIEPanel::SetReleaseDelay(std::chrono::milliseconds Delay) {
    FHiddenTimer->SetDelay(Delay);
}

IBrowser* TIEPanel::NewBrowser() {
    const TLateStartWarningsDropped dropped;
    const TNewBrowser entry = BrowserEntry();
    return entry ? entry(this) : nullptr;
}

void TIEPanel::ShowEngineMissing() {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), EngineMissingText(),
                          QMessageBox::Ok);
}

QWidget* TIEPanel::Picture() const {
    return FPicture->isHidden() ? nullptr : FPicture;
}

QString TIEPanel::Message() const {
    return FMessage && !FMessage->isHidden() ? FMessage->text() : QString();
}

void TIEPanel::ShowMessage(const QString& Text) {
    if (!FMessage) {
        FMessage = new QLabel(this);
        FMessage->setAlignment(Qt::AlignCenter);
        FMessage->setWordWrap(true);
        FMessage->setMargin(12);
    }
    FMessage->setText(Text);
    FMessage->setGeometry(rect());
    FMessage->show();
    FMessage->raise();
}

void TIEPanel::paintEvent(QPaintEvent*) {
    // Nothing of the panel's own is drawn; Qt fills the area with the parent's background.
    EnsureBrowser();
}

void TIEPanel::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Each showing gets its own few restarts of a browser that keeps ending.
    FQuickEnds = 0;
    if (FMessage && !FCreationFailed)
        FMessage->hide();
    EnsureBrowser();
}

void TIEPanel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (FBrowser)
        FBrowser->Widget()->setGeometry(0, 0, qMax(0, width() - 1), qMax(0, height() - 1));
    if (FMessage)
        FMessage->setGeometry(rect());
    FPicture->setGeometry(rect());
}

void TIEPanel::mousePressEvent(QMouseEvent* Event) {
    // A right press on the panel itself goes no further, not even to the window.
    if (Event->button() == Qt::RightButton) {
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TIEPanel::EnsureBrowser() {
    if (FBrowser || FCreationFailed || FQuickEnds > MaxQuickRestarts)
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
        QMetaObject::invokeMethod(
            this, [this] { ShowMessage(EngineMissingText()); }, Qt::QueuedConnection);
        return;
    }
    FBrowser = Control;
    ++FBrowserCount;
    FBrowserAge.start();
    if (FMessage)
        FMessage->hide();
    QWidget* View = Control->Widget();
    if (View->parentWidget() != this)
        View->setParent(this);
    new TRightButtonGuard(View);
    ConnectBrowser();
    View->setGeometry(0, 0, width(), height());
    View->show();
    // Shown, so that the engine draws, but under the picture until it has.
    UpdatePicture();
    if (FNewestHtml) {
        const QString newest = *FNewestHtml;
        LoadHtml(newest);
    }
    emit BrowserCreated();
}

void TIEPanel::ConnectBrowser() {
    FBrowser->OnNavigating = [this] { DoBrowserStatus(TBrowserStatus::bsNavigating); };
    FBrowser->OnNavigated = [this](const QUrl& Url, bool ErrorPage) { Navigated(Url, ErrorPage); };
    FBrowser->OnStopped = [this](const QUrl& Url) { LoadingEnded(Url, false); };
    FBrowser->OnQuit = [this] { BrowserEnded(); };
    connect(FBrowser->Widget(), &QObject::destroyed, this, [this] {
        FBrowser = nullptr;
        BrowserGone();
    });
}

// The browser's page or engine has ended on its own: the paint that BrowserQuit asks for
// makes a new one, unless the browsers keep ending as soon as they are made.
void TIEPanel::BrowserEnded() {
    FQuickEnds = FBrowserAge.hasExpired(QuickEnd.count()) ? 1 : FQuickEnds + 1;
    if (FQuickEnds > MaxQuickRestarts)
        ShowMessage(tr("The report's browser keeps ending unexpectedly. It is started again "
                       "the next time the report is shown."));
    // Last, as it frees this function.
    BrowserQuit();
}

// The browser's page or engine has gone; the control goes too, once it has returned.
void TIEPanel::BrowserQuit() {
    DetachBrowser();
    QWidget* View = std::exchange(FBrowser, nullptr)->Widget();
    View->hide();
    View->deleteLater();
    BrowserGone();
}

void TIEPanel::DetachBrowser() {
    FBrowser->OnNavigating = nullptr;
    FBrowser->OnNavigated = nullptr;
    FBrowser->OnStopped = nullptr;
    FBrowser->OnQuit = nullptr;
    disconnect(FBrowser->Widget(), nullptr, this, nullptr);
}

void TIEPanel::BrowserGone() {
    // Nothing of the old browser carries over to the one that the paint asked for here
    // creates, and the picture covers the area again until the new one has drawn.
    FNavigating = false;
    FRetries = 0;
    FLoading = false;
    FAwaitingBlank = false;
    FPendingHtml.reset();
    FLoadingHtml.reset();
    FShownHtml.reset();
    FPageDrawn = false;
    UpdatePicture();
    FLoadTimer.stop();
    DoBrowserStatus(TBrowserStatus::bsQuit);
    update();
}

void TIEPanel::Navigated(const QUrl& Url, bool ErrorPage) {
    const quint64 loads = FLoadCount;
    DoBrowserStatus(ErrorPage ? TBrowserStatus::bsErrorPage : TBrowserStatus::bsNavigated);
    // A retry of the error page, or a load the listener started, is still under way.
    if (FLoadCount == loads)
        LoadingEnded(Url, !ErrorPage);
}

void TIEPanel::DoBrowserStatus(TBrowserStatus Code) {
    if (Code == TBrowserStatus::bsNavigated) {
        FNavigating = false;
        FRetries = 0;
    } else if (Code == TBrowserStatus::bsErrorPage && FNavigating && FBrowser &&
               FRetries < MaxErrorRetries) {
        ++FRetries;
        StartLoading();
        FBrowser->Load(FBrowser->Url());
    }
    if (OnBrowserStatus)
        OnBrowserStatus(this, Code);
}

void TIEPanel::StartLoading() {
    FLoading = true;
    ++FLoadCount;
    FLoadTimer.start();
}

// Url and Completed tell where the load ended and whether it completed there; a load that
// stopped, failed or never reported its end did not complete.
void TIEPanel::LoadingEnded(const QUrl& Url, bool Completed) {
    FLoading = false;
    FLoadTimer.stop();
    if (std::optional<QString> text = std::exchange(FLoadingHtml, std::nullopt); text && Completed)
        PageLoaded(*text);
    if (!FPendingHtml || !FBrowser)
        return;
    if (Completed && Url == BlankPage) {
        ShowPendingHtml();
    } else if (FAwaitingBlank) {
        // The blank page itself cannot be had: the text is dropped, not tried forever.
        FAwaitingBlank = false;
        FPendingHtml.reset();
    } else {
        // Another load ended first; the text's blank page can start now.
        LoadBlankPage();
    }
}

void TIEPanel::LoadBlankPage() {
    Navigate(BlankPage);
    FAwaitingBlank = true;
}

void TIEPanel::ShowPendingHtml() {
    FAwaitingBlank = false;
    StartLoading();
    FLoadingHtml = std::exchange(FPendingHtml, std::nullopt);
    // In memory, as a data URL: the report never touches the disk or the network.
    FBrowser->SetHtml(*FLoadingHtml);
}

void TIEPanel::PageLoaded(const QString& Html) {
    FShownHtml = Html;
    if (FPageDrawn || !FBrowser)
        return;
    // The page has loaded, but the engine may not have drawn it yet: the picture goes once
    // it has, so that nothing empty shows in between.
    FBrowser->WhenPainted([this, browser = FBrowserCount] {
        if (browser != FBrowserCount || !FBrowser || FPageDrawn)
            return;
        FPageDrawn = true;
        UpdatePicture();
        emit PageShown();
    });
}

void TIEPanel::UpdatePicture() {
    const bool cover = FNewestHtml && !FPageDrawn;
    if (cover) {
        FPicture->setGeometry(rect());
        FPicture->show();
        FPicture->raise();
        if (FMessage && !FMessage->isHidden())
            FMessage->raise();
    } else {
        FPicture->hide();
    }
}
