#pragma once

// The browser control that the report view hosts, as the view sees it. The web engine
// behind it lives in a module that the window's process loads the first time a report is to
// be shown, so that the command line and the tray program never load the engine.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class IBrowser {
public:
    virtual ~IBrowser() = default;

    // The control itself, a child of the widget it was made for; deleting it frees this.
    virtual QWidget* Widget() = 0;
    virtual void Load(const QUrl& Url) = 0;
    // Shows Html as the page, handed over in memory.
    virtual void SetHtml(const QString& Html) = 0;
    virtual QUrl Url() const = 0;
    // What the page shows as text, told to Done once the engine answers.
    virtual void PlainText(std::function<void(const QString& Text)> Done) = 0;
    // Calls Done once, when the control has next drawn its page on the screen, so that
    // what covers it until then can go without leaving an empty area; a control that cannot
    // tell calls it at once.
    virtual void WhenPainted(std::function<void()> Done) { Done(); }

    // A navigation is about to start.
    std::function<void()> OnNavigating;
    // A navigation completed on Url, normally or on the browser's own error page.
    std::function<void(const QUrl& Url, bool ErrorPage)> OnNavigated;
    // Loading stopped on Url before the navigation completed; nothing new shows.
    std::function<void(const QUrl& Url)> OnStopped;
    // The page's process has gone; the control shows nothing any more.
    std::function<void()> OnQuit;
};

// The module's one entry, "TrivaneNewBrowser": a new control on Parent.
using TNewBrowser = IBrowser* (*)(QWidget* Parent);
inline constexpr char NewBrowserEntry[] = "TrivaneNewBrowser";
