#pragma once

// The headless command line: `trivane --report ...` writes today's report and exits.

#include "bio/udays.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

// Bad input on the command line; the message is one line for the user.
class ECommandLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exit statuses of the command line.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// "YYYY-MM-DD" to midnight of that day; throws ECommandLine for anything else, a
// date that does not exist or a year outside 1..9999.
TDateTime ParseDate(const QString& text);
// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; throws ECommandLine like ParseDate.
TDateTime ParseMoment(const QString& text);

// Runs the command line (without the program name) and returns the exit status;
// output goes to standard output or the named file, messages to standard error.
int RunCommandLine(const QStringList& arguments);
