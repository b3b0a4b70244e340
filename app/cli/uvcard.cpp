#include "app/cli/uvcard.h"

#include "app/settings/usettings.h"
#include "lang/utext.h"
#include "report/uics.h"
#include "report/ujson.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <optional>
#include <set>
#include <utility>

namespace {

// The reader's words in the program's language.
QString Words(const char* Text) {
    return QCoreApplication::translate("TVCard", Text);
}

[[noreturn]] void Damaged(const QString& Why) {
    throw EVCardFile(Why.toStdString());
}

// A content line with its folds undone, and the number of its first line in the file.
struct TLine {
    QByteArray Text;
    int Number = 0;
};

// Splits the bytes at CR LF, LF or CR and joins each line that starts with a blank or a tab to
// the one before it, without that blank. The bytes are joined before they are read as UTF-8,
// since a fold may fall inside a character.
std::vector<TLine> UnfoldedLines(const QByteArray& Bytes) {
    std::vector<TLine> lines;
    qsizetype start = Bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int number = 0;
    while (start < Bytes.size()) {
        qsizetype end = start;
        while (end < Bytes.size() && Bytes.at(end) != '\r' && Bytes.at(end) != '\n')
            ++end;
        const QByteArray line = Bytes.mid(start, end - start);
        ++number;
        start = end + (Bytes.mid(end, 2) == "\r\n" ? 2 : 1);
        if (!line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t')) {
            if (lines.empty())
                Damaged(
                    Words(QT_TRANSLATE_NOOP("TVCard", "line %1 continues a line that is not there"))
                        .arg(number));
            lines.back().Text += line.mid(1);
        } else {
            lines.push_back({line, number});
        }
    }
    return lines;
}

struct TProperty {
    // Upper case, without its group.
    QByteArray Name;
    // Names in upper case, values without their quotes; a parameter given without a name (as
    // 2.1 cards give their types and encodings) has an empty value.
    std::vector<std::pair<QByteArray, QByteArray>> Params;
    QByteArray Value;

