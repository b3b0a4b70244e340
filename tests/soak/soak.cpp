// The real monitor window on an X display, driven for a long time with random input of
// every kind it takes: names, birth dates, periods, cycle-list clicks and resizes. After
// every input the chart must show what the controls say, and over the run the process's
// resident memory must not keep growing: a leak in a recompute, a repaint or a handler
// shows here long before a user would notice it. The Report tab is never opened, so no
// web engine runs.
//
//   soak [--iterations N] [--baseline K] [--seed S] [--limit-kib L]
//
// Memory is read after the first K inputs (the caches have filled by then) and every K/5
// inputs after, always with the window at one fixed size; the run fails when the end has
// grown by more than L KiB over the start. Defaults: N 10000, K 1000, L 1024, a fixed seed.
// Exit status 0 when it held, 1 when not, 2 on bad usage, 77 without an X display.

#include "app/window/ubmonitor.h"
#include "bio/uchartinputs.h"
#include "bio/ubio.h"

#include <QApplication>
#include <QPixmapCache>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace {

struct TOptions {
    int64_t Iterations = 10000;
    int64_t Baseline = 1000;
    uint64_t Seed = 20261216;
    int64_t LimitKiB = 1024;
};

std::optional<TOptions> ParseOptions(const QStringList& Arguments) {
    TOptions options;
    for (qsizetype i = 1; i < Arguments.size(); i += 2) {
        if (i + 1 >= Arguments.size())
            return std::nullopt;
        bool ok = false;
        const QString& value = Arguments[i + 1];
        if (Arguments[i] == "--iterations")
            options.Iterations = value.toLongLong(&ok);
        else if (Arguments[i] == "--baseline")
            options.Baseline = value.toLongLong(&ok);
        else if (Arguments[i] == "--seed")
            options.Seed = value.toULongLong(&ok);
        else if (Arguments[i] == "--limit-kib")
            options.LimitKiB = value.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Room for the readings at the start and at the end to be apart.
    if (options.Baseline < 5 || options.Iterations < 3 * options.Baseline || options.LimitKiB < 0)
        return std::nullopt;
    return options;
}

// Resident memory in KiB. Freed blocks that malloc still holds are handed back first, so
// that only memory in use (or leaked) counts.
int64_t ResidentKiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Code points a user might type or paste, the characters that mean something in HTML
// among them, and anything else at all now and then.
char32_t RandomCodePoint(std::mt19937_64& Random) {
    static const std::u32string Markup = U"<>&\"';=/#%!-[]{}\\";
    struct TRange {
        char32_t First, Last;
    };
    static const TRange Ranges[] = {
        {U'a', U'z'},     {U' ', U'~'},     {0x00A0, 0x00FF},   {0x0300, 0x036F},
        {0x0400, 0x04FF}, {0x05D0, 0x05EA}, {0x0600, 0x06FF},   {0x200B, 0x202E},
        {0x4E00, 0x9FFF}, {0xFFF0, 0xFFFD}, {0x1F300, 0x1F6FF}, {0x1, 0x1F},
    };
    std::uniform_int_distribution<int> kind(0, std::size(Ranges) + 1);
    const int chosen = kind(Random);
    if (chosen == int(std::size(Ranges)))
        return Markup[std::uniform_int_distribution<size_t>(0, Markup.size() - 1)(Random)];
    if (chosen > int(std::size(Ranges))) {
        // Any scalar value: everything but the surrogates.
        const char32_t any = std::uniform_int_distribution<char32_t>(1, 0x10FFFF - 0x800)(Random);
        return any >= 0xD800 ? any + 0x800 : any;
    }
    return std::uniform_int_distribution<char32_t>(Ranges[chosen].First,
                                                   Ranges[chosen].Last)(Random);
}

// The characters names are made of in one run. Every glyph drawn for the first time is
// cached by the fonts for good, so a run that kept meeting new ones would seem to leak;
// a few hundred, all met while the caches fill, keep the memory figures about leaks.
QStringList Alphabet(std::mt19937_64& Random) {
    QStringList characters;
    for (char32_t markup : std::u32string_view(U"<>&\"'"))
        characters << QString::fromUcs4(&markup, 1);
    while (characters.size() < 300) {
        const char32_t code = RandomCodePoint(Random);
        characters << QString::fromUcs4(&code, 1);
    }
    return characters;
}

class TSoak {
public:
    TSoak(TBMonitor& Window, uint64_t Seed)
        : FWindow(Window),
          FRandom(Seed),
          FAlphabet(Alphabet(FRandom)),
          FName(Control<QLineEdit>("Name")),
          FDateBorn(Control<QDateEdit>("DateBorn")),
          FPeriod(Control<QSpinBox>("UpDownPeriod")),
          FList(Control<QListWidget>("bv")) {}

    // One random input, and the events it causes handled. Returns what went wrong, or
    // nothing.
    QString Step() {
        switch (Pick(0, 6)) {
            case 0:
                return TypeName();
            case 1:
                return PickBirthDate();
            case 2:
                return StepBirthDateWithKeys();
            case 3:
                return StepPeriodWithKeys();
            case 4:
                return ClickPeriodArrow();
            case 5:
                return ClickCycle();
            default:
                return Resize();
        }
    }

    // Where the chart does not show what the controls say, or nothing.
    QString Mismatch() const {
        const QDate date = FDateBorn.date();
        const QString title =
            ChartTitle({FWindow.PersonName(), EncodeDayNumber(date.year(), date.month(), date.day())});
        if (FWindow.Chart()->Title() != title)
            return "chart title " + FWindow.Chart()->Title() + " for " + title;
        if (FWindow.Chart()->AxesDrawer()->Days != FPeriod.value())
            return QStringLiteral("chart of %1 days for a period of %2")
                .arg(FWindow.Chart()->AxesDrawer()->Days)
                .arg(FPeriod.value());
        const TBioColl& catalogue = *FWindow.Chart()->Catalogue();
        for (int i = 0; i < FList.count(); ++i) {
            const bool checked = FList.item(i)->checkState() == Qt::Checked;
            if (catalogue.Entry(i).Line->Visible != checked)
                return QStringLiteral("cycle %1 shown %2 but checked %3")
                    .arg(i)
                    .arg(catalogue.Entry(i).Line->Visible)
                    .arg(checked);
        }
        return {};
    }

    // Puts the window at the size memory is always read at, painted.
    void Settle() {
        FWindow.resize(ReferenceSize);
        Process();
    }

    int64_t SkippedClicks() const { return FSkippedClicks; }

    static constexpr QSize ReferenceSize{1000, 700};

private:
    template <typename T>
    T& Control(const char* Name) const {
        T* control = FWindow.findChild<T*>(QString::fromLatin1(Name));
        if (!control)
            qFatal("the window has no control %s", Name);
        return *control;
    }

    int Pick(int First, int Last) { return std::uniform_int_distribution(First, Last)(FRandom); }

    static void Process() { QApplication::processEvents(); }

    // A name set whole, as a paste would, and confirmed with Enter; now and then a few
    // characters typed one by one, each a change of its own.
    QString TypeName() {
        QStringList characters;
        const int length = Pick(0, 240);
        for (int i = 0; i < length; ++i)
            characters << FAlphabet[Pick(0, FAlphabet.size() - 1)];
        const QString before = FName.text();
        if (Pick(0, 9) == 0) {
            FName.clear();
            for (const QString& character : characters.mid(0, Pick(0, 8)))
                QTest::sendKeyEvent(QTest::Click, &FName, Qt::Key_unknown, character, {});
        } else {
            FName.setText(characters.join(QString()));
        }
        QTest::keyClick(&FName, Qt::Key_Return);
        Process();
        // The chart keeps its default name until the edit first changes.
        FNameEdited = FNameEdited || FName.text() != before;
        if (FNameEdited && FWindow.PersonName() != FName.text())
            return "name " + FName.text() + " not taken";
        return {};
    }

    QString PickBirthDate() {
        static const qint64 First = QDate(1, 1, 1).toJulianDay();
        static const qint64 Last = QDate(9999, 12, 31).toJulianDay();
        const QDate date =
            QDate::fromJulianDay(std::uniform_int_distribution<qint64>(First, Last)(FRandom));
        FDateBorn.setDate(date);
        Process();
        return FDateBorn.date() == date ? QString()
                                        : "date " + date.toString(Qt::ISODate) + " refused";
    }

    QString StepBirthDateWithKeys() {
        static const Qt::Key Keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        FDateBorn.setCurrentSectionIndex(Pick(0, FDateBorn.sectionCount() - 1));
        QTest::keyClick(&FDateBorn, Keys[Pick(0, 3)]);
        Process();
        return {};
    }

    // An arrow key steps once, a page key ten times, as far as the range lets it.
    QString StepPeriodWithKeys() {
        struct TKey {
            Qt::Key Key;
            int Steps;
        };
        static const TKey Keys[] = {
            {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
        const TKey& key = Keys[Pick(0, 3)];
        const int before = FPeriod.value();
        QTest::keyClick(&FPeriod, key.Key);
        Process();
        return Stepped(before, key.Steps);
    }

    QString ClickPeriodArrow() {
        const bool up = Pick(0, 1) == 1;
        QStyleOptionSpinBox option;
        option.initFrom(&FPeriod);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect arrow = FPeriod.style()->subControlRect(
            QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
            &FPeriod);
        const int before = FPeriod.value();
        QTest::mouseClick(&FPeriod, Qt::LeftButton, {}, arrow.center());
        Process();
        return Stepped(before, up ? 1 : -1);
    }

    // Whether the period went Steps steps from Before, within its range.
    QString Stepped(int Before, int Steps) const {
        const int expected =
            std::clamp(Before + Steps * FPeriod.singleStep(), FPeriod.minimum(), FPeriod.maximum());
        if (FPeriod.value() == expected)
            return {};
        return QStringLiteral("%1 steps took the period from %2 to %3, not %4")
            .arg(Steps)
            .arg(Before)
            .arg(FPeriod.value())
            .arg(expected);
    }

    // A click on an item's box or on its text, the item scrolled into view first; either
    // toggles it once.
    QString ClickCycle() {
        const int row = Pick(0, FList.count() - 1);
        QListWidgetItem* item = FList.item(row);
        FList.scrollToItem(item);
        const QRect rect = FList.visualItemRect(item);
        const int x = Pick(0, 1) == 0 ? rect.height() / 2 : 4 * rect.height();
        const QPoint point(rect.left() + x, rect.center().y());
        if (!FList.viewport()->rect().contains(point)) {
            ++FSkippedClicks;
            return {};
        }
        const Qt::CheckState before = item->checkState();
        QTest::mouseClick(FList.viewport(), Qt::LeftButton, {}, point);
        Process();
        return item->checkState() != before ? QString()
                                            : QStringLiteral("click on cycle %1 lost").arg(row);
    }

    QString Resize() {
        FWindow.resize(Pick(600, 1280), Pick(400, 800));
        Process();
        return {};
    }

    TBMonitor& FWindow;
    std::mt19937_64 FRandom;
    const QStringList FAlphabet;
    QLineEdit& FName;
    QDateEdit& FDateBorn;
    QSpinBox& FPeriod;
    QListWidget& FList;
    bool FNameEdited = false;
    int64_t FSkippedClicks = 0;
};

// Runs the inputs from First up to Last, stopping at the first that goes wrong.
bool Drive(TSoak& Soak, int64_t First, int64_t Last) {
    for (int64_t i = First; i < Last; ++i) {
        QString error = Soak.Step();
        if (error.isEmpty())
            error = Soak.Mismatch();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "FAIL at input %lld: %s\n", static_cast<long long>(i),
                         qUtf8Printable(error));
            return false;
        }
    }
    return true;
}

// Resident memory after the window was put back at its reference size, printed with the
// count of inputs so far.
int64_t Reading(TSoak& Soak, int64_t Inputs) {
    Soak.Settle();
    const int64_t resident = ResidentKiB();
    std::printf("after %6lld inputs: %lld KiB resident\n", static_cast<long long>(Inputs),
                static_cast<long long>(resident));
    std::fflush(stdout);
    return resident;
}

int Run(const TOptions& Options) {
    // One reading alone can lie by up to a MiB either way: the caches of glyphs and shaped
    // texts that Qt and the chart keep fill and empty again as names come and go. The
    // lowest of five readings in a row is the floor under them, which only a leak raises.
    constexpr int Window = 5;
    const int64_t interval = std::max<int64_t>(1, Options.Baseline / Window);
    std::printf(
        "seed %llu, %lld inputs; memory read every %lld inputs, the lowest of %d "
        "readings from input %lld on compared with the lowest of the last %d\n",
        static_cast<unsigned long long>(Options.Seed), static_cast<long long>(Options.Iterations),
        static_cast<long long>(interval), Window, static_cast<long long>(Options.Baseline), Window);
    TBMonitor window;
    window.ShowWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "FAIL: the window was never shown\n");
        return 1;
    }
    TSoak soak(window, Options.Seed);
    Reading(soak, 0);
    std::vector<int64_t> readings;
    int64_t done = 0;
    for (int64_t next = Options.Baseline; done < Options.Iterations; next += interval) {
        next = std::min(next, Options.Iterations);
        if (!Drive(soak, done, next))
            return 1;
        done = next;
        readings.push_back(Reading(soak, done));
    }
    const int64_t first = *std::min_element(readings.begin(), readings.begin() + Window);
    const int64_t last = *std::min_element(readings.end() - Window, readings.end());
    std::printf(
        "lowest resident KiB: %lld from input %lld on, %lld at the end: grew %lld KiB "
        "(limit %lld); %lld cycle clicks skipped, the item out of view\n",
        static_cast<long long>(first), static_cast<long long>(Options.Baseline),
        static_cast<long long>(last), static_cast<long long>(last - first),
        static_cast<long long>(Options.LimitKiB), static_cast<long long>(soak.SkippedClicks()));
    if (last - first > Options.LimitKiB) {
        std::fprintf(stderr, "FAIL: resident memory grew by %lld KiB\n",
                     static_cast<long long>(last - first));
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The real X display, never the offscreen stand-in: the X server's round trips and the
    // window's backing store are part of what is soaked.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("SKIP: no X display\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The style keeps pictures of controls in Qt's pixmap cache, up to 10 MiB by design, keyed
    // by their sizes and states, which the inputs keep changing: while it fills it would read
    // as growth. Leaks are measured without it.
    QPixmapCache::setCacheLimit(0);
    const std::optional<TOptions> options = ParseOptions(QCoreApplication::arguments());
    if (!options) {
        std::fprintf(stderr,
                     "usage: soak [--iterations N] [--baseline K] [--seed S] [--limit-kib L]\n"
                     "with K >= 5, N >= 3 K and L >= 0\n");
        return 2;
    }
    return Run(*options);
}
