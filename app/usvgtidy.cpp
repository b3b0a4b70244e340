/*
 * Rewrites the path data of an SVG text in fewer characters, and separately sets the pixel size in
 * its root tag. ShortSvgPaths copies the text through and hands the data of its path tags to
 * ShortPathData, which parses it into absolute commands in whole thousandths and writes them back
 * as mostly relative ones through TPathWriter. Data that the parser refuses is copied as it was.
 */
#include "app/usvgtidy.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// One command with its coordinates in thousandths of a unit.
struct TCommand {
    char Letter = 0;
    // M and L fill the first two values, C all six; the rest may hold leftovers of an earlier
    // command.
    std::array<int64_t, 6> Values{};
};

// Zero marks a letter that ParsePath refuses, relative and closing commands among them.
int Arity(char Letter) {
    switch (Letter) {
        case 'M':
        case 'L':
            return 2;
        case 'C':
            return 6;
        default:
            return 0;
    }
}

bool IsBlank(char C) {
    return C == ' ' || C == ',' || C == '\n' || C == '\r' || C == '\t';
}

// Coordinates beyond this many units are no picture's; they are left as they are.
constexpr double LargestCoordinate = 1e12;

// On false, Commands may already hold the commands read before the refusal.
bool ParsePath(QByteArrayView Data, std::vector<TCommand>& Commands) {
    const char* P = Data.data();
    const char* const End = P + Data.size();
    char Letter = 0;
    TCommand Current;
    int Have = 0;
    while (P < End) {
        const char C = *P;
        if (IsBlank(C)) {
            ++P;
            continue;
        }
        if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) {
            // A letter may not cut a set of coordinates short: "M1 L" is refused.
            if (Have != 0 || Arity(C) == 0)
                return false;
            Letter = C;
            ++P;
            continue;
        }
        if (Letter == 0)
            return false;
        double Value = 0;
        // The number ends where it can go no further, so "1-2" gives 1 here and −2 on the next
        // round without a blank.
        const auto [Next, Error] = std::from_chars(P, End, Value);
        if (Error != std::errc() || !std::isfinite(Value) || std::abs(Value) > LargestCoordinate)
            return false;
        P = Next;
        // Rounding the absolute coordinate, not the later difference, keeps errors from adding up
        // along the path. The limit above keeps the result near 1e15, well inside 64 bits.
        Current.Values[size_t(Have++)] = std::llround(Value * 1000);
        if (Have == Arity(Letter)) {
            Current.Letter = Letter;
            Commands.push_back(Current);
            Have = 0;
            // Pairs after a move are lines.
            if (Letter == 'M')
                Letter = 'L';
        }
    }
    return Have == 0 && !Commands.empty() && Commands.front().Letter == 'M';
}

// Thousandths as the shortest decimal: 1500 → "1.5", −250 → "-.25".
void AppendNumber(QByteArray& Out, int64_t Value) {
    if (Value < 0) {
        Out += '-';
        Value = -Value;
    }
    int64_t Fraction = Value % 1000;
    // A whole part of zero is written only when no fraction follows.
    if (Value >= 1000 || Fraction == 0)
        Out += QByteArray::number(Value / 1000);
    if (Fraction == 0)
        return;
    int Digits = 3;
    while (Fraction % 10 == 0) {
        Fraction /= 10;
        --Digits;
    }
    Out += '.';
    // The padding restores zeros after the point: 1050 leaves 5 with two digits, written "1.05".
    Out += QByteArray::number(Fraction).rightJustified(Digits, '0');
}

// Writes commands and numbers, leaving out a repeated letter and every blank that a sign or
// a second decimal point makes needless: "1-2" is 1 and −2, "1.5.5" is 1.5 and 0.5.
class TPathWriter {
public:
    void Command(char Letter) {
        // A repeated m must be written, since further pairs after it would be read as lines; z has
        // no numbers to stand for it.
        if (Letter == FLast && Letter != 'm' && Letter != 'z') {
            FSeparate = true;
            return;
        }
        FOut += Letter;
        FLast = Letter;
        FSeparate = false;
        FPoint = false;
    }
    void Number(int64_t Value) {
        const qsizetype Start = FOut.size();
        AppendNumber(FOut, Value);
        const char First = FOut[Start];
        // After 1, .5 needs its blank, or both would be read as 1.5.
        if (FSeparate && First != '-' && !(First == '.' && FPoint))
            FOut.insert(Start, ' ');
        FPoint = FOut.indexOf('.', Start) >= 0;
        FSeparate = true;
    }
    QByteArray Take() { return std::move(FOut); }

private:
    QByteArray FOut;
    char FLast = 0;
    bool FSeparate = false;
    // Whether the last number has a decimal point.
    bool FPoint = false;
};

}  // namespace

