#pragma once

// The values the command line takes, each read from the text the user typed. Every
// parser either returns the value or throws ECommandLine with one line for the user that
// quotes what was typed.

#include "app/cli/uexport.h"
#include "bio/uchartlook.h"
#include "bio/udays.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// Bad input on the command line; the message is one line for the user.
class ECommandLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "YYYY-MM-DD" to midnight of that day; throws ECommandLine for anything else, a
// date that does not exist or a year outside 1..9999.
TDateTime ParseDate(const QString& Text);
// "YYYY-MM-DDTHH:MM", "YYYY-MM-DDTHH:MM:SS" or "YYYY-MM-DD" (midnight of that day); throws
// ECommandLine like ParseDate.
TDateTime ParseMoment(const QString& Text);

// "10" .. "365" in steps of 5 days; throws ECommandLine otherwise.
int32_t ParsePeriod(const QString& Text);

// Pixels each way of a chart picture.
inline constexpr int MinChartSide = 50;
inline constexpr int MaxChartSide = 8192;
// "WIDTHxHEIGHT", each within MinChartSide..MaxChartSide; throws ECommandLine otherwise.
QSize ParseSize(const QString& Text);

// Device pixels per pixel of a chart picture.
inline constexpr int32_t MaxChartScale = 4;
// "1" .. "4"; throws ECommandLine otherwise.
int32_t ParseScale(const QString& Text);

// "light" or "dark" and "classic" or "safe", in any letter case; throw ECommandLine
// otherwise.
TChartTheme ParseTheme(const QString& Text);
TChartPalette ParsePalette(const QString& Text);

// "a4" or "letter", in any letter case: the sheet of paper a chart's PDF is laid across;
// throws ECommandLine otherwise.
TChartPage ParsePage(const QString& Text);

// Comma-separated catalogue numbers (0..6) or cycle names in any letter case, to the
// shown flag of each default cycle; an empty text shows none. Throws ECommandLine for an
// unknown cycle.
std::vector<bool> ParseCycles(const QString& Text);

// A person's name as given; throws ECommandLine when it has more characters, counted as
// a reader counts them, than a name may hold.
QString ParseName(const QString& Text);

// Days of a critical-day list.
inline constexpr int32_t MaxCriticalDays = 3660;
// "1" .. "3660"; throws ECommandLine otherwise.
int32_t ParseDays(const QString& Text);

// One of Allowed, in any letter case, to its spelling in Allowed; throws ECommandLine
// naming the allowed ones otherwise.
QString ParseFormat(const QString& Text, const QStringList& Allowed);

// A phrase-file language code ("Eng", "Deu" ... "Nld") in any letter case, to its spelling;
// throws ECommandLine otherwise.
QString ParseLang(const QString& Text);
// The language of --lang when given, else the desktop's when Trivane has it, else English.
QString CommandLineLang(const std::optional<QString>& Text);
