#pragma once

// The settings file: the saved people and the window's state, in an INI file at
// $XDG_CONFIG_HOME/trivane/trivane.conf in QSettings' INI format. Nothing is written until a
// person is saved; the file is readable by its owner only; a file that cannot be read is
// moved aside, never overwritten. Each change is made under a lock file to the file as it is
// on the disk then, and the file is replaced whole or not at all, so two writers lose nothing
// and a full disk leaves the file as it was.

#include "app/settings/uinifile.h"
#include "bio/uchartinputs.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

// The key of every setting kept beside the saved people, in one table: the window, the tray
// and the command line read the same ones.
namespace SettingKey {
inline const QString Person = QStringLiteral("window/person");
inline const QString Period = QStringLiteral("window/period");
inline const QString Cycles = QStringLiteral("window/cycles");
inline const QString Tab = QStringLiteral("window/tab");
inline const QString Geometry = QStringLiteral("window/geometry");
inline const QString State = QStringLiteral("window/state");
inline const QString Notify = QStringLiteral("notify/enabled");
inline const QString NotifiedDay = QStringLiteral("notify/day");
inline const QString Theme = QStringLiteral("look/theme");
inline const QString Palette = QStringLiteral("look/palette");
inline const QString Language = QStringLiteral("view/language");
}  // namespace SettingKey

// Characters of a saved person's name, as readers count them: the window's name field
// holds no more.
inline constexpr int SavedNameMaxLength = 240;

class TSettings {
public:
    // The file of the environment's configuration folder: $XDG_CONFIG_HOME when it is a full
    // path, else ~/.config, the home folder being the account's own when $HOME is not set.
    static QString DefaultPath();

    // Opens the file at Path. A file that cannot be read or parsed (or anything that is
    // not a plain file) is renamed aside, and DamageMessage says so; the settings then
    // start empty.
    explicit TSettings(const QString& Path = DefaultPath());
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    const QString& Path() const { return FPath; }
    // One line for the user when the file was moved aside on opening, else empty.
    const QString& DamageMessage() const { return FDamage; }
    // Whether the user asked for remembering: the file exists.
    bool Remembering() const;
    // Reads the file again, as another program may have changed it; whether the settings
    // changed.
    bool Reload();

    // The saved people, ordered by name.
    std::vector<TPerson> People() const;
    std::optional<TPerson> FindPerson(const QString& Name) const;
    // Saves the person, replacing one of the same name; makes the file if needed.
    // Every change throws std::runtime_error, with one line for the user, when the file
    // cannot be written; the file is then as it was.
    void SavePerson(const TPerson& Person);
    // Saves all of them in one change: all are saved, or none.
    void SavePeople(const std::vector<TPerson>& People);
    // Whether a person of that name was there to remove.
    bool RemovePerson(const QString& Name);

    // A value kept for the window; Fallback when none is.
    QVariant Value(const QString& Key, const QVariant& Fallback = {}) const;
    // Keeps a value, only once the file exists: remembering is never assumed.
    void SetValue(const QString& Key, const QVariant& Value);
    // Keeps several values in one write, only once the file exists.
    void SetValues(const QVariantMap& Values);

    // Keeps a preference the user chose from a menu: a choice to keep, which makes the file.
    void SetPreference(const QString& Key, const QVariant& Value);

    // Removes the file; everything is forgotten.
    void Forget();

private:
    void MoveAside(const QString& Why);
    void MakeFolder();
    // Writes the settings of the file with Apply's change as one new file; MayMake says
    // whether the change is a choice to keep, which makes the file when there is none.
    void Change(bool MayMake, const std::function<void(TIniFile&)>& Apply);

    QString FPath;
    QString FDamage;
    // The settings as last read from the file or written to it.
    TIniFile FEntries;
};