std::optional<QByteArray> ShortPathData(QByteArrayView Data) {
    std::vector<TCommand> Commands;
    if (!ParsePath(Data, Commands))
        return std::nullopt;
    TPathWriter Out;
    // The current point and the start of the current subpath.
    int64_t X = 0, Y = 0, StartX = 0, StartY = 0;
    for (size_t I = 0; I < Commands.size(); ++I) {
        const TCommand& C = Commands[I];
        // A curve ends at its third pair; the first two are control points.
        const int64_t NewX = C.Letter == 'C' ? C.Values[4] : C.Values[0];
        const int64_t NewY = C.Letter == 'C' ? C.Values[5] : C.Values[1];
        if (C.Letter == 'M') {
            Out.Command(I == 0 ? 'M' : 'm');
            Out.Number(I == 0 ? NewX : NewX - X);
            Out.Number(I == 0 ? NewY : NewY - Y);
            StartX = NewX;
            StartY = NewY;
        } else if (C.Letter == 'C') {
            Out.Command('c');
            for (size_t K = 0; K < 6; K += 2) {
                // All three pairs count from the point before the curve, not from each other.
                Out.Number(C.Values[K] - X);
                Out.Number(C.Values[K + 1] - Y);
            }
        } else {
            // Only a subpath's last line may become z, which itself draws back to the start: "M0
            // 0L10 0L10 5L0 0" becomes "M0 0h10v5z".
            const bool EndsSubpath = I + 1 == Commands.size() || Commands[I + 1].Letter == 'M';
            if (EndsSubpath && NewX == StartX && NewY == StartY) {
                Out.Command('z');
            } else if (NewY == Y && NewX != X) {
                Out.Command('h');
                Out.Number(NewX - X);
            } else if (NewX == X) {
                // A line of no length also lands here and stays as "v0".
                Out.Command('v');
                Out.Number(NewY - Y);
            } else {
                Out.Command('l');
                Out.Number(NewX - X);
                Out.Number(NewY - Y);
            }
        }
        X = NewX;
        Y = NewY;
    }
    return Out.Take();
}

QByteArray ShortSvgPaths(const QByteArray& Svg) {
    static const QByteArray PathTag("<path ");
    static const QByteArray DataAttribute(" d=\"");
    QByteArray Out;
    Out.reserve(Svg.size());
    qsizetype Pos = 0;
    for (;;) {
        const qsizetype Tag = Svg.indexOf(PathTag, Pos);
        const qsizetype TagEnd = Tag < 0 ? -1 : Svg.indexOf('>', Tag);
        if (TagEnd < 0)
            break;
        // The search starts at the tag itself because the blank ending "<path " may be the one
        // that opens the attribute.
        const qsizetype Attribute = Svg.indexOf(DataAttribute, Tag);
        const qsizetype First = Attribute + DataAttribute.size();
        const qsizetype Quote = Attribute < 0 ? -1 : Svg.indexOf('"', First);
        // A match past the tag's end belongs to something later, so this tag is copied unchanged.
        if (Attribute < 0 || Quote < 0 || Quote > TagEnd) {
            Out += QByteArrayView(Svg).sliced(Pos, TagEnd - Pos);
            Pos = TagEnd;
            continue;
        }
        Out += QByteArrayView(Svg).sliced(Pos, First - Pos);
        const QByteArrayView Data = QByteArrayView(Svg).sliced(First, Quote - First);
        const std::optional<QByteArray> Short = ShortPathData(Data);
        Out += Short ? QByteArrayView(*Short) : Data;
        // The closing quote is copied with the next piece.
        Pos = Quote;
    }
    Out += QByteArrayView(Svg).sliced(Pos);
    return Out;
}

QByteArray PixelSizedSvg(const QByteArray& Svg, QSize Size) {
    QByteArray Out = Svg;
    const qsizetype Root = Out.indexOf("<svg ");
    const qsizetype RootEnd = Root < 0 ? -1 : Out.indexOf('>', Root);
    // Replaces a value already there and adds no attribute; the blank before the name keeps
    // "stroke-width" from matching "width".
    const auto SetAttribute = [&](const QByteArray& Name, int Value) {
        const QByteArray Opening = ' ' + Name + "=\"";
        const qsizetype At = Out.indexOf(Opening, Root);
        const qsizetype First = At + Opening.size();
        const qsizetype Quote = At < 0 ? -1 : Out.indexOf('"', First);
        if (Quote < 0 || Quote > RootEnd)
            return;
        Out.replace(First, Quote - First, QByteArray::number(Value));
    };
    if (RootEnd < 0)
        return Out;
    // The height first: the width's new length would move it.
    SetAttribute("height", Size.height());
    SetAttribute("width", Size.width());
    return Out;
}
