#pragma once

// Reading what a web view shows, for the tests that run the real web engine.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// The engine starts a process and loads pages on its own time; no step waits longer.
inline constexpr int EngineTimeout = 20000;

// Pixels of the report heading's light blue in a picture of Widget: the report's picture
// and its live page both draw the heading in it.
inline int HeadingPixels(QWidget* Widget) {
    const QImage image = Widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(0xCC, 0xF4, 0xFF);
    return count;
}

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

// The engine's page (render) processes. The engine starts its helpers (the zygotes) as
// children of this process and each page process is forked from a zygote, where it keeps the
// zygote's command line: it is a process whose parent is one of this process's children. One
// that has ended and waits to be reaped does not count.
inline std::vector<qint64> RenderProcesses() {
    struct TProcess {
        qint64 Parent = 0;
        bool Ended = false;
    };
    std::map<qint64, TProcess> processes;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            processes[pid] = {fields[1].toLongLong(), fields[0] == "Z" || fields[0] == "X"};
    }
    const qint64 self = QCoreApplication::applicationPid();
    std::vector<qint64> renderers;
    for (const auto& [pid, process] : processes) {
        const auto parent = processes.find(process.Parent);
        if (!process.Ended && parent != processes.end() && parent->second.Parent == self)
            renderers.push_back(pid);
    }
    return renderers;
}
