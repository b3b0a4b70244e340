// Renders the chart a given number of times, for counting instructions under callgrind,
// which unlike a clock gives the same figure on a busy machine:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Paints*'
//            chart_paints DAYS WIDTH HEIGHT TIMES
//
// counts the renders alone (DAYS days at WIDTH x HEIGHT, all seven cycles); with the word
// "recompute" after TIMES it counts Recompute without a render instead.

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "benchchart.h"

namespace {

// Kept out of line, so that callgrind can collect inside it alone.
[[gnu::noinline]] void Paints(TBenchChart& Chart, int Times, bool Recompute) {
    for (int i = 0; i < Times; ++i) {
        if (Recompute)
            Chart.Recompute();
        else
            Chart.Paint();
    }
}

int Argument(const char* Text, int Least, int Most) {
    char* end = nullptr;
    const long value = std::strtol(Text, &end, 10);
    return *end == '\0' && value >= Least && value <= Most ? int(value) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool recompute = argc == 6 && std::strcmp(argv[5], "recompute") == 0;
    const int days = argc >= 5 ? Argument(argv[1], 1, 365) : -1;
    const int width = argc >= 5 ? Argument(argv[2], 50, 8192) : -1;
    const int height = argc >= 5 ? Argument(argv[3], 50, 8192) : -1;
    const int times = argc >= 5 ? Argument(argv[4], 1, 1000000) : -1;
    if ((argc != 5 && !recompute) || days < 0 || width < 0 || height < 0 || times < 0) {
        std::fputs("usage: chart_paints DAYS WIDTH HEIGHT TIMES [recompute]\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    TBenchChart chart(days, width, height);
    // The first render loads the fonts and reads the cycle names.
    chart.Recompute();
    chart.Paint();
    Paints(chart, times, recompute);
    return 0;
}
