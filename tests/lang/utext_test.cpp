/*
 * Checks the text helpers that count, cut, wrap, escape and clean strings, mostly through tables
 * of inputs and expected results. Lengths are in characters as a reader sees them, not in UTF-16
 * units, and the emoji and accent strings shared by the tests tell the two apart. Quoted() and
 * Escaped() spell out control characters alike, but only Quoted() adds quotes and cuts long text.
 */
#include "lang/utext.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString ThumbsUpDark = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF");  // 4 units
// Three emoji of two units each and two joiners make 8 units, yet one character.
const QString FamilyEmoji = QString::fromUtf8(
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // ZWJ sequence
const QString ECombining = QString::fromUtf8("e\xCC\x81");                        // e + acute

TEST(CharacterCount, CountsWhatReadersSee) {
    struct Row {
        QString text;
        qsizetype expected;
    };
    // The thumb repeated 128 times is 512 units long, so a count of units or of code points would
    // fail here.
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

TEST(LeftCharacters, NeverSplitsACharacter) {
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 2), QStringLiteral("An"));
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 10), QStringLiteral("Ann"));
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), 0), QString());
    // A negative count gives nothing, unlike QString::left(), which returns the whole string for
    // one.
    EXPECT_EQ(LeftCharacters(QStringLiteral("Ann"), -1), QString());
    EXPECT_EQ(LeftCharacters(ThumbsUpDark.repeated(3), 2), ThumbsUpDark.repeated(2));
    // The two characters kept are nine units: the "a" and the whole family.
    EXPECT_EQ(LeftCharacters(QStringLiteral("a") + FamilyEmoji + QStringLiteral("b"), 2),
              QStringLiteral("a") + FamilyEmoji);
    EXPECT_EQ(LeftCharacters(ECombining.repeated(3), 1), ECombining);
}

TEST(DirectionIsolated, WrapsInAnIsolate) {
    // The override inside the text stays as it is; the closing U+2069 ends its effect, so it
    // cannot turn the text that follows.
    const QString isolated = DirectionIsolated(QStringLiteral("Ann\u202E"));
    EXPECT_EQ(isolated, QStringLiteral("\u2068Ann\u202E\u2069"));
}

TEST(Quoted, MakesControlsVisible) {
    struct Row {
        QString text;
        QString expected;
    };
    // A backslash is doubled so that a typed "\n" can be told from a line feed. Control characters
    // without a short form get two hex digits and the direction mark gets four, while accented and
    // Chinese letters stay readable.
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

// A value of any length leaves a message line a reader can take in: its beginning and its
// end around an ellipsis, every character and every escape whole.
TEST(Quoted, CutsALongTextInItsMiddle) {
    const QChar ellipsis(0x2026);
    const auto shownLength = [](const QString& Quote) {
        // The quotes are no part of the text shown; an escape counts as what it shows.
        return CharacterCount(Quote) - 2;
    };
    // Text of exactly QuotedLength characters still fits and gets no ellipsis.
    EXPECT_EQ(Quoted(QString(QuotedLength, u'a')), "'" + QString(QuotedLength, u'a') + "'");
    const QString huge = QStringLiteral("2024-01-01") + QString(100000, u'x') + QStringLiteral("end\n");
    // The head takes 39 characters, 10 of the date and 29 x; the tail takes 40: 33 x, "end" and
    // two escapes of two characters each. With the ellipsis that makes 80, which must equal
    // QuotedLength.
    const QString cut = Quoted(huge + '\n');
    EXPECT_EQ(cut, "'2024-01-01" + QString(29, u'x') + ellipsis + QString(33, u'x') + "end\\n\\n'");
    EXPECT_EQ(shownLength(cut), QuotedLength);

    struct Row {
        const char* what;
        QString text;
        QString head;
        QString tail;
    };
    const QString thumb = ThumbsUpDark;
    // The head has room for 39 characters and the tail for 40, and an escape that does not fit is
    // left out whole. An escaped direction mark takes six characters, so six of them, 36
    // characters, fit on either side and a seventh would need 42.
    const std::vector<Row> rows = {
        // One more than fits: the cut starts.
        {"just over", QString(QuotedLength + 1, u'b'), QString(39, u'b'), QString(40, u'b')},
        // An escape that would straddle the cut goes to neither side.
        {"escape at the cut", QString(38, u'c') + QChar(0x1B) + QString(100, u'c'),
         QString(38, u'c'), QString(40, u'c')},
        {"escapes throughout", QString(50, QChar(0x1B)), QStringLiteral("\\e").repeated(19),
         QStringLiteral("\\e").repeated(20)},
        // Surrogate pairs and emoji with their modifiers stay whole, counted as one each.
        {"emoji", thumb.repeated(100), thumb.repeated(39), thumb.repeated(40)},
        {"direction marks", QStringLiteral("\u202E").repeated(30), QStringLiteral("\\u202E").repeated(6),
         QStringLiteral("\\u202E").repeated(6)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString quote = Quoted(row.text);
        EXPECT_EQ(quote, "'" + row.head + ellipsis + row.tail + "'");
        // At most, not exactly: an escape left out leaves room unused. Fifty ESC characters show
        // as 38 + 1 + 40 = 79.
        EXPECT_LE(shownLength(quote), QuotedLength);
    }
    // A long file path keeps its folder's beginning and its own name.
    const QString path = QStringLiteral("/home/somebody/") + QString(200, u'd') +
                         QStringLiteral("/trivane.conf.damaged-20260101-120000");
    EXPECT_TRUE(Quoted(path).startsWith("'/home/somebody/ddd"));
    // The file name with its slash takes 37 of the tail's 40 characters, which leaves three for
    // the folder's last letters.
    EXPECT_TRUE(Quoted(path).endsWith(ellipsis + QStringLiteral("ddd/trivane.conf.damaged-20260101-120000'")));
}

TEST(Escaped, EscapesAsQuotedWithoutQuotesOrCut) {
    EXPECT_EQ(Escaped(QStringLiteral("Ann")), QStringLiteral("Ann"));
    EXPECT_EQ(Escaped(QStringLiteral("\x1b]0;title\x07\tA\\B\u202E")),
              QStringLiteral("\\e]0;title\\x07\\tA\\\\B\\u202E"));
    // Well past QuotedLength, where Quoted() would cut.
    const QString name = QString(300, u'n');
    EXPECT_EQ(Escaped(name), name);
    EXPECT_EQ(Escaped(ThumbsUpDark), ThumbsUpDark);
}

TEST(MarkupSafe, ReplacesWhatMarkupForbids) {
    const QChar replacement = QChar::ReplacementCharacter;
    struct Row {
        QString text;
        QString expected;
    };
    // These are the two halves of the thumbs-up's surrogate pair. With the "x" between them each
    // stands alone and is replaced, while the same pair unbroken in ThumbsUpDark passes unchanged.
    const QString loneHigh(QChar(0xD83D));
    const QString loneLow(QChar(0xDC4D));
    // Each forbidden unit becomes one replacement character, a carriage return too, while tab,
    // line feed and 0x7F stay. The literal with \x01 is written in pieces because a hex escape
    // takes in every hex digit after it: "\x01b" would be the single character 0x1B.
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
