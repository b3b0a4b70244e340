#pragma once

// Reading what a web view shows, for the tests that run the real web engine.

#include <QString>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

// The engine starts a process and loads pages on its own time; no step waits longer.
inline constexpr int EngineTimeout = 20000;

// The web view behind a report view's browser control.
inline QWebEngineView* ViewOf(QWidget* Browser) {
    return qobject_cast<QWebEngineView*>(Browser);
}

// What the page shows as text, once the engine has answered; empty when it does not.
inline QString PlainText(QWebEngineView* View) {
    struct TAnswer {
        QString Text;
        bool Given = false;
    };
    // Shared with the callback, which may still come after a timeout.
    auto answer = std::make_shared<TAnswer>();
    View->page()->toPlainText([answer](const QString& result) {
        answer->Text = result;
        answer->Given = true;
    });
    if (!QTest::qWaitFor([&] { return answer->Given; }, EngineTimeout))
        ADD_FAILURE() << "the page did not give its text";
    return answer->Text.trimmed();
}

// Waits until the page's text contains Text.
inline bool PageShows(QWebEngineView* View, const QString& Text) {
    return QTest::qWaitFor([&] { return View && PlainText(View).contains(Text); }, EngineTimeout);
}
