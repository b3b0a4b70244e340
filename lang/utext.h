#pragma once

// Text as users see it: characters counted as they count them, a person's name kept
// from turning our own text around, and text made safe for messages and markup.

#include <QString>

#include <exception>

// The number of characters as a reader counts them (grapheme clusters): an emoji with
// its modifiers, or a letter with its combining marks, is one.
qsizetype CharacterCount(const QString& Text);

// The first Count characters of Text, never splitting one.
QString LeftCharacters(const QString& Text, qsizetype Count);

// Text between a first-strong isolate and its pop, so that whatever direction marks it
// holds cannot reorder the text around it (a name that ends in a right-to-left override must not
// show the date after it backwards).
QString DirectionIsolated(const QString& Text);

// Text with control characters, line breaks, direction marks and backslashes written as
// escapes (\n, \t, \e, \x07, \u202E, \\ ...), so that it can neither break a terminal's
// line nor steer the terminal, and a backslash that was typed reads as one.
QString Escaped(const QString& Text);

// Characters of a quoted text that a message shows whole, as a reader counts them (an
// escape counts as the characters it shows).
inline constexpr qsizetype QuotedLength = 80;

// Escaped text in single quotes for a message on a terminal. Text longer than QuotedLength
// keeps its beginning and its end around an ellipsis, so that a huge value leaves a line a
// reader can take in and a long file path still shows its file's own name; a character or an
// escape is never cut.
QString Quoted(const QString& Text);

// Text with every character that HTML and XML forbid (C0 controls but tab and line feed,
// U+FFFE, U+FFFF, lone surrogates) replaced by U+FFFD.
QString MarkupSafe(const QString& Text);

// Says Text on standard error as one line, "trivane: Text", written at once so that lines of
// two processes never mix: how the program tells what went wrong where no window can.
void Warn(const QString& Text);
// "trivane: Failed: " and what Error says, as Warn does.
void Warn(const QString& Failed, const std::exception& Error);
