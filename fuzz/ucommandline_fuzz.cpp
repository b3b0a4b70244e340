// The command line's value parsers over arbitrary text. Each either refuses the text with
// ECommandLine (any other exception escapes and counts as a crash) or returns a value that
// writes back as the text it came from.

#include "fuzzsupport.h"

#include "app/cli/uparsers.h"
#include "lang/utext.h"
#include "report/ureport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Runs Parse and, when it accepts the text, Check on its result.
template <typename T>
void Try(const std::function<T()>& Parse, const std::function<void(const T&)>& Check) {
    // Optional, so that T needs no default value before Parse has succeeded.
    std::optional<T> Result;
    try {
        Result = Parse();
    } catch (const ECommandLine&) {
        return;
    }
    // Called outside the try block, so an ECommandLine thrown by the check itself is not mistaken
    // for a refusal.
    Check(*Result);
}

QString DateText(TDateTime Moment) {
    int32_t Year = 0, Month = 0, Day = 0;
    DecodeDayNumber(DayNumberOf(Moment), Year, Month, Day);
    return QString::asprintf("%04d-%02d-%02d", Year, Month, Day);
}

// Seconds since midnight: the fraction counts forward from midnight also before 1900,
// where the whole part counts back.
int SecondsOfDay(TDateTime Moment) {
    // For -1.25, trunc gives -1 and the fraction is -0.25; its absolute value times 86400 is
    // 21600, which is 06:00. Rounding absorbs the small error of a time stored as a fraction of a
    // day.
    return int(std::lround(std::fabs(Moment - std::trunc(Moment)) * 86400));
}

QString MomentText(TDateTime Moment, bool WithSeconds) {
    // 45296 seconds, for instance, split into 12 hours, 34 minutes and 56 seconds.
    const int Seconds = SecondsOfDay(Moment);
    QString Text = DateText(Moment) + QString::asprintf("T%02d:%02d", Seconds / 3600, Seconds / 60 % 60);
    if (WithSeconds)
        Text += QString::asprintf(":%02d", Seconds % 60);
    return Text;
}

bool AllDigits(QStringView Text) {
    // all_of is true for an empty range, hence the separate test. Only ASCII digits count, so
    // digits of other scripts fail.
    return !Text.isEmpty() &&
           std::all_of(Text.begin(), Text.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

void CheckDate(const QString& Text, TDateTime Moment) {
    Require(Moment == std::trunc(Moment), "a date is not at midnight");
    Require(DateText(Moment) == Text, "a date does not write back as its text");
}

void CheckMoment(const QString& Text, TDateTime Moment) {
    // A date alone is the start of its day.
    if (Text.size() == 10) {
        Require(SecondsOfDay(Moment) == 0 && DateText(Moment) == Text, "a date does not write back");
        return;
    }
    // Date, T and HH:MM make 16 characters; a longer text must carry seconds, so they are written
    // back too. The exact comparison leaves no room for other spellings of the same moment.
    Require(MomentText(Moment, Text.size() > 16) == Text, "a moment does not write back");
}

void CheckPeriod(const QString& Text, int32_t Period) {
    Require(Period >= 10 && Period <= 365 && Period % 5 == 0, "a period off its steps");
    // toLongLong returns 0 on overflow, which cannot equal a period of at least 10. Leading zeros
    // pass, since the numbers are compared and not the texts.
    Require(AllDigits(Text) && Text.toLongLong() == Period, "a period is not its text");
}

void CheckSize(const QString& Text, const QSize& Size) {
    const auto Inside = [](int Side) { return Side >= MinChartSide && Side <= MaxChartSide; };
    Require(Inside(Size.width()) && Inside(Size.height()), "a size out of range");
    const qsizetype Cross = Text.indexOf(u'x');
    // Refuses both a missing 'x' (-1) and one at the very start (0), and must come before
    // first(Cross), which needs a valid length.
    Require(Cross > 0, "a size without its 'x'");
    const QStringView Width = QStringView(Text).first(Cross);
    const QStringView Height = QStringView(Text).sliced(Cross + 1);
    // The text is split at the first 'x', so a second one lands in Height and fails here.
    Require(AllDigits(Width) && AllDigits(Height), "a size that is no WxH");
    Require(Width.toLongLong() == Size.width() && Height.toLongLong() == Size.height(),
            "a size is not its text");
}

void CheckCycles(const QString& Text, const std::vector<bool>& Shown) {
    Require(Shown.size() == 7, "not one flag per cycle");
    const auto Count = std::count(Shown.begin(), Shown.end(), true);
    const bool Blank = Text.trimmed().isEmpty();
    // Commas plus one is the number of named items, and only an upper limit, as an item may
    // repeat: two commas allow one to three shown cycles.
    Require(Blank ? Count == 0 : Count >= 1 && Count <= Text.count(u',') + 1,
            "more or fewer cycles than named");
}

void CheckName(const QString& Text, const QString& Name) {
    // An exact comparison, so a name that was trimmed or shortened on the way fails; one that is
    // too long has to be refused instead.
    Require(Name == Text, "a name is not its text");
    Require(CharacterCount(Name) <= PersonNameCapacity, "a name longer than a name may be");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once before the first input; no widgets are built here, so the core
    // application is enough.
    StartApplication(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // The explicit size keeps embedded zero bytes in the text, and invalid UTF-8 becomes
    // replacement characters. Each parser below gets this same text, and a refusal by one does not
    // keep the others from running.
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    Try<TDateTime>([&] { return ParseDate(Text); }, [&](TDateTime M) { CheckDate(Text, M); });
    Try<TDateTime>([&] { return ParseMoment(Text); }, [&](TDateTime M) { CheckMoment(Text, M); });
    Try<int32_t>([&] { return ParsePeriod(Text); }, [&](int32_t P) { CheckPeriod(Text, P); });
    Try<QSize>([&] { return ParseSize(Text); }, [&](const QSize& S) { CheckSize(Text, S); });
    Try<std::vector<bool>>([&] { return ParseCycles(Text); },
                           [&](const std::vector<bool>& C) { CheckCycles(Text, C); });
    Try<QString>([&] { return ParseName(Text); }, [&](const QString& N) { CheckName(Text, N); });
    return 0;
}
