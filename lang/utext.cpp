/*
 * Works on text at three levels: counting and cutting go by grapheme boundaries, quoting by whole
 * code points, and the markup filter by UTF-16 units. Quoting decides per code point whether to
 * copy or escape it. The functions share no state and return new strings, leaving their arguments
 * unchanged.
 */
#include "lang/utext.h"

#include <QList>
#include <QTextBoundaryFinder>

qsizetype CharacterCount(const QString& Text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Text);
    qsizetype count = 0;
    // The finder returns -1 past the end, and at once for empty text, which therefore counts 0.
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
        // Text ran out before Count characters: "abc" with Count 5 fails on the fourth step and
        // comes back whole.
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
    // The backslash is escaped too, so a typed backslash followed by n shows as \\n and stays
    // distinct from a real line break.
    return Code < 0x20 || (Code >= 0x7F && Code < 0xA0) || Code == U'\\' ||
           IsDirectionControl(Code) || Code == 0x2028 || Code == 0x2029;
}

}  // namespace

QString Quoted(const QString& Text) {
    QString quoted = QStringLiteral("'");
    for (const char32_t code : Text.toUcs4()) {
        if (NeedsEscape(code))
            quoted += Escape(code);
        else
            quoted += QString::fromUcs4(&code, 1);
    }
    return quoted + QLatin1Char('\'');
}

QString MarkupSafe(const QString& Text) {
    QString safe = Text;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const char16_t unit = safe.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < safe.size() &&
            QChar::isLowSurrogate(safe.at(i + 1).unicode())) {
            // Steps over the low half as well; otherwise the surrogate test below would replace it
            // and break a valid pair.
            ++i;
            continue;
        }
        const bool forbidden = (unit < 0x20 && unit != u'\t' && unit != u'\n') || unit == 0xFFFE ||
                               unit == 0xFFFF || QChar::isSurrogate(unit);
        // One unit replaces one unit, so the size and the index stay valid.
        if (forbidden)
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}
