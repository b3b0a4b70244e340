// The D-Bus interface's arguments over arbitrary text, apart at tabs: the person, the date
// and the number of days. Report and CriticalDays either refuse them
// (an empty answer when called outside the bus) or answer with the JSON of that saved person
// on that date; CriticalDays only for 1..3660 days.

#include "fuzzsupport.h"

#include "app/tray/udbusservice.h"
#include "app/cli/uparsers.h"
#include "app/settings/usettings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Saved people whose names a caller must give exactly: one with an '=', one that reads like
// an option, one with a line break and letters outside ASCII.
const TPerson People[] = {
    {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)},
    {QStringLiteral("a=b"), EncodeDayNumber(1, 1, 1)},
    {QStringLiteral("--report"), EncodeDayNumber(2000, 2, 29)},
    {QStringLiteral("Zoë\n李"), EncodeDayNumber(9999, 12, 31)},
};

bool Saved(const QString& Name) {
    for (const TPerson& person : People) {
        if (person.Name == Name)
            return true;
    }
    return false;
}

bool IsDate(const QString& Text) {
    try {
        ParseDate(Text);
        return true;
    } catch (const ECommandLine&) {
        return false;
    }
}

QJsonObject Json(const QString& Answer) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Answer.toUtf8(), &error);
    Require(error.error == QJsonParseError::NoError && document.isObject(), "an answer is not JSON");
    Require(Answer.endsWith(u'\n'), "an answer does not end its line");
    return document.object();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication(false);
    static QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
    TSettings settings;
    settings.SavePeople({std::begin(People), std::end(People)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QStringList fields = QString::fromUtf8(InputBytes(Data, Size)).split(u'\t');
    const QString person = fields.value(0);
    const QString date = fields.value(1);
    const int days = fields.value(2).toInt();
    static TDBusService Service(TDBusHooks{{}, [] { return EncodeDateTime(2026, 12, 20); }, {}});

    const bool known = Saved(person) && IsDate(date);
    const QString report = Service.Report(person, date);
    Require(report.isEmpty() != known, "a report refused or answered against its arguments");
    if (!report.isEmpty()) {
        const QJsonObject json = Json(report);
        Require(json.value(QStringLiteral("person")).toString() == person, "a report of another person");
        Require(json.value(QStringLiteral("date")).toString() == date, "a report of another day");
    }

    const QString critical = Service.CriticalDays(person, date, days);
    if (!known || days < 1 || days > MaxCriticalDays) {
        Require(critical.isEmpty(), "critical days answered for bad arguments");
    } else if (!critical.isEmpty()) {
        const QJsonObject json = Json(critical);
        Require(json.value(QStringLiteral("person")).toString() == person, "critical days of another person");
        Require(json.value(QStringLiteral("from")).toString() == date, "critical days from another day");
        Require(json.value(QStringLiteral("days")).toInt() == days, "another number of critical days");
    } else {
        // Refused only when the span runs past the last day a date can have.
        Require(ParseDate(date) + days - 1 > EncodeDateTime(9999, 12, 31), "critical days refused");
    }
    return 0;
}
