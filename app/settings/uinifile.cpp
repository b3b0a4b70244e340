/*
 * Turns INI text into a sorted map of keys to value texts and back. Parse cuts the bytes into
 * logical lines with NextLine, keeps the current section as a prefix for the keys, and hands what
 * follows the '=' to a TValueReader, which undoes the escapes. The '@' forms stay as plain text in
 * the map: Value decodes them on request and SetValue encodes them. Text groups the entries into
 * sections again and escapes them, so the escaping functions and the reading ones have to change
 * together.
 */
#include "app/settings/uinifile.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstring>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsSpace(char Ch) {
    return Ch == ' ' || Ch == '\t' || Ch == '\n' || Ch == '\r' || Ch == '\v' || Ch == '\f';
}

// Gives -1 for a character that is no hex digit, so callers use >= 0 as the test for one.
int HexValue(char Ch) {
    if (Ch >= '0' && Ch <= '9')
        return Ch - '0';
    if (Ch >= 'a' && Ch <= 'f')
        return Ch - 'a' + 10;
    if (Ch >= 'A' && Ch <= 'F')
        return Ch - 'A' + 10;
    return -1;
}

// One logical line of the file: a quoted value and an escaped line break go on over the
// end of the physical line, a ';' outside quotes starts a comment.
struct TLine {
    qsizetype Start = 0;
    qsizetype Length = 0;
    qsizetype Equals = -1;  // the first '=' outside quotes, or -1
};

