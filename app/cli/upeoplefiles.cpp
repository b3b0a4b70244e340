/*
 * Carries saved people between TSettings and vCard or JSON files. An import settles the format,
 * reads the file into memory and parses it into people plus one line for each entry left out; only
 * then are the settings opened, so a file that cannot be parsed ends the run before they are
 * touched. An export settles the format and checks its target before it opens the settings. Both
 * directions meet in TPeopleFormat, and the functions that read, save and build bytes work apart
 * from the command-line options.
 */
#include "app/cli/upeoplefiles.h"

#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"
#include "lang/utext.h"
#include "report/ujson.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <set>

namespace {

// Contact files of a whole address book are a few megabytes; anything far larger is no such
// file, and is not read into memory whole.
constexpr qint64 MaxPeopleFile = 64 * 1024 * 1024;

// --format, else the file's suffix.
TPeopleFormat FormatOf(const char* Option, const QString& Path, const std::optional<QString>& Format) {
    // A given --format wins over the suffix: people.vcf with --format JSON is read as JSON.
    // ParseFormat hands back the spelling from the list, so comparing with lower-case "json" is
    // enough.
    if (Format) {
        return ParseFormat(*Format, {QStringLiteral("vcf"), QStringLiteral("json")}) == QLatin1String("json")
                   ? TPeopleFormat::Json
                   : TPeopleFormat::VCard;
    }
    // "-" and "/dev/stdin" have no suffix, so standard input ends in the failure below unless
    // --format is given.
    if (const std::optional<TPeopleFormat> format = PeopleFormatOf(Path))
        return *format;
    Fail(QCoreApplication::translate(
             "TPeopleFiles",
             "the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)")
             .arg(Quoted(Path), QLatin1String(Option)));
}

// Called right after a TSettings is made and before its people are used, so that the warning comes
// ahead of the result.
void SayDamage(const TSettings& Settings) {
    if (!Settings.DamageMessage().isEmpty())
        Warn(Settings.DamageMessage());
}

QByteArray ReadWhole(const QString& Path) {
    QFile file;
    // Standard input is taken from the C stream already open; a file really named "-" can still be
    // reached as "./-".
    const bool standardInput = Path == u"-" || Path == u"/dev/stdin";
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(Path), file.open(QIODevice::ReadOnly));
    // A folder gets its own wording instead of the system's error. Both texts go into one arg
    // call, so a "%2" within the path is printed as it stands and not filled in.
    if (!opened || QFileInfo(Path).isDir())
        Fail(QCoreApplication::translate("TPeopleFiles", "cannot read %1: %2")
                 .arg(Quoted(Path), QFileInfo(Path).isDir() ? QCoreApplication::translate(
                                                                  "TPeopleFiles", "it is a folder")
                                                            : file.errorString()));
    // Asking for one byte over the limit tells a file of exactly 67108864 bytes, which is
    // accepted, from a larger one. It needs no size beforehand, which a pipe could not give.
    const QByteArray bytes = file.read(MaxPeopleFile + 1);
    if (bytes.size() > MaxPeopleFile)
        Fail(QCoreApplication::translate("TPeopleFiles",
                                         "%1 is larger than 64 MiB: not a file of people")
                 .arg(Quoted(Path)));
    // A failed read can return a short or empty array, so the error is checked before the bytes
    // are handed on; otherwise half a file could be parsed as a whole one.
    if (file.error() != QFileDevice::NoError)
        Fail(QCoreApplication::translate("TPeopleFiles", "cannot read %1: %2")
                 .arg(Quoted(Path), file.errorString()));
    return bytes;
}

