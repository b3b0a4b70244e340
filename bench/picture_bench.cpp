// The chart as the files that `trivane --chart` writes: the whole of ChartBytes for a PNG, an
// SVG and a PDF of the same chart, drawing and encoding included, with the size of each file.

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstdint>

#include "app/cli/uexport.h"

namespace {

// Ann's chart of the given days, seven cycles with a second person (Bo) beside her when
// asked for, at 800 × 400 pixels, around a fixed moment.
TChartInputs BenchInputs(int64_t Days, bool Second) {
    TChartInputs inputs;
    inputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
    inputs.Now = EncodeDateTime(2026, 12, 16, 15, 0, 0);
    inputs.Period = static_cast<int32_t>(Days);
    if (Second) {
        inputs.Shown.assign(inputs.Shown.size(), true);
        inputs.Second = TPerson{QStringLiteral("Bo"), EncodeDayNumber(1985, 7, 20)};
    }
    return inputs;
}

void BM_ChartFile(benchmark::State& State, TChartFormat Format) {
    const TChartInputs inputs = BenchInputs(State.range(0), State.range(1) != 0);
    // The first picture loads the fonts and reads the cycle names.
    qsizetype bytes = ChartBytes(inputs, Format).size();
    for (auto _ : State) {
        const QByteArray file = ChartBytes(inputs, Format);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    State.counters["bytes"] = double(bytes);
}

void Charts(benchmark::internal::Benchmark* B) {
    B->ArgNames({"days", "two"});
    // The default chart (three cycles, one person) and the largest a window shows.
    B->Args({30, 0});
    B->Args({365, 1});
    B->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ChartFile, png, TChartFormat::Png)->Apply(Charts);
BENCHMARK_CAPTURE(BM_ChartFile, svg, TChartFormat::Svg)->Apply(Charts);
BENCHMARK_CAPTURE(BM_ChartFile, pdf, TChartFormat::Pdf)->Apply(Charts);