// Reports one logical line in Line and moves Pos to its end; false means that nothing is left.
// From 0 in "a=1\nb=2" it gives Start 0, Equals 1, Length 3 and Pos 3; the next call skips the
// line break as leading space.
bool NextLine(QByteArrayView Text, qsizetype& Pos, TLine& Line) {
    const qsizetype size = Text.size();
    Line.Equals = -1;
    Line.Start = Pos;
    while (Line.Start < size && IsSpace(Text[Line.Start]))
        ++Line.Start;
    bool inQuotes = false;
    qsizetype i = Line.Start;
    while (i < size) {
        // From here i is one past ch, so i == Line.Start + 1 means that ch is the line's first
        // character.
        const char ch = Text[i++];
        if (ch == '=') {
            if (!inQuotes && Line.Equals == -1)
                Line.Equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == Line.Start + 1) {
                ++Line.Start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            // The character after a backslash is consumed unseen, so \" does not toggle the quotes
            // and \; starts no comment. A two-character line break counts as one.
            if (i < size) {
                const char escaped = Text[i++];
                if (i < size && ((escaped == '\n' && Text[i] == '\r') || (escaped == '\r' && Text[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            // A comment that opens the line is skipped with the white space after it, and the line
            // starts afresh behind it. At the end of the text this leaves Length 0, which ends
            // Parse's loop.
            if (i == Line.Start + 1) {
                while (i < size && Text[i] != '\n' && Text[i] != '\r')
                    ++i;
                while (i < size && IsSpace(Text[i]))
                    ++i;
                Line.Start = i;
            } else if (!inQuotes) {
                // The ';' is left for the next call, which meets it as a first character and skips
                // the comment there.
                --i;
                break;
            }
        }
    }
    Pos = i;
    Line.Length = i - Line.Start;
    return Line.Length > 0;
}

// A key or section name: '\' separates groups, %XX and %UXXXX stand for other characters.
QString UnescapedKey(QByteArrayView Escaped) {
    const QString decoded = QString::fromUtf8(Escaped);
    QString Key;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            Key += u'/';
            ++i;
            continue;
        }
        // A '%' at the very end stands for itself; this test also keeps decoded[i + 1] below in
        // range.
        if (ch != u'%' || i == decoded.size() - 1) {
            Key += ch;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const int digits = wide ? 4 : 2;
        // "%20" reads two digits and gives a space, "%U20AC" reads four and gives U+20AC. With too
        // few or wrong digits only the '%' is taken, as itself, and the rest is read as ordinary
        // characters.
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            Key += u'%';
            ++i;
            continue;
        }
        Key += QChar(code);
        i = first + digits;
    }
    return Key;
}

// The reverse of UnescapedKey, one UTF-16 unit at a time: "a b/c" becomes a%20b\c, and a character
// made of a surrogate pair becomes two %U escapes.
void AppendEscapedKey(const QString& Key, QByteArray& Out) {
    for (const QChar ch : Key) {
        const char16_t code = ch.unicode();
        if (code == u'/') {
            Out += '\\';
        } else if ((code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
                   (code >= u'0' && code <= u'9') || code == u'_' || code == u'-' || code == u'.') {
            Out += char(code);
        } else if (code <= 0xFF) {
            Out += '%';
            Out += HexDigits[code / 16];
            Out += HexDigits[code % 16];
        } else {
            Out += "%U";
            for (int Shift = 12; Shift >= 0; Shift -= 4)
                Out += HexDigits[(code >> Shift) & 0xF];
        }
    }
}

// A value as the file writes it: quoted where it holds a separator or starts or ends with a
// space, control characters escaped; text as UTF-8, except in a byte array, whose bytes
// above 0x7E are escaped so that the file stays text.
void AppendEscapedValue(const QString& Value, QByteArray& Out) {
    // Characters of these two forms stand for bytes. One read from \xe9 is U+00E9 in memory and
    // has to go out as \xe9 again, not as the two bytes of its UTF-8 form.
    const bool asText = !Value.startsWith(QLatin1String("@ByteArray(")) &&
                        !Value.startsWith(QLatin1String("@Variant("));
    // Out already holds the key and any earlier parts; quotes may go only around what is added
    // from here on.
    const qsizetype start = Out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < Value.size(); ++i) {
        const char16_t code = Value[i].unicode();
        // Without quotes a ';' would end the line and a ',' would split the value when it is read
        // back.
        if (code == u';' || code == u',' || code == u'=')
            needsQuotes = true;
        // A hexadecimal escape takes every hex digit after it, so a digit that follows one
        // is escaped too.
        if (escapeNextIfDigit && code < 0x80 && HexValue(char(code)) >= 0) {
            // The flag stays set, because this is a hexadecimal escape too: U+0001 followed by
            // "ab" is written \x1\x61\x62. The test for code < 0x80 keeps the cast to char from
            // turning, say, U+0130 into '0'.
            Out += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (code) {
        // The reader takes octal digits after \0, so a '5' that follows is written \x35.
        case u'\0': Out += "\\0"; escapeNextIfDigit = true; break;
        case u'\a': Out += "\\a"; break;
        case u'\b': Out += "\\b"; break;
        case u'\f': Out += "\\f"; break;
        case u'\n': Out += "\\n"; break;
        case u'\r': Out += "\\r"; break;
        case u'\t': Out += "\\t"; break;
        case u'\v': Out += "\\v"; break;
        case u'"': Out += "\\\""; break;
        case u'\\': Out += "\\\\"; break;
        default:
            if (code <= 0x1F || (code >= 0x7F && !asText)) {
                Out += "\\x" + QByteArray::number(code, 16);
                escapeNextIfDigit = true;
            } else if (asText && code >= 0x80) {
                // A surrogate pair goes out as one character in UTF-8; a lone surrogate has
                // no UTF-8 form and is escaped.
                const bool pair = Value[i].isHighSurrogate() && i + 1 < Value.size() && Value[i + 1].isLowSurrogate();
                if (pair) {
                    // Takes both halves; i++ here and the loop's own step together pass the pair.
                    Out += QStringView(Value).sliced(i++, 2).toUtf8();
                } else if (Value[i].isSurrogate()) {
                    Out += "\\x" + QByteArray::number(code, 16);
                    escapeNextIfDigit = true;
                } else {
                    Out += QStringView(Value).sliced(i, 1).toUtf8();
                }
            } else {
                Out += char(code);
            }
        }
    }
    // The reader drops such spaces outside quotes. The size test comes first because an empty
    // value has no character at start.
    if (needsQuotes || (Out.size() > start && (Out[start] == ' ' || Out.back() == ' '))) {
        Out.insert(start, '"');
        Out += '"';
    }
}

// Decodes the text after one '=' in a single pass; an object serves for one Read. Each step
// consumes from FPos and adds to FCurrent, and a comma outside quotes closes the part: "a, b", c
// with those quotes gives the parts a, b and c, the first holding its comma.
class TValueReader {
public:
    explicit TValueReader(QByteArrayView Raw) : FRaw(Raw) {}

    TIniValue Read() {
        SkipSpaces();
        while (FPos < FRaw.size()) {
            const char ch = FRaw[FPos];
            if (ch == '\\')
                ReadEscape();
            else if (ch == '"')
                ToggleQuotes();
            else if (ch == ',' && !FInQuotes)
                EndPart();
            else
                ReadPlain();
        }
        ChopTrailingSpaces();
        // The last part has no comma behind it. An empty value thus still gives one empty part,
        // which Value counts on when it takes Parts.front().
        FResult.Parts.append(FCurrent);
        return FResult;
    }

private:
    void SkipSpaces() {
        while (FPos < FRaw.size() && (FRaw[FPos] == ' ' || FRaw[FPos] == '\t'))
            ++FPos;
        FChopLimit = FCurrent.size();
    }

    // Escaped spaces are kept where unescaped trailing ones are dropped.
    void ChopTrailingSpaces() {
        // Spaces after a closing quote were already passed by ToggleQuotes, and those inside the
        // quotes belong to the value.
        if (FQuoted)
            return;
        while (FCurrent.size() > FChopLimit && (FCurrent.back() == u' ' || FCurrent.back() == u'\t'))
            FCurrent.chop(1);
    }

    void ReadEscape() {
        static constexpr char Codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                            {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
        // A lone backslash at the end of the value is dropped.
        if (++FPos >= FRaw.size())
            return;
        const char code = FRaw[FPos++];
        bool named = false;
        for (const auto& Pair : Codes) {
            if (code == Pair[0]) {
                FCurrent += QLatin1Char(Pair[1]);
                named = true;
            }
        }
        // An escape that fits none of these branches adds nothing: the backslash and its character
        // both vanish.
        if (named) {
        } else if (code == 'x' && FPos < FRaw.size() && HexValue(FRaw[FPos]) >= 0) {
            char16_t value = 0;
            // Takes every hex digit that follows and keeps the low 16 bits: \x41 goes from 4 to
            // 0x41, 'A'.
            for (; FPos < FRaw.size() && HexValue(FRaw[FPos]) >= 0; ++FPos)
                value = char16_t((value << 4) + HexValue(FRaw[FPos]));
            FCurrent += QChar(value);
        } else if (code >= '0' && code <= '7') {
            char16_t value = char16_t(code - '0');
            // Octal digits work alike: \101 goes 1, 8, 65, which is 'A'.
            for (; FPos < FRaw.size() && FRaw[FPos] >= '0' && FRaw[FPos] <= '7'; ++FPos)
                value = char16_t((value << 3) + (FRaw[FPos] - '0'));
            FCurrent += QChar(value);
        } else if (code == '\n' || code == '\r') {
            // An escaped line break continues the value on the next line.
            if (FPos < FRaw.size() && (FRaw[FPos] == '\n' || FRaw[FPos] == '\r') && FRaw[FPos] != code)
                ++FPos;
        }
        // Protects what the escape gave: in a\x20 the limit becomes 2, so the final space stays.
        FChopLimit = FCurrent.size();
    }

    void ToggleQuotes() {
        ++FPos;
        FQuoted = true;
        FInQuotes = !FInQuotes;
        if (!FInQuotes)
            SkipSpaces();
    }

    void EndPart() {
        ChopTrailingSpaces();
        FResult.IsList = true;
        FResult.Parts.append(FCurrent);
        FCurrent.clear();
        FQuoted = false;
        ++FPos;
        // Has to follow FCurrent.clear(): SkipSpaces also sets FChopLimit, here to 0, where the
        // old part's length would shield spaces of the next part.
        SkipSpaces();
    }

    void ReadPlain() {
        // The first character is taken unseen, since a comma inside quotes comes here too; it also
        // makes sure that the loop in Read advances.
        qsizetype end = FPos + 1;
        while (end < FRaw.size() && FRaw[end] != '\\' && FRaw[end] != '"' && FRaw[end] != ',')
            ++end;
        // A run stops only at ASCII characters, which never occur inside a multi-byte UTF-8
        // sequence, so no character is cut in two.
        FCurrent += FDecoder(FRaw.sliced(FPos, end - FPos));
        FPos = end;
    }

    QByteArrayView FRaw;
    qsizetype FPos = 0;
    QString FCurrent;
    // The length of FCurrent that ChopTrailingSpaces may not go below.
    qsizetype FChopLimit = 0;
    bool FInQuotes = false;
    bool FQuoted = false;
    // A value may begin with U+FEFF, which is a character there, not a byte order mark.
    QStringDecoder FDecoder{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom};
    // Starts without parts, unlike a default TIniValue with its one empty string, because the
    // reader appends each part itself.
    TIniValue FResult{QStringList(), false};
};

// A string of the file as the value it stands for: "@ByteArray(…)" a byte array, "@@" a
// string that starts with '@'; other '@' forms are types this program does not read.
QVariant VariantOfString(const QString& Text) {
    if (!Text.startsWith(u'@'))
        return Text;
    if (Text.startsWith(QLatin1String("@@")))
        return Text.mid(1);
    // The prefix is 11 characters long: "@ByteArray(ab)" gives the bytes ab. Latin-1 turns each
    // character up to U+00FF into one byte, the reverse of StringOfVariant.
    if (Text.startsWith(QLatin1String("@ByteArray(")) && Text.endsWith(u')'))
        return QStringView(Text).sliced(11).chopped(1).toLatin1();
    if (Text.startsWith(QLatin1String("@String(")) && Text.endsWith(u')'))
        return Text.sliced(8).chopped(1);
    return {};
}

QString StringOfVariant(const QVariant& Value) {
    if (!Value.isValid())
        return QStringLiteral("@Invalid()");
    if (Value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(Value.toByteArray()) + u')';
    const QString Text = Value.toString();
    // Doubling the '@' keeps "@home" from being read as a typed form: it is stored as "@@home",
    // and VariantOfString takes one '@' off.
    return Text.startsWith(u'@') ? u'@' + Text : Text;
}

// A key as QSettings takes it: no slash at either end, no two in a row.
QString NormalizedKey(const QString& Key) {
    // "/a//b/" becomes "a/b". Keys enter the map only in this form.
    return Key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

}  // namespace

std::optional<TIniFile> TIniFile::Parse(const QByteArray& Text) {
    QByteArrayView text(Text);
    // A byte order mark would otherwise become part of the first key or hide the '[' of the first
    // section.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    TIniFile File;
    // Either empty, for the top level, or a group's name with a final '/', ready to stand before a
    // key.
    QString section;
    qsizetype pos = 0;
    TLine line;
    while (NextLine(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.Start, line.Length);
        if (content.startsWith('[')) {
            const qsizetype close = content.indexOf(']');
            if (close < 0)
                return std::nullopt;
            const QByteArrayView name = content.sliced(1, close - 1).trimmed();
            // [General] in any case means the top level, while [%General] is a group really called
            // General: the '%' is cut off and its key k becomes "General/k".
            if (QLatin1String(name).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                section.clear();
            else if (QLatin1String(name).compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = UnescapedKey(name) + u'/';
            continue;
        }
        if (line.Equals < 0)
            return std::nullopt;
        const QString key =
            NormalizedKey(section + UnescapedKey(text.sliced(line.Start, line.Equals - line.Start).trimmed()));
        // A line such as "=1" names no entry; it is passed over without failing the whole text.
        if (key.isEmpty())
            continue;
        const qsizetype valueStart = line.Equals + 1;
        // For "a=1" the value starts at 2 and is 0 + 3 - 2 = 1 byte long. A key that appears again
        // replaces the earlier entry.
        File.FValues[key] = TValueReader(text.sliced(valueStart, line.Start + line.Length - valueStart)).Read();
    }
    return File;
}

QByteArray TIniFile::Text() const {
    // The top-level keys come first, under [General]; "General" as a group's own name is
    // written "%General" so that it does not read as the top level.
    std::map<QString, std::map<QString, const TIniValue*>> sections;
    // Splits at the first slash only: "a/b/c" goes to section a as "b/c", written b\c. The empty
    // name of the top level sorts before the others, and the pointers stay valid because FValues
    // is not changed here.
    for (const auto& [Key, Value] : FValues) {
        const qsizetype slash = Key.indexOf(u'/');
        if (slash < 0)
            sections[QString()][Key] = &Value;
        else
            sections[Key.left(slash)][Key.mid(slash + 1)] = &Value;
    }
    QByteArray Out;
    for (const auto& [Section, Keys] : sections) {
        if (!Out.isEmpty())
            Out += '\n';
        if (Section.isEmpty()) {
            Out += "[General]\n";
        } else if (Section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            Out += "[%" + Section.toLatin1() + "]\n";
        } else {
            Out += '[';
            AppendEscapedKey(Section, Out);
            Out += "]\n";
        }
        for (const auto& [Key, Value] : Keys) {
            AppendEscapedKey(Key, Out);
            Out += '=';
            for (qsizetype Part = 0; Part < Value->Parts.size(); ++Part) {
                if (Part > 0)
                    Out += ", ";
                AppendEscapedValue(Value->Parts[Part], Out);
            }
            Out += '\n';
        }
    }
    return Out;
}

QStringList TIniFile::Keys() const {
    QStringList Keys;
    for (const auto& Entry : FValues)
        Keys.append(Entry.first);
    return Keys;
}

QStringList TIniFile::ChildKeys(const QString& Group) const {
    const QString prefix = Group + u'/';
    QStringList Keys;
    // The map is sorted, so keys with the prefix stand together and the first one without it ends
    // the search. For Group "a", "a/b" gives "b" and "a/b/c" is left out. An empty Group finds
    // nothing, as no stored key starts with a slash.
    for (auto Entry = FValues.lower_bound(prefix); Entry != FValues.end() && Entry->first.startsWith(prefix); ++Entry) {
        const QString child = Entry->first.mid(prefix.size());
        if (!child.contains(u'/'))
            Keys.append(child);
    }
    return Keys;
}

QVariant TIniFile::Value(const QString& Key) const {
    // The key is looked up as given, without NormalizedKey, so "/a" does not find "a".
    const auto Found = FValues.find(Key);
    if (Found == FValues.end())
        return {};
    const TIniValue& Text = Found->second;
    if (!Text.IsList)
        return VariantOfString(Text.Parts.front());
    QStringList Parts;
    // Within a list only the doubled '@' is undone; a part in another '@' form is returned as its
    // text.
    for (const QString& Part : Text.Parts)
        Parts.append(Part.startsWith(QLatin1String("@@")) ? Part.mid(1) : Part);
    return Parts;
}

void TIniFile::SetValue(const QString& Key, const QVariant& Value) {
    // Replaces the whole entry, so a former list becomes a single text.
    FValues[NormalizedKey(Key)] = {{StringOfVariant(Value)}, false};
}
