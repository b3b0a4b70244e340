#include "app/settings/usettings.h"

#include "app/settings/usavefile.h"

#include "bio/udays.h"
#include "lang/utext.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

const QString PeopleGroup = QStringLiteral("people");
const QString VersionKey = QStringLiteral("version");

// A name may hold any character, the separator of groups and INI's own marks among them,
// so a person's key is the name's UTF-8 in hexadecimal.
QString PersonKey(const QString& Name) {
    return QString::fromLatin1(Name.toUtf8().toHex());
}

std::optional<QString> NameOfKey(const QString& Key) {
    const QByteArray bytes = QByteArray::fromHex(Key.toLatin1());
    if (bytes.toHex() != Key.toLatin1())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString name = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return name;
}

std::optional<DayNumber> BirthOfText(const QString& Text) {
    const QDate date = QDate::fromString(Text, Qt::ISODate);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999 || Text.size() != 10)
        return std::nullopt;
    return EncodeDayNumber(date.year(), date.month(), date.day());
}

QString CannotWrite(const QString& Path) {
    return QCoreApplication::translate("TSettings",
                                       "cannot write the settings file %1; it is as it was")
        .arg(Quoted(Path));
}

// Values read back from the file are text where the program wrote numbers and flags, so
// settings compare by what the file holds.
bool SameSetting(const QVariant& A, const QVariant& B) {
    return A.toString() == B.toString() && A.toByteArray() == B.toByteArray();
}

// The settings in a file as they are on the disk now.
struct TRead {
    TIniFile Entries;
    bool Exists = false;
    // Why the file cannot be used, or empty when it can (or does not exist).
    QString Why;
};

QString DamageIn(const TIniFile& Entries) {
    if (!Entries.Contains(VersionKey))
        return QCoreApplication::translate("TSettings", "it is not a settings file of Trivane");
    for (const QString& key : Entries.ChildKeys(PeopleGroup)) {
        if (!NameOfKey(key) || !BirthOfText(Entries.Value(PeopleGroup + u'/' + key).toString()))
            return QCoreApplication::translate("TSettings", "a saved person in it is damaged");
    }
    return {};
}

TRead ReadFile(const QString& Path) {
    TRead read;
    struct stat status {};
    if (stat(QFile::encodeName(Path).constData(), &status) != 0) {
        if (errno != ENOENT)
            read.Why = QCoreApplication::translate("TSettings", "it cannot be reached");
        return read;
    }
    read.Exists = true;
    if (!S_ISREG(status.st_mode)) {
        read.Why = QCoreApplication::translate("TSettings", "it is not a plain file");
        return read;
    }
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Why = QCoreApplication::translate("TSettings", "it cannot be read");
        return read;
    }
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.Why = QCoreApplication::translate("TSettings", "it cannot be read");
        return read;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(contents);
    if (contents.contains('\0') || decoder.hasError()) {
        read.Why = QCoreApplication::translate("TSettings", "it is not text");
        return read;
    }
    // An empty file is where remembering starts: it holds no settings yet.
    if (contents.trimmed().isEmpty())
        return read;
    std::optional<TIniFile> entries = TIniFile::Parse(contents);
    if (!entries) {
        read.Why = QCoreApplication::translate("TSettings", "it is not a settings file of Trivane");
        return read;
    }
    read.Why = DamageIn(*entries);
    if (read.Why.isEmpty())
        read.Entries = std::move(*entries);
    return read;
}

// The home folder: $HOME when it is a full path, else the account's own from the password
// database, as a program started with an empty environment still belongs to a user.
QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_dir && *account->pw_dir)
        return QFile::decodeName(account->pw_dir);
    throw std::runtime_error("no home folder is known; set HOME or XDG_CONFIG_HOME");
}

}  // namespace

QString TSettings::DefaultPath() {
    // A relative configuration folder would depend on where the program was started.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = HomeFolder() + QStringLiteral("/.config");
    return folder + QStringLiteral("/trivane/trivane.conf");
}

TSettings::TSettings(const QString& Path) : FPath(Path) {
    TRead read = ReadFile(FPath);
    if (!read.Why.isEmpty())
        MoveAside(read.Why);
    else
        FEntries = std::move(read.Entries);
}

TSettings::~TSettings() = default;

// The damaged file keeps its contents under a name of its own: what it held may still be
// recovered by hand, and nothing of this program writes over it.
void TSettings::MoveAside(const QString& Why) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = FPath + QStringLiteral(".damaged-") + stamp;
    for (int extra = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++extra)
        aside = FPath + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(extra);
    if (::rename(QFile::encodeName(FPath).constData(), QFile::encodeName(aside).constData()) != 0) {
        throw std::runtime_error(
            QCoreApplication::translate("TSettings",
                                        "the settings file %1 cannot be used (%2) nor moved aside")
                .arg(Quoted(FPath), Why)
                .toStdString());
    }
    FDamage = QCoreApplication::translate(
                  "TSettings",
                  "the settings file %1 could not be used (%2); it was kept as %3 "
                  "and the settings start afresh")
                  .arg(Quoted(FPath), Why, Quoted(aside));
}

