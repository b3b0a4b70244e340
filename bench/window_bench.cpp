// A change of language in the monitor window, as the user makes it from the language box:
// the cycle list, the chart, the critical days and the settings file follow, and the chart's
// view is repainted in the new language. The window's report view has no browser here, so
// the report's rebuild is not part of the figure.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "app/window/ubmonitor.h"
#include "app/window/ulanguagebox.h"
#include "bio/ubio.h"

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
        view->repaint();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);
