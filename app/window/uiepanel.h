#pragma once

// The report view: a panel that hosts a web browser, created the first time the panel is
// shown or painted, and shows HTML handed over in memory. Until the browser has drawn its
// first page, the panel shows the newest text drawn without the engine, so the report shows
// at once and the area is never empty. The page runs no scripts, opens no windows and shows
// no context menu; right-button clicks over it are swallowed. Once its window has stayed
// hidden for a while the panel gives its browser back, so that the engine's page process
// ends, and makes a new one when it is shown again.

#include "app/window/ubrowser.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class THiddenTimer;
class TReportPicture;

// What the report view tells its listener about its browser.
enum class TBrowserStatus {
    // A navigation completed on the requested page.
    bsNavigated = 0,
    // A navigation completed on one of the browser's own error pages.
    bsErrorPage = 1,
    // The browser control is gone.
    bsQuit = 2,
    // A navigation is about to start.
    bsNavigating = 3,
};

class TIEPanel : public QWidget {
    Q_OBJECT

public:
    // Every request of a page for a window of its own is refused.
    static constexpr bool BlockNewWindows = true;
    // How often a navigation that ends on an error page is tried again before the panel
    // gives up on it.
    static constexpr int MaxErrorRetries = 3;
    // How long a navigation of the panel may go without reporting its end before it counts
    // as ended, in ms; a text whose blank page has not completed by then is dropped.
    static constexpr int LoadTimeout = 10000;
    // How long the panel's window stays hidden before the panel frees its browser.
    static constexpr std::chrono::milliseconds DefaultReleaseDelay = std::chrono::minutes(2);
    // A browser whose engine ends (crashes) within QuickEnd of being made is made again at
    // once this many times in a row; then the panel says so in its area and tries again the
    // next time it is shown.
    static constexpr int MaxQuickRestarts = 3;
    static constexpr std::chrono::milliseconds QuickEnd = std::chrono::seconds(30);

    explicit TIEPanel(QWidget* Owner = nullptr);
    ~TIEPanel() override;

    // The hosted browser control, null until the panel is first shown or painted (and
    // after the engine's process has gone, until the next paint or show).
    QWidget* Browser() const { return FBrowser ? FBrowser->Widget() : nullptr; }
    // Shows Html as the page once a blank page has loaded; a newer call replaces a text
    // that is still waiting, so the newest text is the one shown. While there is no browser,
    // or its first page has not been drawn yet, the text shows as a picture; a new browser
    // gets the newest text by itself. The text the page shows or is about to show, given
    // again, loads nothing.
    void LoadHtml(const QString& Html);
    // Does nothing while there is no browser.
    void Navigate(const QUrl& Url);
    // Frees the browser, and with it the page and its process, as its window does once it
    // has stayed hidden for ReleaseDelay. A text still waiting goes with it. The next show
    // or paint of the panel makes a new browser and announces it as the first was.
    void ReleaseBrowser();

    // What the panel's area says instead of a report, or empty while it says nothing.
    QString Message() const;
    // The picture of the newest text, while it covers the browser's area; null otherwise.
    QWidget* Picture() const;

    std::chrono::milliseconds ReleaseDelay() const;
    // Applies from the next time the window hides.
    void SetReleaseDelay(std::chrono::milliseconds Delay);

    // Told of every status change (Sender, Status); may be empty.
    std::function<void(TIEPanel* Sender, TBrowserStatus Status)> OnBrowserStatus;

signals:
    // The browser now exists and takes pages: the window builds its first report then.
    void BrowserCreated();
    // The browser has drawn its first page, which now shows in place of the picture.
    void PageShown();

protected:
    // A new browser control on this panel, from the browser module, or null when the
    // module or the engine cannot be had.
    virtual IBrowser* NewBrowser();
    // Tells the user that the report cannot be shown; called once per panel at most.
    virtual void ShowEngineMissing();

    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void EnsureBrowser();
    void CreateBrowser();
    void ConnectBrowser();
    void BrowserEnded();
    void BrowserQuit();
    void ShowMessage(const QString& Text);
    void DetachBrowser();
    void BrowserGone();
    void Navigated(const QUrl& Url, bool ErrorPage);
    void DoBrowserStatus(TBrowserStatus Code);
    void StartLoading();
    void LoadingEnded(const QUrl& Url, bool Completed);
    void LoadBlankPage();
    void ShowPendingHtml();
    void PageLoaded(const QString& Html);
    void UpdatePicture();

    bool FNavigating = false;
    IBrowser* FBrowser = nullptr;
    // Counts the browsers made, so that a late word of one is not taken for its successor's.
    quint64 FBrowserCount = 0;
    // Error-page retries of the current navigation so far.
    int FRetries = 0;
    // Set once creation failed, so that painting does not try (and complain) again.
    bool FCreationFailed = false;
    // Browsers that ended within QuickEnd of being made, in a row since the panel was last
    // shown.
    int FQuickEnds = 0;
    // Since the browser was made.
    QElapsedTimer FBrowserAge;
    // Says why no report shows; made the first time it is needed, a child of the panel.
    QLabel* FMessage = nullptr;
    // A navigation the panel started (a page, the blank page or a text) has not reported
    // its end yet.
    bool FLoading = false;
    // Counts the panel's loads, so that the end of one is not taken for the end of a load
    // started while it was being reported.
    quint64 FLoadCount = 0;
    // The navigation under way is the blank page for FPendingHtml.
    bool FAwaitingBlank = false;
    // The newest text of LoadHtml, waiting for its blank page.
    std::optional<QString> FPendingHtml;
    // The text whose load is under way, and the one the page shows.
    std::optional<QString> FLoadingHtml;
    std::optional<QString> FShownHtml;
    // The newest text of LoadHtml, with or without a browser.
    std::optional<QString> FNewestHtml;
    // The browser has drawn a page of ours: the picture has done its part.
    bool FPageDrawn = false;
    // Child of the panel, over the browser until it has drawn its first page.
    TReportPicture* FPicture;
    QTimer FLoadTimer;
    // Child of the panel.
    THiddenTimer* FHiddenTimer;
};