bool TSettings::Remembering() const {
    return QFileInfo::exists(FPath);
}

bool TSettings::Reload() {
    TRead read = ReadFile(FPath);
    // A file another program damaged is left to the next start, which moves it aside.
    if (!read.Why.isEmpty() || read.Entries == FEntries)
        return false;
    FEntries = std::move(read.Entries);
    return true;
}

std::vector<TPerson> TSettings::People() const {
    std::vector<TPerson> people;
    const QStringList keys = FEntries.ChildKeys(PeopleGroup);
    people.reserve(size_t(keys.size()));
    for (const QString& key : keys) {
        const std::optional<QString> name = NameOfKey(key);
        const std::optional<DayNumber> birth = BirthOfText(FEntries.Value(PeopleGroup + u'/' + key).toString());
        if (name && birth)
            people.push_back({*name, *birth});
    }
    std::sort(people.begin(), people.end(), [](const TPerson& A, const TPerson& B) {
        const int order = QString::localeAwareCompare(A.Name, B.Name);
        return order != 0 ? order < 0 : A.Name < B.Name;
    });
    return people;
}

std::optional<TPerson> TSettings::FindPerson(const QString& Name) const {
    const std::optional<DayNumber> birth =
        BirthOfText(FEntries.Value(PeopleGroup + u'/' + PersonKey(Name)).toString());
    if (!birth)
        return std::nullopt;
    return TPerson{Name, *birth};
}

void TSettings::SavePerson(const TPerson& Person) {
    SavePeople({Person});
}

void TSettings::SavePeople(const std::vector<TPerson>& People) {
    MakeFolder();
    Change(true, [&People](TIniFile& Entries) {
        Entries.SetValue(VersionKey, 1);
        for (const TPerson& person : People)
            Entries.SetValue(PeopleGroup + u'/' + PersonKey(person.Name), IsoDate(person.Birth));
    });
}

bool TSettings::RemovePerson(const QString& Name) {
    if (!FindPerson(Name))
        return false;
    bool removed = false;
    Change(false, [&](TIniFile& Entries) {
        removed = Entries.Contains(PeopleGroup + u'/' + PersonKey(Name));
        Entries.Remove(PeopleGroup + u'/' + PersonKey(Name));
    });
    return removed;
}

QVariant TSettings::Value(const QString& Key, const QVariant& Fallback) const {
    return FEntries.Contains(Key) ? FEntries.Value(Key) : Fallback;
}

void TSettings::SetValue(const QString& Key, const QVariant& Value) {
    SetValues({{Key, Value}});
}

void TSettings::SetValues(const QVariantMap& Values) {
    bool changed = false;
    for (auto entry = Values.begin(); entry != Values.end(); ++entry)
        changed = changed || !FEntries.Contains(entry.key()) ||
                  !SameSetting(FEntries.Value(entry.key()), entry.value());
    if (!changed || !Remembering())
        return;
    Change(false, [&Values](TIniFile& Entries) {
        for (auto entry = Values.begin(); entry != Values.end(); ++entry)
            Entries.SetValue(entry.key(), entry.value());
    });
}

void TSettings::SetPreference(const QString& Key, const QVariant& Value) {
    MakeFolder();
    Change(true, [&](TIniFile& Entries) {
        Entries.SetValue(VersionKey, 1);
        Entries.SetValue(Key, Value);
    });
}

// A linked settings file is removed where it lives; the link stays for the next save.
void TSettings::Forget() {
    const QFileInfo info(FPath);
    QFile::remove(info.isSymLink() ? info.canonicalFilePath() : FPath);
    QFile::remove(FPath + QStringLiteral(".lock"));
    FEntries = TIniFile();
}

void TSettings::MakeFolder() {
    const QString folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QCoreApplication::translate("TSettings", "cannot make the folder %1")
                .arg(Quoted(folder))
                .toStdString());
}

// Two programs changing the file at once take turns under the lock, and each starts from
// the file as the other left it, read from the disk: nothing either changed is lost, however
// coarse the file system's time stamps. The file is replaced whole or not at all; a new one
// is readable by its owner only, a replaced one keeps its mode.
void TSettings::Change(bool MayMake, const std::function<void(TIniFile&)>& Apply) {
    QLockFile lock(FPath + QStringLiteral(".lock"));
    if (!lock.lock())
        throw std::runtime_error(CannotWrite(FPath).toStdString());
    TRead current = ReadFile(FPath);
    if (!current.Why.isEmpty()) {
        throw std::runtime_error(
            QCoreApplication::translate("TSettings",
                                        "the settings file %1 cannot be used (%2); it is as it was")
                .arg(Quoted(FPath), current.Why)
                .toStdString());
    }
    // Forgotten meanwhile by another program: only a choice to keep makes the file again.
    if (!current.Exists && !MayMake) {
        FEntries = TIniFile();
        return;
    }
    TIniFile changed = current.Entries;
    Apply(changed);
    if (current.Exists && changed == current.Entries) {
        FEntries = std::move(changed);
        return;
    }
    TSaveOptions options;
    if (!current.Exists)
        options.Mode = 0600;
    SaveFileWhole(FPath, changed.Text(), options);
    FEntries = std::move(changed);
}
