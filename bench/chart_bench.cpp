// The cycle chart as `trivane --chart` draws it, against the cost of merely clearing and
// copying a bitmap of the same size.

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>

#include "benchchart.h"

namespace {

int32_t Period(const benchmark::State& State) {
    return static_cast<int32_t>(State.range(0));
}
int32_t Width(const benchmark::State& State) {
    return static_cast<int32_t>(State.range(1));
}
int32_t Height(const benchmark::State& State) {
    return static_cast<int32_t>(State.range(2));
}

// The curves and the summary band alone: a chart without a view renders nothing.
void BM_Recompute(benchmark::State& State) {
    TBenchChart chart(Period(State), Width(State), Height(State));
    for (auto _ : State) {
        chart.Recompute();
        benchmark::ClobberMemory();
    }
}

// What the command line does for one picture, after the first: refill and render.
void BM_RecomputeAndPaint(benchmark::State& State) {
    TBenchChart chart(Period(State), Width(State), Height(State));
    // The first render loads the fonts and reads the cycle names.
    chart.Recompute();
    chart.Paint();
    const QImage& picture = chart.Picture();
    for (auto _ : State) {
        chart.Recompute();
        chart.Paint();
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::ClobberMemory();
    }
}

// A render of unchanged data, as a resize of the window asks for.
void BM_Paint(benchmark::State& State) {
    TBenchChart chart(Period(State), Width(State), Height(State));
    chart.Recompute();
    chart.Paint();
    const QImage& picture = chart.Picture();
    for (auto _ : State) {
        chart.Paint();
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::ClobberMemory();
    }
}

// The floor no render can go below: clearing a bitmap of the picture's size and copying it
// out, as the command line copies the picture before saving it.
void BM_ClearAndCopy(benchmark::State& State) {
    QImage bitmap(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)),
                  QImage::Format_RGB32);
    const QRect whole = bitmap.rect();
    for (auto _ : State) {
        bitmap.fill(Qt::white);
        const QImage copy = bitmap.copy(whole);
        benchmark::DoNotOptimize(copy.constBits());
        benchmark::ClobberMemory();
    }
}

void ChartSizes(benchmark::internal::Benchmark* B) {
    B->ArgNames({"days", "w", "h"});
    for (const int64_t days : {30, 365}) {
        B->Args({days, 800, 400});
        B->Args({days, 1920, 1080});
    }
    B->Unit(benchmark::kMicrosecond);
}

void FloorSizes(benchmark::internal::Benchmark* B) {
    B->ArgNames({"w", "h"});
    B->Args({800, 400});
    B->Args({1920, 1080});
    B->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Recompute)->Apply(ChartSizes);
BENCHMARK(BM_RecomputeAndPaint)->Apply(ChartSizes);
BENCHMARK(BM_Paint)->Apply(ChartSizes);
BENCHMARK(BM_ClearAndCopy)->Apply(FloorSizes);
