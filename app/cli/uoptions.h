#pragma once

// The command line's options as typed: which were given and with what text. The modes
// check and read the values themselves.

#include "app/cli/uparsers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

struct TOptions {
    bool Report = false;
    bool Critical = false;
    bool Compat = false;
    bool People = false;
    bool AddPerson = false;
    bool RemovePerson = false;
    bool Status = false;
    bool BestDays = false;
    bool Help = false;
    bool Version = false;
    bool BlackAndWhite = false;
    bool Combine = false;
    std::optional<QString> Name;
    std::optional<QString> Birth;
    std::optional<QString> Person;
    std::optional<QString> Now;
    std::optional<QString> Output;
    std::optional<QString> Chart;
    std::optional<QString> Period;
    std::optional<QString> Cycles;
    std::optional<QString> Size;
    std::optional<QString> Scale;
    std::optional<QString> Theme;
    std::optional<QString> Palette;
    std::optional<QString> Second;
    std::optional<QString> SecondName;
    std::optional<QString> From;
    std::optional<QString> Days;
    std::optional<QString> Format;
    std::optional<QString> Lang;
    std::optional<QString> Top;
    std::optional<QString> ImportPeople;
    std::optional<QString> ExportPeople;
    std::optional<QString> Page;
    // --person, --name and --birth in the order given, each with its value; only --best-days
    // takes them more than once, as the members of a group.
    std::vector<std::pair<QString, QString>> Members;
    // Every option given, as spelled without a value, in the order given.
    QStringList Given;
};

// Throws ECommandLine with the message.
[[noreturn]] void Fail(const QString& Message);

// Accepts "--option value" and "--option=value"; every option, mode and flag at most once
// (-h and --help count as one, as do -v and --version), but for --person, --name and --birth
// beside --best-days. Throws ECommandLine for an unknown option, a missing value or an option
// given twice.
TOptions ParseOptions(const QStringList& Arguments);

// Refuses each option that is given, as one that does not go with the mode.
void RefuseOptions(const char* Mode, const std::vector<std::pair<const char*, bool>>& Present);

// Refuses every option given but the mode's own and Allowed.
void AllowOnly(const QString& Mode, const TOptions& Options, const QStringList& Allowed);
