#pragma once

// The browser control that the report view hosts, as the view sees it. The web engine
// behind it lives in a process of its own where the desktop lets one program show another's
// window (X11), and otherwise in a module loaded the first time a report is to be shown;
// either way the command line and the hidden tray program never load the engine.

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
    // Whether the control takes pages yet; one whose engine starts elsewhere is not ready
    // until it says so through OnReady.
    virtual bool Ready() const { return true; }
    // Shows Html as the page, handed over in memory.
    virtual void SetHtml(const QString& Html) = 0;
    virtual QUrl Url() const = 0;
    // What the page shows as text, told to Done once the engine answers.
    virtual void PlainText(std::function<void(const QString& Text)> Done) = 0;

    // The control has become ready; told once, and only by a control that was not ready.
    std::function<void()> OnReady;
    // A navigation is about to start.
    std::function<void()> OnNavigating;
    // A navigation completed on Url, normally or on the browser's own error page.
    std::function<void(const QUrl& Url, bool ErrorPage)> OnNavigated;
    // Loading stopped on Url before the navigation completed; nothing new shows.
    std::function<void(const QUrl& Url)> OnStopped;
    // The page's process has gone, or the engine's ended before it was ready (a crash that
    // a new control need not repeat); the control shows nothing any more.
    std::function<void()> OnQuit;
    // The control could not start its engine and never will: another one would fail the
    // same way.
    std::function<void()> OnFailed;
};

// The module's one entry, "TrivaneNewBrowser": a new control on Parent.
using TNewBrowser = IBrowser* (*)(QWidget* Parent);
inline constexpr char NewBrowserEntry[] = "TrivaneNewBrowser";