std::optional<DayNumber> IsoBirth(const QString& Text) {
    // The pattern is anchored at both ends and wants every digit: "1990-1-05" and
    // "1990-01-05T10:00" both give no date.
    static const QRegularExpression Date(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QRegularExpressionMatch match = Date.match(Text);
    // The pattern lets the year 0000 through; years start at 1.
    if (!match.hasMatch() || match.captured(1).toInt() < 1)
        return std::nullopt;
    // 2023-02-29 fits the pattern but is no day. The exception becomes an empty result, so the
    // caller skips that one entry and the import goes on.
    try {
        return EncodeDayNumber(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<TPeopleFormat> PeopleFormatOf(const QString& Path) {
    // Only the text after the last dot counts: people.json.vcf is a vCard file.
    const QString suffix = QFileInfo(Path).suffix().toLower();
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return TPeopleFormat::VCard;
    if (suffix == QLatin1String("json"))
        return TPeopleFormat::Json;
    return std::nullopt;
}

TVCardPeople ReadPeopleJson(const QByteArray& Bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(Bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        throw EVCardFile(
            QCoreApplication::translate("TPeopleFiles", "it is not JSON: %1 at byte %2")
                .arg(error.errorString())
                .arg(error.offset)
                .toStdString());
    }
    // For a document that is an array, object() is empty and the value undefined, so taking it
    // ahead of the check does no harm.
    const QJsonValue list = document.object().value(QStringLiteral("people"));
    if (!document.isObject() || !list.isArray())
        throw EVCardFile(
            QCoreApplication::translate(
                "TPeopleFiles", "it is not a JSON file of people: it has no list \"people\"")
                .toStdString());
    TVCardPeople result;
    std::set<QString> names;
    int number = 0;
    for (const QJsonValue& entry : list.toArray()) {
        // Counts skipped entries as well, so the number in a message is the entry's place in the
        // file, from 1.
        ++number;
        // An entry that is not an object, or a name that is not a string, comes out as empty text
        // and is skipped below as having no name. The length and duplicate tests see the name
        // after ExportText, the form that is saved.
        const QString name = ExportText(entry.toObject().value(QStringLiteral("name")).toString());
        const QString birth = entry.toObject().value(QStringLiteral("birth")).toString();
        const QString which =
            name.isEmpty() ? QCoreApplication::translate("TPeopleFiles", "entry %1").arg(number)
                           : QCoreApplication::translate("TPeopleFiles", "entry %1 (%2)")
                                 .arg(QString::number(number), Quoted(name));
        // Why arrives as the untranslated source text; QT_TRANSLATE_NOOP at the callers only marks
        // it for the translation tools, and the look-up happens here.
        const auto skip = [&](const char* Why) {
            result.Skipped.append(QCoreApplication::translate("TPeopleFiles", Why).arg(which));
        };
        std::optional<DayNumber> day;
        // The order matters: a name enters the set only after its date has passed. With "Ann"
        // lacking a date and then "Ann" born 1990-01-01, the first is skipped and the second
        // taken; a third "Ann" is then a duplicate.
        if (name.trimmed().isEmpty())
            skip(QT_TRANSLATE_NOOP("TPeopleFiles", "%1 has no name"));
        else if (CharacterCount(name) > SavedNameMaxLength)
            result.Skipped.append(QCoreApplication::translate(
                                      "TPeopleFiles", "%1 has a name longer than %2 characters")
                                      .arg(which, QString::number(SavedNameMaxLength)));
        else if (!(day = IsoBirth(birth)))
            skip(QT_TRANSLATE_NOOP("TPeopleFiles", "%1 has no birth date of the form YYYY-MM-DD"));
        else if (!names.insert(name).second)
            skip(QT_TRANSLATE_NOOP("TPeopleFiles", "%1 names a person whose entry came before it"));
        else
            result.People.push_back({name, *day});
    }
    return result;
}

TVCardPeople ReadPeopleFile(const QString& Path, TPeopleFormat Format) {
    const QByteArray bytes = ReadWhole(Path);
    // The parsers know the reason but not the path, which is added here. "Nothing was changed"
    // holds because parsing ends before anything is saved.
    try {
        return Format == TPeopleFormat::Json ? ReadPeopleJson(bytes) : ReadVCards(bytes);
    } catch (const EVCardFile& error) {
        Fail(
            QCoreApplication::translate("TPeopleFiles", "cannot import %1: %2; nothing was changed")
                .arg(Quoted(Path), QString::fromStdString(error.what())));
    }
}

QString TPeopleImport::Summary() const {
    return QCoreApplication::translate("TPeopleImport",
                                       "%1 added, %2 updated, %3 unchanged, %4 skipped")
        .arg(Added)
        .arg(Updated)
        .arg(Unchanged)
        .arg(Skipped);
}

TPeopleImport SaveImportedPeople(TSettings& Settings, const TVCardPeople& Read) {
    TPeopleImport result;
    result.Skipped = Read.Skipped.size();
    std::vector<TPerson> changed;
    for (const TPerson& person : Read.People) {
        // Nothing is saved inside the loop, so each look-up sees the settings as they were before
        // the import. The counts therefore rely on Read holding a name once.
        const std::optional<TPerson> saved = Settings.FindPerson(person.Name);
        if (saved && saved->Birth == person.Birth) {
            ++result.Unchanged;
            continue;
        }
        changed.push_back(person);
        // With Ann saved under the same date, Bob under another and Cid not at all, the counts are
        // 1 added, 1 updated and 1 unchanged, and only Bob and Cid are saved.
        ++(saved ? result.Updated : result.Added);
    }
    // One change of the file: a disk that fills halfway leaves every person as they were.
    if (!changed.empty())
        Settings.SavePeople(changed);
    return result;
}

QByteArray PeopleFileBytes(const std::vector<TPerson>& People, TPeopleFormat Format) {
    // ReadPeopleJson must be able to read what PeopleJson builds, so a change to its keys has to
    // be made in both.
    return Format == TPeopleFormat::Json ? JsonBytes(PeopleJson(People)) : WriteVCards(People);
}

int RunImportPeople(const TOptions& Options) {
    AllowOnly(QStringLiteral("--import-people"), Options, {QStringLiteral("--format")});
    // The caller must have made sure that --import-people was given; the optional is not tested
    // here.
    const QString path = *Options.ImportPeople;
    const TVCardPeople read = ReadPeopleFile(path, FormatOf("--import-people", path, Options.Format));
    for (const QString& line : read.Skipped)
        std::fprintf(
            stderr, "trivane: %s\n",
            qPrintable(QCoreApplication::translate("TPeopleFiles", "skipped %1").arg(line)));

    TSettings settings;
    SayDamage(settings);
    // The counts are written only once the saving has returned, so a failed save prints none.
    // Skipped entries do not change the exit code.
    WriteStandardOutput((SaveImportedPeople(settings, read).Summary() + u'\n').toUtf8());
    return ExitOk;
}

int RunExportPeople(const TOptions& Options) {
    AllowOnly(QStringLiteral("--export-people"), Options, {QStringLiteral("--format")});
    const QString path = *Options.ExportPeople;
    const TPeopleFormat format = FormatOf("--export-people", path, Options.Format);
    CheckOutputTarget(QStringLiteral("--export-people"), path);
    TSettings settings;
    SayDamage(settings);
    // An empty list of people is written as well and is no error.
    WriteOutput(PeopleFileBytes(settings.People(), format), path);
    return ExitOk;
}
