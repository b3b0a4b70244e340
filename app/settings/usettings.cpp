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
    const QByteArray Bytes = QByteArray::fromHex(Key.toLatin1());
    if (Bytes.toHex() != Key.toLatin1())
        return std::nullopt;
    QStringDecoder Decoder(QStringDecoder::Utf8);
    const QString Name = Decoder.decode(Bytes);
    if (Decoder.hasError())
        return std::nullopt;
    return Name;
}

std::optional<DayNumber> BirthOfText(const QString& Text) {
    const QDate Date = QDate::fromString(Text, Qt::ISODate);
    if (!Date.isValid() || Date.year() < 1 || Date.year() > 9999 || Text.size() != 10)
        return std::nullopt;
    return EncodeDayNumber(Date.year(), Date.month(), Date.day());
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
    for (const QString& Key : Entries.ChildKeys(PeopleGroup)) {
        if (!NameOfKey(Key) || !BirthOfText(Entries.Value(PeopleGroup + u'/' + Key).toString()))
            return QCoreApplication::translate("TSettings", "a saved person in it is damaged");
    }
    return {};
}

TRead ReadFile(const QString& Path) {
    TRead Read;
    struct stat Status {};
    if (stat(QFile::encodeName(Path).constData(), &Status) != 0) {
        if (errno != ENOENT)
            Read.Why = QCoreApplication::translate("TSettings", "it cannot be reached");
        return Read;
    }
    Read.Exists = true;
    if (!S_ISREG(Status.st_mode)) {
        Read.Why = QCoreApplication::translate("TSettings", "it is not a plain file");
        return Read;
    }
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Read.Why = QCoreApplication::translate("TSettings", "it cannot be read");
        return Read;
    }
    const QByteArray Contents = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        Read.Why = QCoreApplication::translate("TSettings", "it cannot be read");
        return Read;
    }
    QStringDecoder Decoder(QStringDecoder::Utf8);
    (void)Decoder.decode(Contents);
    if (Contents.contains('\0') || Decoder.hasError()) {
        Read.Why = QCoreApplication::translate("TSettings", "it is not text");
        return Read;
    }
    // An empty file is where remembering starts: it holds no settings yet.
    if (Contents.trimmed().isEmpty())
        return Read;
    std::optional<TIniFile> Entries = TIniFile::Parse(Contents);
    if (!Entries) {
        Read.Why = QCoreApplication::translate("TSettings", "it is not a settings file of Trivane");
        return Read;
    }
    Read.Why = DamageIn(*Entries);
    if (Read.Why.isEmpty())
        Read.Entries = std::move(*Entries);
    return Read;
}

// The home folder: $HOME when it is a full path, else the account's own from the password
// database, as a program started with an empty environment still belongs to a user.
QString HomeFolder() {
    const QString Home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(Home))
        return Home;
    if (const passwd* Account = getpwuid(geteuid()); Account && Account->pw_dir && *Account->pw_dir)
        return QFile::decodeName(Account->pw_dir);
    throw std::runtime_error("no home folder is known; set HOME or XDG_CONFIG_HOME");
}

}  // namespace

QString TSettings::DefaultPath() {
    // A relative configuration folder would depend on where the program was started.
    QString Folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(Folder))
        Folder = HomeFolder() + QStringLiteral("/.config");
    return Folder + QStringLiteral("/trivane/trivane.conf");
}

TSettings::TSettings(const QString& Path) : FPath(Path) {
    TRead Read = ReadFile(FPath);
    if (!Read.Why.isEmpty())
        MoveAside(Read.Why);
    else
        FEntries = std::move(Read.Entries);
}

TSettings::~TSettings() = default;