    QByteArray Param(const char* Wanted) const {
        for (const auto& [name, value] : Params) {
            if (name == Wanted)
                return value;
        }
        return {};
    }
    bool QuotedPrintable() const {
        for (const auto& [name, value] : Params) {
            if ((name == "ENCODING" && value.toUpper() == "QUOTED-PRINTABLE") ||
                (name == "QUOTED-PRINTABLE" && value.isEmpty()))
                return true;
        }
        return false;
    }
};

bool IsNameCharacter(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' ||
           C == '_';
}

// NAME *(;PARAM[=VALUE[,VALUE]]) : VALUE, where a value in double quotes may hold ';', ':' and
// ','. A name may carry a group ("item1.BDAY"). Nothing for a line that is no property.
std::optional<TProperty> PropertyOf(const QByteArray& Line) {
    TProperty property;
    qsizetype i = 0;
    const auto name = [&Line, &i]() {
        const qsizetype from = i;
        while (i < Line.size() && IsNameCharacter(Line.at(i)))
            ++i;
        return Line.mid(from, i - from).toUpper();
    };
    property.Name = name();
    while (i < Line.size() && Line.at(i) == '.' && !property.Name.isEmpty()) {
        ++i;
        property.Name = name();
    }
    if (property.Name.isEmpty())
        return std::nullopt;
    while (i < Line.size() && Line.at(i) == ';') {
        ++i;
        const QByteArray param = name();
        if (param.isEmpty())
            return std::nullopt;
        QByteArray value;
        if (i < Line.size() && Line.at(i) == '=') {
            ++i;
            bool quoted = false;
            while (i < Line.size() && (quoted || (Line.at(i) != ';' && Line.at(i) != ':'))) {
                if (Line.at(i) == '"')
                    quoted = !quoted;
                else
                    value += Line.at(i);
                ++i;
            }
            if (quoted)
                return std::nullopt;
        }
        property.Params.emplace_back(param, value);
    }
    if (i >= Line.size() || Line.at(i) != ':')
        return std::nullopt;
    property.Value = Line.mid(i + 1);
    return property;
}

int HexDigit(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// "=XX" is the byte XX; an '=' that starts no such pair stays as it is.
QByteArray FromQuotedPrintable(const QByteArray& Value) {
    QByteArray bytes;
    for (qsizetype i = 0; i < Value.size(); ++i) {
        if (Value.at(i) == '=' && i + 2 < Value.size() && HexDigit(Value.at(i + 1)) >= 0 &&
            HexDigit(Value.at(i + 2)) >= 0) {
            bytes += char(HexDigit(Value.at(i + 1)) * 16 + HexDigit(Value.at(i + 2)));
            i += 2;
        } else {
            bytes += Value.at(i);
        }
    }
    return bytes;
}

// A text value's escapes: \n or \N a line break, \\, \, and \; the character itself. Any
// other backslash stays, so that nothing typed is lost.
QString Unescaped(const QString& Value) {
    QString text;
    text.reserve(Value.size());
    for (qsizetype i = 0; i < Value.size(); ++i) {
        const QChar c = Value.at(i);
        if (c != u'\\' || i + 1 >= Value.size()) {
            text += c;
            continue;
        }
        const QChar next = Value.at(i + 1);
        if (next == u'n' || next == u'N') {
            text += u'\n';
            ++i;
        } else if (next == u'\\' || next == u',' || next == u';') {
            text += next;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

// The card of a file as far as it is read: its first FN and its first BDAY.
struct TCard {
    int Number = 0;
    std::optional<TProperty> Name;
    std::optional<TProperty> Birthday;
};

class TCardReader {
public:
    explicit TCardReader(TVCardPeople& Result) : FResult(Result) {}

    // Adds the card's person, or a line on why it is left out.
    void Take(const TCard& Card) {
        FCard = Card.Number;
        FName.clear();
        if (!Card.Name)
            return Skip(Words(QT_TRANSLATE_NOOP("TVCard", "%1 has no name (FN)")).arg(CardWords()));
        const std::optional<QString> name = NameOf(*Card.Name);
        if (!name)
            return;
        if (name->trimmed().isEmpty())
            return Skip(
                Words(QT_TRANSLATE_NOOP("TVCard", "%1 has an empty name (FN)")).arg(CardWords()));
        FName = *name;
        if (CharacterCount(FName) > SavedNameMaxLength)
            return Skip(
                Words(QT_TRANSLATE_NOOP("TVCard", "%1 has a name longer than %2 characters"))
                    .arg(CardWords(), QString::number(SavedNameMaxLength)));
        if (!Card.Birthday)
            return Skip(
                Words(QT_TRANSLATE_NOOP("TVCard", "%1 has no birthday (BDAY)")).arg(CardWords()));
        const std::optional<DayNumber> birth = BirthOf(*Card.Birthday);
        if (!birth)
            return;
        if (!FNames.insert(FName).second)
            return Skip(
                Words(QT_TRANSLATE_NOOP("TVCard", "%1 names a person whose card came before it"))
                    .arg(CardWords()));
        FResult.People.push_back({FName, *birth});
    }

private:
    void Skip(const QString& Why) { FResult.Skipped.append(Why); }

    // The card a line is about: its number, and its name once that is known.
    QString CardWords() const {
        return FName.isEmpty() ? Words(QT_TRANSLATE_NOOP("TVCard", "card %1")).arg(FCard)
                               : Words(QT_TRANSLATE_NOOP("TVCard", "card %1 (%2)"))
                                     .arg(QString::number(FCard), Quoted(FName));
    }

    // The name as text in its character set (UTF-8 unless the card says otherwise).
    std::optional<QString> NameOf(const TProperty& Property) {
        const QByteArray bytes =
            Property.QuotedPrintable() ? FromQuotedPrintable(Property.Value) : Property.Value;
        const QByteArray charset = Property.Param("CHARSET");
        QStringDecoder decoder = charset.isEmpty() ? QStringDecoder(QStringDecoder::Utf8)
                                                   : QStringDecoder(charset.constData());
        if (!decoder.isValid()) {
            Skip(Words(QT_TRANSLATE_NOOP(
                           "TVCard",
                           "%1 has a name in the character set %2, which is not known here"))
                     .arg(CardWords(), Quoted(QString::fromLatin1(charset))));
            return std::nullopt;
        }
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            Skip(Words(QT_TRANSLATE_NOOP("TVCard", "%1 has a name that is not %2 text"))
                     .arg(CardWords(), charset.isEmpty() ? QStringLiteral("UTF-8")
                                                         : QString::fromLatin1(charset)));
            return std::nullopt;
        }
        return ExportText(Unescaped(text));
    }

    std::optional<DayNumber> BirthOf(const TProperty& Property) {
        static const QRegularExpression Date(QRegularExpression::anchoredPattern(QStringLiteral(
            "(?:([0-9]{4})([0-9]{2})([0-9]{2})|([0-9]{4})-([0-9]{2})-([0-9]{2}))"
            "(?:T[0-9]{2}(?::?[0-9]{2}(?::?[0-9]{2}(?:[.,][0-9]+)?)?)?(?:Z|[+-][0-9]{2}(?::?[0-9]{2})?)?)?")));
        static const QRegularExpression YearLess(
            QRegularExpression::anchoredPattern(QStringLiteral("--[0-9]{2}-?[0-9]{2}(?:T.*)?")));
        const QString value = QString::fromLatin1(Property.Value).trimmed();
        const QString shown = Quoted(value);
        if (YearLess.match(value).hasMatch()) {
            Skip(Words(QT_TRANSLATE_NOOP("TVCard", "%1 has the birthday %2, which has no year"))
                     .arg(CardWords(), shown));
            return std::nullopt;
        }
        const QRegularExpressionMatch match = Date.match(value);
        if (Property.Param("VALUE").toLower() == "text" || !match.hasMatch()) {
            Skip(Words(QT_TRANSLATE_NOOP("TVCard",
                                         "%1 has the birthday %2, which is not a date of the form "
                                         "YYYYMMDD or YYYY-MM-DD"))
                     .arg(CardWords(), shown));
            return std::nullopt;
        }
        const int first = match.hasCaptured(1) ? 1 : 4;
        const int year = match.captured(first).toInt();
        // Apple's contacts write a year-less birthday in a year they mark as omitted.
        const QByteArray omitted = Property.Param("X-APPLE-OMIT-YEAR");
        if (!omitted.isEmpty() && omitted.toInt() == year) {
            Skip(Words(QT_TRANSLATE_NOOP("TVCard", "%1 has the birthday %2, which has no year"))
                     .arg(CardWords(), shown));
            return std::nullopt;
        }
        try {
            if (year < 1)
                throw EConvertError("year 0");
            return EncodeDayNumber(year, match.captured(first + 1).toInt(), match.captured(first + 2).toInt());
        } catch (const EConvertError&) {
            Skip(Words(QT_TRANSLATE_NOOP("TVCard", "%1 has the birthday %2, which does not exist"))
                     .arg(CardWords(), shown));
            return std::nullopt;
        }
    }

    TVCardPeople& FResult;
    std::set<QString> FNames;
    int FCard = 0;
    QString FName;
};

bool Is(const TProperty& Property, const char* Name, const char* Value) {
    return Property.Name == Name && Property.Value.trimmed().toUpper() == Value;
}

}  // namespace

TVCardPeople ReadVCards(const QByteArray& Bytes) {
    const std::vector<TLine> lines = UnfoldedLines(Bytes);
    TVCardPeople result;
    TCardReader reader(result);
    std::optional<TCard> card;
    int cards = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        if (line.Text.trimmed().isEmpty())
            continue;
        std::optional<TProperty> property = PropertyOf(line.Text);
        if (!card) {
            if (!property || !Is(*property, "BEGIN", "VCARD")) {
                if (cards == 0)
                    Damaged(Words(QT_TRANSLATE_NOOP(
                        "TVCard", "it is not a vCard file: it does not start with BEGIN:VCARD")));
                Damaged(Words(QT_TRANSLATE_NOOP("TVCard", "line %1 is outside any card"))
                            .arg(line.Number));
            }
            card = TCard{++cards, std::nullopt, std::nullopt};
            continue;
        }
        if (!property)
            Damaged(Words(QT_TRANSLATE_NOOP("TVCard", "line %1 is not a vCard property"))
                        .arg(line.Number));
        // A quoted-printable value that ends in '=' goes on in the next line.
        while (property->QuotedPrintable() && property->Value.endsWith('=') && i + 1 < lines.size())
            property->Value = property->Value.chopped(1) + lines[++i].Text;
        if (Is(*property, "BEGIN", "VCARD"))
            Damaged(Words(QT_TRANSLATE_NOOP("TVCard", "line %1 begins a card inside card %2"))
                        .arg(QString::number(line.Number), QString::number(card->Number)));
        if (Is(*property, "END", "VCARD")) {
            reader.Take(*card);
            card.reset();
        } else if (property->Name == "FN" && !card->Name) {
            card->Name = std::move(property);
        } else if (property->Name == "BDAY" && !card->Birthday) {
            card->Birthday = std::move(property);
        }
    }
    if (card)
        Damaged(
            Words(QT_TRANSLATE_NOOP("TVCard", "card %1 has no END:VCARD: the file is cut short"))
                .arg(card->Number));
    return result;
}

QByteArray WriteVCards(const std::vector<TPerson>& People) {
    QByteArray text;
    for (const TPerson& person : People) {
        text += FoldedLine("BEGIN:VCARD");
        text += FoldedLine("VERSION:4.0");
        text += FoldedLine("PRODID:-//Trivane//People//EN");
        text += FoldedLine("UID:" + VCardUid(person.Name).toUtf8());
        text += FoldedLine("FN:" + IcsText(person.Name).toUtf8());
        text += FoldedLine("BDAY:" + IcsDate(person.Birth).toUtf8());
        text += FoldedLine("END:VCARD");
    }
    return text;
}

QString VCardUid(const QString& Name) {
    // Trivane's own namespace for the UUIDs of its people.
    static const QUuid Namespace(QStringLiteral("{5b1f0c2e-8d7a-4c39-9e61-2f4a7b3c9d10}"));
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(Namespace, ExportText(Name).toUtf8()).toString(QUuid::WithoutBraces);
}
