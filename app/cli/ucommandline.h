#pragma once

// The headless command line: `trivane --report ...` writes today's report and
// `trivane --chart FILE ...` draws the cycle chart; both exit when done.

#include "bio/udays.h"
#include "app/cli/uparsers.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

// Exit statuses of the command line.
inline constexpr int ExitOk = 0;
// A file or standard output could not be written, memory ran out, or the clock cannot be
// read as a date.
inline constexpr int ExitFailure = 1;
// Bad input: nothing was written.
inline constexpr int ExitUsage = 2;

// Where the command line reads the moment when --now is not given.
using TClock = std::function<TDateTime()>;

// Writes Text to standard output as it is open, checking every write; throws
// std::runtime_error with one line for the user when it cannot take all of it.
void WriteStandardOutput(const QByteArray& Text);

struct TOptions;

// For the modes in files of their own: the moment of --now, else of ReadClock (throwing a
// failure for a clock outside years 1..9999); a check that the target of Option can become
// the file, before anything is computed; and the output written to standard output, to
// the stream that Path names, or whole to the file Path.
TDateTime CommandLineNow(const TOptions& Options, const TClock& ReadClock);
// Fails when the Days days from From on run past the last day a date can have.
void CheckListedSpan(DayNumber From, int32_t Days);
void CheckOutputTarget(const QString& Option, const QString& Path);
void WriteOutput(const QByteArray& Text, const std::optional<QString>& Path);

// What the command line writes for Arguments (without the program name) of --status,
// --report or --critical, the same bytes from the same code, for a caller that hands them on
// (the program's D-Bus interface). Throws ECommandLine with the command line's line for bad
// input, or for --output, and std::runtime_error with one line for a run that cannot be done.
QByteArray CommandLineAnswer(const QStringList& Arguments, const TClock& ReadClock = Clock);

// Runs the command line (without the program name) and returns the exit status;
// output goes to standard output or the named file, messages to standard error, one line
// each.
int RunCommandLine(const QStringList& Arguments, const TClock& ReadClock = Clock);
