#pragma once

// Text as users see it: characters counted as they count them, a person's name kept
// from turning our own text around, and text made safe for messages and markup.

#include <QString>

// The number of characters as a reader counts them (grapheme clusters): an emoji with
// its modifiers, or a letter with its combining marks, is one.
qsizetype CharacterCount(const QString& Text);

// The first Count characters of Text, never splitting one.
QString LeftCharacters(const QString& Text, qsizetype Count);

// Text between a first-strong isolate and its pop, so that whatever direction marks it
// holds cannot reorder the text around it (a name that ends in a right-to-left override must not
// show the date after it backwards).
QString DirectionIsolated(const QString& Text);

// Text in single quotes for a message on a terminal: control characters, line breaks and
// direction marks are written as escapes (\n, \t, \e, \u202E ...), so that what a user
// typed can neither break the message into lines nor steer the terminal.
QString Quoted(const QString& Text);

// Text with every character that HTML and XML forbid (C0 controls but tab and line feed,
// U+FFFE, U+FFFF, lone surrogates) replaced by U+FFFD.
QString MarkupSafe(const QString& Text);
