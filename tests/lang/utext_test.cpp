/*
 * Checks the text helpers that must treat a string as readers see it and not as UTF-16 units. The
 * samples at the top, single visible characters made of several units, feed the counting and
 * cutting tests. The remaining tests compare whole strings after wrapping, quoting or replacing
 * characters.
 */
#include "lang/utext.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString ThumbsUpDark = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF");  // 4 units
// Three emoji of two units each, held together by two joiners: eight units that count as one
// character.
const QString FamilyEmoji = QString::fromUtf8(
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // ZWJ sequence
const QString ECombining = QString::fromUtf8("e\xCC\x81");                        // e + acute

TEST(CharacterCount, CountsWhatReadersSee) {
    struct Row {
        QString text;
        qsizetype expected;
    };
    const std::vector<Row> rows = {
        {QString(), 0},
        {QStringLiteral("Ann"), 3},
        {ThumbsUpDark, 1},
        {FamilyEmoji, 1},
        {ECombining + ECombining, 2},
        {ThumbsUpDark.repeated(128), 128},
        {QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"), 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CharacterCount(row.text), row.expected) << row.text.toStdString();
}

// A count beyond the text gives all of it, and zero or less gives none. Cutting by units would
// leave half an emoji, or an "e" without its accent.
TEST(LeftCharacters, NeverSplitsACharacter) {
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 2), QStringLiteral("An"));
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 10), QStringLiteral("Ann"));
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 0), QString());
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), -1), QString());
    EXPECT_EQ(LeftCharacters(ThumbsUpDark.repeated(3), 2), ThumbsUpDark.repeated(2));
    EXPECT_EQ(LeftCharacters(QStringLiteral("a") + FamilyEmoji + QStringLiteral("b"), 2),
              QStringLiteral("a") + FamilyEmoji);
    EXPECT_EQ(LeftCharacters(ECombining.repeated(3), 1), ECombining);
}

// The override U+202E inside stays; the isolate around it, U+2068 to U+2069, keeps its effect from
// reaching the text that follows.
TEST(DirectionIsolated, WrapsInAnIsolate) {
    const QString isolated = DirectionIsolated(QStringLiteral("Ann\u202E"));
    EXPECT_EQ(isolated, QStringLiteral("\u2068Ann\u202E\u2069"));
}

TEST(Quoted, MakesControlsVisible) {
    struct Row {
        QString text;
        QString expected;
    };
    // Backslashes are doubled so that a typed "\n" stays distinct from a real line feed. Controls
    // without a short form get two hex digits and the direction override four, while printable
    // letters and emoji pass unchanged.
    const std::vector<Row> rows = {
        {QStringLiteral("2024-01-01"), QStringLiteral("'2024-01-01'")},
        {QStringLiteral("2024-01-01T12:00\n"), QStringLiteral("'2024-01-01T12:00\\n'")},
        {QStringLiteral("\x1b[31mRED"), QStringLiteral("'\\e[31mRED'")},
        {QStringLiteral("a\tb\rc"), QStringLiteral("'a\\tb\\rc'")},
        {QStringLiteral("back\\slash"), QStringLiteral("'back\\\\slash'")},
        {QString(QChar(0x7F)) + QChar(0x9B), QStringLiteral("'\\x7F\\x9B'")},
        {QStringLiteral("Ann\u202E"), QStringLiteral("'Ann\\u202E'")},
        {QStringLiteral("J\u00F6rg \u4E2D"), QStringLiteral("'J\u00F6rg \u4E2D'")},
        {ThumbsUpDark, QLatin1Char('\'') + ThumbsUpDark + QLatin1Char('\'')},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Quoted(row.text), row.expected) << row.text.toStdString();
}

TEST(MarkupSafe, ReplacesWhatMarkupForbids) {
    const QChar replacement = QChar::ReplacementCharacter;
    struct Row {
        QString text;
        QString expected;
    };
    const QString loneHigh(QChar(0xD83D));
    const QString loneLow(QChar(0xDC4D));
    // Tab and LF stay but CR is replaced. Half of a surrogate pair becomes one replacement
    // character, whereas a complete pair, as in the emoji, is kept.
    const std::vector<Row> rows = {
        {QStringLiteral("tab\tand\nline"), QStringLiteral("tab\tand\nline")},
        {QStringLiteral("a\x01"
                        "b\x1F"
                        "c"),
         QStringLiteral("a") + replacement + "b" + replacement + "c"},
        {QStringLiteral("cr\r"), QStringLiteral("cr") + replacement},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF), QString(2, replacement)},
        {loneHigh + "x" + loneLow, replacement + QStringLiteral("x") + replacement},
        {ThumbsUpDark, ThumbsUpDark},
        {QString(QChar(0x7F)), QString(QChar(0x7F))},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MarkupSafe(row.text), row.expected) << row.text.toStdString();
}

}  // namespace
