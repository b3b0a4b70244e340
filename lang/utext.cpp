/*
 * Measures, shortens and escapes text for display. Counting and cutting go by grapheme cluster,
 * escaping by code point, and Quoted joins the two: ShownCharacters splits the text into clusters,
 * Shown gives each its escaped form and length, and Quoted picks what fits from both ends. Escaped
 * applies the same escapes without a limit. MarkupSafe works on UTF-16 units instead, and Warn
 * writes to standard error.
 */
#include "lang/utext.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <cstdio>
#include <vector>

qsizetype CharacterCount(const QString& Text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Text);
    qsizetype count = 0;
    // The finder returns the end of each cluster and -1 after the last, so empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString LeftCharacters(const QString& Text, qsizetype Count) {
    if (Count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < Count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        // The text has no more than the characters already taken, so it is returned whole.
        if (next < 0)
            return Text;
        end = next;
    }
    return Text.left(end);
}

QString DirectionIsolated(const QString& Text) {
    constexpr char16_t FirstStrongIsolate = 0x2068;
    constexpr char16_t PopDirectionalIsolate = 0x2069;
    return QChar(FirstStrongIsolate) + Text + QChar(PopDirectionalIsolate);
}

namespace {

// Direction marks, embeddings, overrides and isolates: invisible, yet they reorder
// the rest of a terminal line.
bool IsDirectionControl(char32_t Code) {
    return Code == 0x061C || Code == 0x200E || Code == 0x200F ||
           (Code >= 0x202A && Code <= 0x202E) || (Code >= 0x2066 && Code <= 0x2069);
}

QString Escape(char32_t Code) {
    switch (Code) {
        case U'\n':
            return QStringLiteral("\\n");
        case U'\r':
            return QStringLiteral("\\r");
        case U'\t':
            return QStringLiteral("\\t");
        case 0x1B:
            return QStringLiteral("\\e");
        case U'\\':
            return QStringLiteral("\\\\");
        default:
            break;
    }
    const QString hex = QString::number(uint(Code), 16).toUpper();
    return Code < 0x100 ? QStringLiteral("\\x") + hex.rightJustified(2, u'0')
                        : QStringLiteral("\\u") + hex.rightJustified(4, u'0');
}

bool NeedsEscape(char32_t Code) {
    // Besides the C0 controls this covers DEL, the C1 range up to 0x9F, and the line and paragraph
    // separators.
    return Code < 0x20 || (Code >= 0x7F && Code < 0xA0) || Code == U'\\' ||
           IsDirectionControl(Code) || Code == 0x2028 || Code == 0x2029;
}

// A character as a reader counts it (a grapheme cluster) as a message shows it, and the
// number of characters that takes on the screen.
struct TShownCharacter {
    QString Text;
    qsizetype Length = 0;
};

// Each escape adds its full width, while all unescaped code points of the cluster together add 1.
// CR LF is one cluster and shows as \r\n, length 4; a letter with a combining accent has length 1.
TShownCharacter Shown(QStringView Cluster) {
    TShownCharacter shown;
    bool plain = false;
    for (const char32_t code : Cluster.toUcs4()) {
        if (NeedsEscape(code)) {
            const QString escape = Escape(code);
            shown.Text += escape;
            shown.Length += escape.size();
        } else {
            shown.Text += QString::fromUcs4(&code, 1);
            plain = true;
        }
    }
    // Combining marks belong to the character they sit on.
    shown.Length += plain ? 1 : 0;
    return shown;
}

std::vector<TShownCharacter> ShownCharacters(const QString& Text) {
    std::vector<TShownCharacter> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        characters.push_back(Shown(QStringView(Text).mid(start, end - start)));
        start = end;
    }
    return characters;
}

}  // namespace

QString Escaped(const QString& Text) {
    QString escaped;
    escaped.reserve(Text.size());
    // Going by code point keeps a surrogate pair together.
    for (const char32_t code : Text.toUcs4()) {
        if (NeedsEscape(code))
            escaped += Escape(code);
        else
            escaped += QString::fromUcs4(&code, 1);
    }
    return escaped;
}

QString Quoted(const QString& Text) {
    const std::vector<TShownCharacter> characters = ShownCharacters(Text);
    qsizetype length = 0;
    for (const TShownCharacter& character : characters)
        length += character.Length;
    // Head and tail both at the end mean that nothing is left out: the first loop below writes
    // everything and the last one nothing.
    size_t head = characters.size();
    size_t tail = characters.size();
    if (length > QuotedLength) {
        // The ellipsis is one of the characters shown.
        const qsizetype headRoom = (QuotedLength - 1) / 2;
        // With 80 characters allowed, 39 go to the head, 40 to the tail and one to the ellipsis.
        const qsizetype tailRoom = QuotedLength - 1 - headRoom;
        qsizetype used = 0;
        // Stops before the first character that does not fit whole, so the result may come out
        // shorter than the limit, never longer.
        for (head = 0; head < characters.size() && used + characters[head].Length <= headRoom; ++head)
            used += characters[head].Length;
        used = 0;
        // Walks back from the end; stopping at head keeps a character from being shown twice.
        for (; tail > head && used + characters[tail - 1].Length <= tailRoom; --tail)
            used += characters[tail - 1].Length;
    }
    QString quoted = QStringLiteral("'");
    for (size_t i = 0; i < head; ++i)
        quoted += characters[i].Text;
    if (head < tail)
        quoted += QChar(0x2026);
    for (size_t i = tail; i < characters.size(); ++i)
        quoted += characters[i].Text;
    return quoted + QLatin1Char('\'');
}

QString MarkupSafe(const QString& Text) {
    QString safe = Text;
    // Replaces unit for unit, so the length and all positions stay the same.
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const char16_t unit = safe.at(i).unicode();
        // A valid pair is stepped over whole, so a surrogate that reaches the check below is a
        // lone one.
        if (QChar::isHighSurrogate(unit) && i + 1 < safe.size() &&
            QChar::isLowSurrogate(safe.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        const bool forbidden = (unit < 0x20 && unit != u'\t' && unit != u'\n') || unit == 0xFFFE ||
                               unit == 0xFFFF || QChar::isSurrogate(unit);
        if (forbidden)
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}

void Warn(const QString& Text) {
    // The whole line is built first so that a single fwrite carries it, newline included.
    const QByteArray line = QByteArrayLiteral("trivane: ") + Text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void Warn(const QString& Failed, const std::exception& Error) {
    Warn(Failed + QStringLiteral(": ") + QString::fromUtf8(Error.what()));
}
