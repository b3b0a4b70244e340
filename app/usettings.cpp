#include "app/usettings.h"

#include "bio/udays.h"
#include "lang/utext.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringDecoder>

#include <fcntl.h>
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
    return QStringLiteral("cannot write the settings file %1; it is as it was").arg(Quoted(Path));
}

// Values read back from the file are text where the program wrote numbers and flags, so
// settings compare by what the file holds.
bool SameSetting(const QVariant& A, const QVariant& B) {
    return A.toString() == B.toString() && A.toByteArray() == B.toByteArray();
}

// Whether the file at Path reads back as exactly the settings Expected.
bool HoldsExactly(const QString& Path, const QVariantMap& Expected) {
    QSettings Written(Path, QSettings::IniFormat);
    const QStringList Keys = Written.allKeys();
    if (Written.status() != QSettings::NoError || Keys.size() != Expected.size())
        return false;
    for (const QString& Key : Keys) {
        const auto Found = Expected.find(Key);
        if (Found == Expected.end() || !SameSetting(Written.value(Key), *Found))
            return false;
    }
    return true;
}

// The file's contents reach the disk before it is renamed over the old one.
bool Durable(const QString& Path) {
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    const bool Synced = ::fsync(Fd) == 0;
    ::close(Fd);
    return Synced;
}

// Why the file at Path cannot be used, or empty when it can (or does not exist).
QString Unusable(const QString& Path) {
    struct stat Status {};
    if (stat(QFile::encodeName(Path).constData(), &Status) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("it cannot be reached");
    if (!S_ISREG(Status.st_mode))
        return QStringLiteral("it is not a plain file");
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read");
    const QByteArray Contents = File.readAll();
    QStringDecoder Decoder(QStringDecoder::Utf8);
    (void)Decoder.decode(Contents);
    if (Contents.contains('\0') || Decoder.hasError())
        return QStringLiteral("it is not text");
    if (Contents.trimmed().isEmpty())
        return {};
    QSettings Store(Path, QSettings::IniFormat);
    (void)Store.allKeys();
    if (Store.status() != QSettings::NoError || !Store.contains(VersionKey))
        return QStringLiteral("it is not a settings file of Trivane");
    Store.beginGroup(PeopleGroup);
    for (const QString& Key : Store.childKeys()) {
        if (!NameOfKey(Key) || !BirthOfText(Store.value(Key).toString()))
            return QStringLiteral("a saved person in it is damaged");
    }
    return {};
}

}  // namespace

QString TSettings::DefaultPath() {
    QString Folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (Folder.isEmpty())
        Folder = QDir::homePath() + QStringLiteral("/.config");
    return Folder + QStringLiteral("/trivane/trivane.conf");
}

TSettings::TSettings(const QString& Path) : FPath(Path) {
    CheckReadable();
    FStore = std::make_unique<QSettings>(FPath, QSettings::IniFormat);
}

TSettings::~TSettings() = default;

// The damaged file keeps its contents under a name of its own: what it held may still be
// recovered by hand, and nothing of this program writes over it.
void TSettings::CheckReadable() {
    const QString Why = Unusable(FPath);
    if (Why.isEmpty())
        return;
    const QString Stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString Aside = FPath + QStringLiteral(".damaged-") + Stamp;
    for (int Extra = 2; QFileInfo::exists(Aside) || QFileInfo(Aside).isSymLink(); ++Extra)
        Aside = FPath + QStringLiteral(".damaged-") + Stamp + QLatin1Char('-') + QString::number(Extra);
    if (::rename(QFile::encodeName(FPath).constData(), QFile::encodeName(Aside).constData()) != 0) {
        throw std::runtime_error(
            QStringLiteral("the settings file %1 cannot be used (%2) nor moved aside")
                .arg(Quoted(FPath), Why)
                .toStdString());
    }
    FDamage = QStringLiteral("the settings file %1 could not be used (%2); it was kept as %3 "
                             "and the settings start afresh")
                  .arg(Quoted(FPath), Why, Quoted(Aside));
}

bool TSettings::Remembering() const {
    return QFileInfo::exists(FPath);
}

std::vector<TPerson> TSettings::People() const {
    std::vector<TPerson> People;
    FStore->beginGroup(PeopleGroup);
    const QStringList Keys = FStore->childKeys();
    People.reserve(size_t(Keys.size()));
    for (const QString& Key : Keys) {
        const std::optional<QString> Name = NameOfKey(Key);
        const std::optional<DayNumber> Birth = BirthOfText(FStore->value(Key).toString());
        if (Name && Birth)
            People.push_back({*Name, *Birth});
    }
    FStore->endGroup();
    std::sort(People.begin(), People.end(), [](const TPerson& A, const TPerson& B) {
        const int Order = QString::localeAwareCompare(A.Name, B.Name);
        return Order != 0 ? Order < 0 : A.Name < B.Name;
    });
    return People;
}

