#pragma once

// The saved people from and to files: vCard files (.vcf) for contacts programs and phones,
// and JSON (.json) in the form `--people --format json` writes.

#include "app/uoptions.h"
#include "app/uvcard.h"

#include <QByteArray>

// The people of a JSON file of the form {"people": [{"name", "birth"}]}, each name once, from
// its first entry; an entry without a name, with an empty or too long name, or without a birth
// date YYYY-MM-DD is left out with a line ("entry 2 ('Ann'): ..."). Throws EVCardFile for text
// that is not such a file.
TVCardPeople ReadPeopleJson(const QByteArray& Bytes);

// `--import-people FILE`: saves the people of the file (vCard or JSON after its suffix, or
// --format vcf|json), a name that is saved already taking the imported date. Writes a line for
// each card left out on standard error and the counts on standard output:
// "2 added, 1 updated, 3 unchanged, 1 skipped". A file that cannot be read, is not such a file
// or is damaged changes nothing and is bad input.
int RunImportPeople(const TOptions& Options);

// `--export-people FILE`: writes the saved people as vCard 4.0 or as JSON, after the file's
// suffix or --format, whole or not at all.
int RunExportPeople(const TOptions& Options);
