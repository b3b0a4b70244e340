#pragma once

// The saved people from and to files: vCard files (.vcf) for contacts programs and phones,
// and JSON (.json) in the form `--people --format json` writes.

#include "app/cli/uoptions.h"
#include "app/cli/uvcard.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TSettings;

enum class TPeopleFormat { VCard, Json };

// The format a file of people is in after its suffix in any letter case (".vcf" or ".vcard",
// ".json"); none for any other.
std::optional<TPeopleFormat> PeopleFormatOf(const QString& Path);

// The people of a JSON file of the form {"people": [{"name", "birth"}]}, each name once, from
// its first entry; an entry without a name, with an empty or too long name, or without a birth
// date YYYY-MM-DD is left out with a line ("entry 2 ('Ann'): ..."). Throws EVCardFile for text
// that is not such a file.
TVCardPeople ReadPeopleJson(const QByteArray& Bytes);

// The people of the file Path in Format; "-" and "/dev/stdin" read standard input. Throws
// ECommandLine with one line for the user for a file that cannot be read ("cannot read
// 'x': ..."), is not such a file or is damaged ("cannot import 'x': ...; nothing was
// changed").
TVCardPeople ReadPeopleFile(const QString& Path, TPeopleFormat Format);

// What an import did to the saved people, and how many entries of the file it left out.
struct TPeopleImport {
    int Added = 0;
    int Updated = 0;
    int Unchanged = 0;
    qsizetype Skipped = 0;

    // "2 added, 1 updated, 3 unchanged, 1 skipped"
    QString Summary() const;
};

// Saves the people of Read into Settings in one change, a name that is saved already taking
// the imported date; the file is not written when nobody changes. Throws std::runtime_error
// with one line for the user when the settings file cannot be written, and then nobody is
// saved.
TPeopleImport SaveImportedPeople(TSettings& Settings, const TVCardPeople& Read);

// The people as a file in Format: vCard 4.0, or the JSON of `--people --format json`.
QByteArray PeopleFileBytes(const std::vector<TPerson>& People, TPeopleFormat Format);

// `--import-people FILE`: saves the people of the file (vCard or JSON after its suffix, or
// --format vcf|json), a name that is saved already taking the imported date. Writes a line for
// each card left out on standard error and the counts on standard output:
// "2 added, 1 updated, 3 unchanged, 1 skipped". A file that cannot be read, is not such a file
// or is damaged changes nothing and is bad input.
int RunImportPeople(const TOptions& Options);

// `--export-people FILE`: writes the saved people as vCard 4.0 or as JSON, after the file's
// suffix or --format, whole or not at all.
int RunExportPeople(const TOptions& Options);
