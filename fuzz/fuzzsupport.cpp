#include "fuzzsupport.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void StartApplication(bool Widgets) {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to both for the application's life, and libFuzzer's own
    // arguments are none of Qt's business.
    static int Argc = 1;
    static char Name[] = "trivane-fuzz";
    static char* Argv[] = {Name, nullptr};
    if (Widgets)
        new QApplication(Argc, Argv);
    else
        new QCoreApplication(Argc, Argv);
}

void Require(bool Condition, const char* What) {
    if (Condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}

QByteArray InputBytes(const uint8_t* Data, size_t Size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
}

// fontconfig keeps its configuration until the process ends on purpose; that is not a
// leak of ours, and reporting it would fail every run that renders text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

// Speed and memory, not what is detected. A freed block stays unusable until 16 MiB of
// others have been freed after it: ample for a use after free within one input, where the
// 256 MiB default costs these allocation-heavy targets much of their speed in page faults
// and each process a quarter of a gigabyte. Shadow memory is cleared in place rather than
// handed back to the system, which the megabyte blocks of large array elements would
// otherwise pay for in page faults at every allocation. Allocation stacks keep two frames:
// Qt is built without frame pointers, so deeper frames are whatever its registers held,
// each a new stack for the sanitizer to keep: the translator target grew by some 2 KiB per
// input until the memory limit would have ended its run.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:clear_shadow_mmap_threshold=1073741824:malloc_context_size=2";
}
