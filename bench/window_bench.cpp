// A change of language in the monitor window, as the user makes it from the language box:
// the program's translations and Qt's own are loaded, every widget's texts, the cycle list,
// the chart, the critical days and the settings file follow, and the chart's view is
// repainted in the new language. The window's report view has no browser here, so the
// report's rebuild is not part of the figure. Goal: 50 ms.
//
// And what loading the translations adds to a start: the program's file and Qt's for one
// language, as every process loads them once before its first text. Goal: 10 ms.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/window/ubmonitor.h"
#include "app/window/ulanguagebox.h"
#include "bio/ubio.h"
#include "lang/utranslations.h"

namespace {

void BM_LanguageSwitch(benchmark::State& State) {
    // The choice is kept in the settings file; a folder of the benchmark's own keeps it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    TBMonitor window([] { return EncodeDateTime(2024, 6, 15, 12, 0, 0); });
    window.resize(1000, 700);
    window.show();
    auto* view = window.findChild<QWidget*>(QStringLiteral("ChartView"));
    TLanguageBox* box = window.LanguageBox();
    int index = 0;
    for (auto _ : State) {
        // Between English and German, so that every step is a real change.
        index = 1 - index;
        box->setCurrentIndex(index);
        emit box->activated(index);
        // Qt's own widgets follow through the events the change posts.
        QCoreApplication::sendPostedEvents();
        view->repaint();
        benchmark::ClobberMemory();
    }
    State.counters["texts"] = TTranslations::Registered();
}

void BM_LoadTranslations(benchmark::State& State) {
    // Each step a language not loaded before it, from the seven.
    const QStringList codes{QStringLiteral("Deu"), QStringLiteral("Fra"), QStringLiteral("Spa"),
                            QStringLiteral("Ita"), QStringLiteral("Nld"), QStringLiteral("Por")};
    qsizetype next = 0;
    for (auto _ : State) {
        TTranslations::Use(codes[next]);
        next = (next + 1) % codes.size();
        benchmark::ClobberMemory();
    }
    // Qt's words were loaded too, not only the program's.
    TTranslations::Use(QStringLiteral("Deu"));
    if (QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Abbrechen"))
        State.SkipWithError("Qt's own German was not loaded");
    TTranslations::Use(QStringLiteral("Eng"));
}

}  // namespace

BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTranslations)->Unit(benchmark::kMillisecond);