// The damaged file keeps its contents under a name of its own: what it held may still be
// recovered by hand, and nothing of this program writes over it.
void TSettings::MoveAside(const QString& Why) {
    const QString Stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString Aside = FPath + QStringLiteral(".damaged-") + Stamp;
    for (int Extra = 2; QFileInfo::exists(Aside) || QFileInfo(Aside).isSymLink(); ++Extra)
        Aside = FPath + QStringLiteral(".damaged-") + Stamp + QLatin1Char('-') + QString::number(Extra);
    if (::rename(QFile::encodeName(FPath).constData(), QFile::encodeName(Aside).constData()) != 0) {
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
                  .arg(Quoted(FPath), Why, Quoted(Aside));
}

bool TSettings::Remembering() const {
    return QFileInfo::exists(FPath);
}

bool TSettings::Reload() {
    TRead Read = ReadFile(FPath);
    // A file another program damaged is left to the next start, which moves it aside.
    if (!Read.Why.isEmpty() || Read.Entries == FEntries)
        return false;
    FEntries = std::move(Read.Entries);
    return true;
}

std::vector<TPerson> TSettings::People() const {
    std::vector<TPerson> People;
    const QStringList Keys = FEntries.ChildKeys(PeopleGroup);
    People.reserve(size_t(Keys.size()));
    for (const QString& Key : Keys) {
        const std::optional<QString> Name = NameOfKey(Key);
        const std::optional<DayNumber> Birth = BirthOfText(FEntries.Value(PeopleGroup + u'/' + Key).toString());
        if (Name && Birth)
            People.push_back({*Name, *Birth});
    }
    std::sort(People.begin(), People.end(), [](const TPerson& A, const TPerson& B) {
        const int Order = QString::localeAwareCompare(A.Name, B.Name);
        return Order != 0 ? Order < 0 : A.Name < B.Name;
    });
    return People;
}

std::optional<TPerson> TSettings::FindPerson(const QString& Name) const {
    const std::optional<DayNumber> Birth =
        BirthOfText(FEntries.Value(PeopleGroup + u'/' + PersonKey(Name)).toString());
    if (!Birth)
        return std::nullopt;
    return TPerson{Name, *Birth};
}

void TSettings::SavePerson(const TPerson& Person) {
    SavePeople({Person});
}

void TSettings::SavePeople(const std::vector<TPerson>& People) {
    MakeFolder();
    Change(true, [&People](TIniFile& Entries) {
        Entries.SetValue(VersionKey, 1);
        for (const TPerson& Person : People)
            Entries.SetValue(PeopleGroup + u'/' + PersonKey(Person.Name), IsoDate(Person.Birth));
    });
}

bool TSettings::RemovePerson(const QString& Name) {
    if (!FindPerson(Name))
        return false;
    bool Removed = false;
    Change(false, [&](TIniFile& Entries) {
        Removed = Entries.Contains(PeopleGroup + u'/' + PersonKey(Name));
        Entries.Remove(PeopleGroup + u'/' + PersonKey(Name));
    });
    return Removed;
}

QVariant TSettings::Value(const QString& Key, const QVariant& Fallback) const {
    return FEntries.Contains(Key) ? FEntries.Value(Key) : Fallback;
}

void TSettings::SetValue(const QString& Key, const QVariant& Value) {
    SetValues({{Key, Value}});
}

void TSettings::SetValues(const QVariantMap& Values) {
    bool Changed = false;
    for (auto Entry = Values.begin(); Entry != Values.end(); ++Entry)
        Changed = Changed || !FEntries.Contains(Entry.key()) ||
                  !SameSetting(FEntries.Value(Entry.key()), Entry.value());
    if (!Changed || !Remembering())
        return;
    Change(false, [&Values](TIniFile& Entries) {
        for (auto Entry = Values.begin(); Entry != Values.end(); ++Entry)
            Entries.SetValue(Entry.key(), Entry.value());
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
    const QFileInfo Info(FPath);
    QFile::remove(Info.isSymLink() ? Info.canonicalFilePath() : FPath);
    QFile::remove(FPath + QStringLiteral(".lock"));
    FEntries = TIniFile();
}

void TSettings::MakeFolder() {
    const QString Folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(Folder))
        throw std::runtime_error(
            QCoreApplication::translate("TSettings", "cannot make the folder %1")
                .arg(Quoted(Folder))
                .toStdString());
}

// Two programs changing the file at once take turns under the lock, and each starts from
// the file as the other left it, read from the disk: nothing either changed is lost, however
// coarse the file system's time stamps. The file is replaced whole or not at all; a new one
// is readable by its owner only, a replaced one keeps its mode.
void TSettings::Change(bool MayMake, const std::function<void(TIniFile&)>& Apply) {
    QLockFile Lock(FPath + QStringLiteral(".lock"));
    if (!Lock.lock())
        throw std::runtime_error(CannotWrite(FPath).toStdString());
    TRead Current = ReadFile(FPath);
    if (!Current.Why.isEmpty()) {
        throw std::runtime_error(
            QCoreApplication::translate("TSettings",
                                        "the settings file %1 cannot be used (%2); it is as it was")
                .arg(Quoted(FPath), Current.Why)
                .toStdString());
    }
    // Forgotten meanwhile by another program: only a choice to keep makes the file again.
    if (!Current.Exists && !MayMake) {
        FEntries = TIniFile();
        return;
    }
    TIniFile Changed = Current.Entries;
    Apply(Changed);
    if (Current.Exists && Changed == Current.Entries) {
        FEntries = std::move(Changed);
        return;
    }
    TSaveOptions Options;
    if (!Current.Exists)
        Options.Mode = 0600;
    SaveFileWhole(FPath, Changed.Text(), Options);
    FEntries = std::move(Changed);
}
