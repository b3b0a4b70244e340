// Today's report and the phrase lookups it is made of.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QStringList>

#include <memory>

#include "lang/ulang.h"
#include "report/ureport.h"

namespace {

TReportRequest Request() {
    TReportRequest request;
    request.BirthDate = EncodeDateTime(1990, 5, 17);
    request.Today = EncodeDateTime(2024, 6, 15, 12, 0, 0);
    request.PersonName = QStringLiteral("Ann");
    return request;
}

// The report from a template already read: the phrase file is read afresh every time, as
// each report does.
void BM_BuildReport(benchmark::State& State) {
    const QStringList pristine = LoadReportTemplate();
    const TReportRequest request = Request();
    for (auto _ : State) {
        QStringList lines = pristine;
        BuildReport(lines, request);
        benchmark::DoNotOptimize(lines.constData());
    }
}

// All that `trivane --report` computes: template, report, the joined page in UTF-8.
void BM_WholeReport(benchmark::State& State) {
    const TReportRequest request = Request();
    for (auto _ : State) {
        QStringList lines = LoadReportTemplate();
        BuildReport(lines, request);
        const QByteArray page = JoinReport(lines).toUtf8();
        benchmark::DoNotOptimize(page.constData());
    }
}

TLang* NewPhrases() {
    auto* phrases = new TLang;
    phrases->Resource = QStringLiteral("rep_lng");
    phrases->Lang = ReportLang;
    return phrases;
}

// A fresh translator each time: reading and cleaning the phrase file, then one lookup.
void BM_LookupFirst(benchmark::State& State) {
    const QString key = QStringLiteral("Physical");
    for (auto _ : State) {
        const std::unique_ptr<TLang> phrases(NewPhrases());
        benchmark::DoNotOptimize(phrases->Lookup(key).constData());
    }
}

// Keys near the start and the end of the file, and one that it lacks, which scans it all.
const char* const WarmKeys[] = {"csname", "and", "NoSuchKey"};

void BM_LookupWarm(benchmark::State& State) {
    const std::unique_ptr<TLang> phrases(NewPhrases());
    const QString key = QString::fromLatin1(WarmKeys[State.range(0)]);
    (void)phrases->Lookup(key);
    State.SetLabel(WarmKeys[State.range(0)]);
    for (auto _ : State)
        benchmark::DoNotOptimize(phrases->Lookup(key).constData());
}

}  // namespace

BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupWarm)->DenseRange(0, 2)->Unit(benchmark::kNanosecond);
