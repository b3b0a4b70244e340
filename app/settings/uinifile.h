#pragma once

// The text of an INI file in QSettings' format, read and written in memory. The settings
// file is parsed from the bytes on the disk each time it is read and written as one block of
// bytes, so that no cache stands between the program and the file: QSettings keeps what it
// read per file and process, and decides that a file has changed by its size and time stamp,
// which a change within the same second does not alter.
//
// Keys are QSettings' keys ("group/key"); each value is kept as its text, escapes undone,
// so a value of a type this program does not read passes through a rewrite unchanged.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>

// A value's text: one string, or the parts of a list that the file separates by commas.
struct TIniValue {
    QStringList Parts{QString()};
    bool IsList = false;

    bool operator==(const TIniValue& Other) const = default;
};

class TIniFile {
public:
    // The entries of Text; nullopt for text that is not an INI file (a line that is neither
    // a section, a key with a value, a comment nor blank, or a section that is not closed).
    static std::optional<TIniFile> Parse(const QByteArray& Text);

    // The file's text: top-level keys under [General], then one section per group, as
    // QSettings writes them.
    QByteArray Text() const;

    QStringList Keys() const;
    // The keys directly in Group, without the group's name.
    QStringList ChildKeys(const QString& Group) const;
    bool Contains(const QString& Key) const { return FValues.count(Key) != 0; }
    // The value as QSettings reads it: a string, a list of strings, or a byte array; an
    // invalid value for a key that is not there or a type this program does not read.
    QVariant Value(const QString& Key) const;
    // Keeps a string, a number, a flag or a byte array as QSettings writes it.
    void SetValue(const QString& Key, const QVariant& Value);
    void Remove(const QString& Key) { FValues.erase(Key); }

    bool operator==(const TIniFile& Other) const { return FValues == Other.FValues; }

private:
    std::map<QString, TIniValue> FValues;
};