std::optional<TPerson> TSettings::FindPerson(const QString& Name) const {
    const std::optional<DayNumber> Birth =
        BirthOfText(FStore->value(PeopleGroup + u'/' + PersonKey(Name)).toString());
    if (!Birth)
        return std::nullopt;
    return TPerson{Name, *Birth};
}

void TSettings::SavePerson(const TPerson& Person) {
    MakeFile();
    Change([&Person](QSettings& Store) {
        Store.setValue(VersionKey, 1);
        Store.setValue(PeopleGroup + u'/' + PersonKey(Person.Name), IsoDate(Person.Birth));
    });
}

bool TSettings::RemovePerson(const QString& Name) {
    if (!FindPerson(Name))
        return false;
    Change([&Name](QSettings& Store) { Store.remove(PeopleGroup + u'/' + PersonKey(Name)); });
    return true;
}

QVariant TSettings::Value(const QString& Key, const QVariant& Fallback) const {
    return FStore->value(Key, Fallback);
}

void TSettings::SetValue(const QString& Key, const QVariant& Value) {
    if (!Remembering() || (FStore->contains(Key) && SameSetting(FStore->value(Key), Value)))
        return;
    Change([&](QSettings& Store) { Store.setValue(Key, Value); });
}

void TSettings::SetValues(const QVariantMap& Values) {
    if (!Remembering())
        return;
    bool Changed = false;
    for (auto Entry = Values.begin(); Entry != Values.end(); ++Entry)
        Changed = Changed || !FStore->contains(Entry.key()) ||
                  !SameSetting(FStore->value(Entry.key()), Entry.value());
    if (!Changed)
        return;
    Change([&Values](QSettings& Store) {
        for (auto Entry = Values.begin(); Entry != Values.end(); ++Entry)
            Store.setValue(Entry.key(), Entry.value());
    });
}

void TSettings::SetPreference(const QString& Key, const QVariant& Value) {
    MakeFile();
    Change([&](QSettings& Store) {
        Store.setValue(VersionKey, 1);
        Store.setValue(Key, Value);
    });
}

void TSettings::Forget() {
    FStore.reset();
    QFile::remove(FPath);
    // QSettings' lock file beside it holds no setting, and would be left over alone.
    QFile::remove(FPath + QStringLiteral(".lock"));
    QFile::remove(FPath + QStringLiteral(".write-lock"));
    FStore = std::make_unique<QSettings>(FPath, QSettings::IniFormat);
}

// The file is made empty and private before QSettings first writes it: QSettings keeps the
// mode of the file it replaces, and a new one would be readable by everyone.
void TSettings::MakeFile() {
    if (Remembering())
        return;
    const QString Folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(Folder))
        throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(Quoted(Folder)).toStdString());
    const int Fd = ::open(QFile::encodeName(FPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Fd >= 0)
        ::close(Fd);
    else if (errno != EEXIST)
        throw std::runtime_error(QStringLiteral("cannot make the settings file %1").arg(Quoted(FPath)).toStdString());
}

// QSettings replaces its file through a temporary file that a full disk can leave
// truncated, and renames it over the old one all the same. So the file is never written by
// QSettings in place: under a lock of its own, the current settings and the change are
// written to a new file beside it, read back and compared, and only a file that holds all
// of them is renamed over the old one. Two programs changing the file at once take turns,
// each starting from what the other wrote.
void TSettings::Change(const std::function<void(QSettings&)>& Apply) {
    QLockFile Lock(FPath + QStringLiteral(".write-lock"));
    if (!Lock.lock())
        throw std::runtime_error(CannotWrite(FPath).toStdString());
    FStore->sync();
    const QString Scratch = FPath + QStringLiteral(".new");
    QFile::remove(Scratch);
    const auto Fail = [&] {
        QFile::remove(Scratch);
        QFile::remove(Scratch + QStringLiteral(".lock"));
        throw std::runtime_error(CannotWrite(FPath).toStdString());
    };
    const int Fd = ::open(QFile::encodeName(Scratch).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Fd < 0)
        Fail();
    ::close(Fd);
    QVariantMap Expected;
    {
        QSettings Store(Scratch, QSettings::IniFormat);
        for (const QString& Key : FStore->allKeys())
            Store.setValue(Key, FStore->value(Key));
        Apply(Store);
        Store.sync();
        if (Store.status() != QSettings::NoError)
            Fail();
        for (const QString& Key : Store.allKeys())
            Expected.insert(Key, Store.value(Key));
    }
    if (!HoldsExactly(Scratch, Expected) || !Durable(Scratch))
        Fail();
    QFile::remove(Scratch + QStringLiteral(".lock"));
    if (::rename(QFile::encodeName(Scratch).constData(), QFile::encodeName(FPath).constData()) != 0)
        Fail();
    FStore->sync();
}
