#pragma once

// The settings file: the saved people and the window's state, in an INI file at
// $XDG_CONFIG_HOME/trivane/trivane.conf. Nothing is written until a person is saved;
// the file is readable by its owner only; a file that cannot be read is moved aside, never
// overwritten. Writes go through QSettings, which replaces the file whole and, under its
// lock file, merges what another program changed meanwhile, so two writers lose nothing.

#include "bio/uchartinputs.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

// Characters of a saved person's name, as readers count them: the window's name field
// holds no more.
inline constexpr int SavedNameMaxLength = 240;

class TSettings {
public:
    // The file of the environment's configuration folder.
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

    // The saved people, ordered by name.
    std::vector<TPerson> People() const;
    std::optional<TPerson> FindPerson(const QString& Name) const;
    // Saves the person, replacing one of the same name; makes the file if needed.
    // Throws std::runtime_error when the file cannot be written.
    void SavePerson(const TPerson& Person);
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
    void CheckReadable();
    void MakeFile();
    // Writes the current settings with Apply's change as one new file.
    void Change(const std::function<void(QSettings&)>& Apply);

    QString FPath;
    QString FDamage;
    std::unique_ptr<QSettings> FStore;
};
