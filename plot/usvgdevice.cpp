/*
 * Turns what a QPainter draws into SVG text. The device reports size and resolution and hands out
 * the engine; the engine remembers pen, brush, font and transform as they change and appends
 * elements to one byte array as drawing calls arrive. Before an element it opens a new group if
 * the attributes differ from the open group's, so neighbours that look alike share one. Path
 * coordinates go through a writer that rounds them and emits relative steps. begin discards the
 * previous text, and the document is complete only once end has run.
 */
#include "plot/usvgdevice.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Coordinates are kept to a thousandth of a unit; beyond this many units they are no
// picture's and are held there.
constexpr double LargestCoordinate = 1e9;

// Rounds to whole thousandths, so 1.23456 becomes 1235. NaN and infinities become 0, and the clamp
// keeps the product within ±1e12, which fits the result type.
int64_t Thousandths(double Value) {
    if (!std::isfinite(Value))
        return 0;
    return std::llround(std::clamp(Value, -LargestCoordinate, LargestCoordinate) * 1000);
}

// Thousandths as the shortest decimal: 1500 → "1.5", −250 → "-.25".
void AppendNumber(QByteArray& Out, int64_t Value) {
    if (Value < 0) {
        Out += '-';
        Value = -Value;
    }
    int64_t fraction = Value % 1000;
    // A zero before the point is dropped when a fraction follows, so 250 gives ".25", but a plain
    // 0 must still give "0".
    if (Value >= 1000 || fraction == 0)
        Out += QByteArray::number(Value / 1000);
    if (fraction == 0)
        return;
    // Trailing zeros go, leading ones must stay: 1050 has the fraction 50, which shrinks to 5 with
    // two digits left and is padded to "05", giving "1.05".
    int digits = 3;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    Out += '.';
    Out += QByteArray::number(fraction).rightJustified(digits, '0');
}

QByteArray Number(double Value) {
    QByteArray text;
    AppendNumber(text, Thousandths(Value));
    return text;
}

QByteArray ColorValue(const QColor& Color) {
    return Color.name(QColor::HexRgb).toLatin1();
}

// Text as XML character data or an attribute's value.
QByteArray Escaped(const QString& Text) {
    QByteArray out;
    out.reserve(Text.size());
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or
    // above and cannot match one of these ASCII cases.
    for (const char c : Text.toUtf8()) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Writes path data: a command letter only where it changes, and no blank that a sign or a
// second decimal point makes needless ("1-2" is 1 and −2, "1.5.5" is 1.5 and 0.5). Steps are
// taken between points already rounded, so that their rounding never adds up.
class TPathWriter {
public:
    explicit TPathWriter(QByteArray& Out) : FOut(Out) {}

    // The first move is absolute, later ones are relative to the last point. Either way the new
    // point becomes the start that a closing line is compared with.
    void MoveTo(QPointF P) {
        const int64_t x = Thousandths(P.x()), y = Thousandths(P.y());
        if (FFirst) {
            Command('M');
            Number(x);
            Number(y);
            FFirst = false;
        } else {
            Command('m');
            Number(x - FX);
            Number(y - FY);
        }
        FX = FStartX = x;
        FY = FStartY = y;
    }

    // Closing marks a line back to the subpath's start that ends the subpath.
    void LineTo(QPointF P, bool Closing) {
        const int64_t x = Thousandths(P.x()), y = Thousandths(P.y());
        // After z SVG's current point is the subpath's start, which equals x and y here, so the
        // next relative step is still measured from the right place.
        if (Closing && x == FStartX && y == FStartY) {
            Command('z');
        } else if (y == FY && x != FX) {
            // A line of zero length fails this test and is written as "v0" by the next branch, so
            // it is not lost.
            Command('h');
            Number(x - FX);
        } else if (x == FX) {
            Command('v');
            Number(y - FY);
        } else {
            Command('l');
            Number(x - FX);
            Number(y - FY);
        }
        FX = x;
        FY = y;
    }

    // Both control points and the end point are relative to the curve's start, not to each other,
    // so FX and FY may move only after the loop.
    void CurveTo(QPointF C1, QPointF C2, QPointF P) {
        Command('c');
        for (const QPointF q : {C1, C2, P}) {
            Number(Thousandths(q.x()) - FX);
            Number(Thousandths(q.y()) - FY);
        }
        FX = Thousandths(P.x());
        FY = Thousandths(P.y());
    }

private:
    void Command(char Letter) {
        // A second m has to be spelled out because SVG reads further pairs after a move as lines,
        // and z has no numbers that could stand for a repetition.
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
        // The number is written first and the blank put before it afterwards, once its first
        // character is known. After "1.5" the number ".5" can follow directly, but after "1" it
        // needs a blank, or the two would read as 1.5.
        const qsizetype start = FOut.size();
        AppendNumber(FOut, Value);
        const char first = FOut[start];
        if (FSeparate && first != '-' && !(first == '.' && FPoint))
            FOut.insert(start, ' ');
        FPoint = FOut.indexOf('.', start) >= 0;
        FSeparate = true;
    }

    QByteArray& FOut;
    bool FFirst = true;
    // The last point and the current subpath's start, in thousandths.
    int64_t FX = 0, FY = 0, FStartX = 0, FStartY = 0;
    // The last letter written; 0 before the first.
    char FLast = 0;
    // Whether the next number follows another number rather than a letter.
    bool FSeparate = false;
    // Whether the last number has a decimal point.
    bool FPoint = false;
};

void AppendPathData(QByteArray& Out, const QPainterPath& Path) {
    TPathWriter writer(Out);
    const int count = Path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = Path.elementAt(i);
        if (e.isMoveTo()) {
            writer.MoveTo(e);
        } else if (e.isLineTo()) {
            // QPainterPath stores a closed outline as an ordinary line back to the start. Only the
            // last line of a subpath may become z; one that merely passes through the start must
            // stay a line.
            const bool ends = i + 1 == count || Path.elementAt(i + 1).isMoveTo();
            writer.LineTo(e, ends);
        } else if (e.isCurveTo() && i + 2 < count) {
            // Qt spreads a curve over three elements: the first control point, then the second and
            // the end point as data, which the index skips.
            writer.CurveTo(e, Path.elementAt(i + 1), Path.elementAt(i + 2));
            i += 2;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TSvgEngine

// Writes one group per distinct set of attributes that the drawing needs, in the order of
// drawing, so that what covers what stays as drawn.
class TSvgEngine : public QPaintEngine {
public:
    TSvgEngine(QSize Size, QString Title, int Dpi)
        : QPaintEngine(QPaintEngine::AllFeatures),
          FSize(Size),
          FTitle(std::move(Title)),
          FDpi(Dpi) {}

    const QByteArray& Svg() const { return FSvg; }

    bool begin(QPaintDevice*) override {
        FSvg.clear();
        FSvg.reserve(1 << 16);
        FSvg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
        // The viewBox repeats the size, so one SVG unit is one device unit and coordinates can be
        // written as painted. xml:space keeps runs of blanks in drawn text.
        FSvg +=
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
            QByteArray::number(FSize.width()) + "\" height=\"" +
            QByteArray::number(FSize.height()) + "\" viewBox=\"0 0 " +
            QByteArray::number(FSize.width()) + ' ' + QByteArray::number(FSize.height()) +
            "\" xml:space=\"preserve\">\n<title>" + Escaped(FTitle) + "</title>\n";
        FGroup.clear();
        return true;
    }

    bool end() override {
        CloseGroup();
        FSvg += "</svg>\n";
        return true;
    }

    // Nothing is written here. The state is only remembered until something is drawn, so a change
    // that no drawing uses leaves no group behind.
    void updateState(const QPaintEngineState& State) override {
        const QPaintEngine::DirtyFlags dirty = State.state();
        if (dirty & DirtyPen)
            FPen = State.pen();
        if (dirty & DirtyBrush)
            FBrush = State.brush();
        if (dirty & DirtyFont)
            FFont = State.font();
        if (dirty & DirtyTransform)
            FTransform = State.transform();
    }

    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath& Path) override {
        if (Path.isEmpty())
            return;
        UseGroup(ShapeStyle());
        FSvg += "<path";
        // SVG fills by the nonzero rule unless told otherwise, so only the odd-even rule is named,
        // and only where there is a fill.
        if (Path.fillRule() == Qt::OddEvenFill && FBrush.style() != Qt::NoBrush)
            FSvg += " fill-rule=\"evenodd\"";
        FSvg += " d=\"";
        AppendPathData(FSvg, Path);
        FSvg += "\"/>\n";
    }

    void drawRects(const QRectF* Rects, int Count) override {
        if (Count == 1) {
            UseGroup(ShapeStyle());
            const QRectF& r = Rects[0];
            FSvg += "<rect x=\"" + Number(r.x()) + "\" y=\"" + Number(r.y()) + "\" width=\"" +
                    Number(r.width()) + "\" height=\"" + Number(r.height()) + "\"/>\n";
            return;
        }
        // Many rectangles are shorter as one path of them.
        QPainterPath path;
        // Under the odd-even rule an area covered by two rectangles would stay empty. With a Count
        // of 0 the path has no elements and drawPath writes nothing.
        path.setFillRule(Qt::WindingFill);
        for (int i = 0; i < Count; ++i)
            path.addRect(Rects[i]);
        drawPath(path);
    }

    void drawRects(const QRect* Rects, int Count) override {
        std::vector<QRectF> rects(Rects, Rects + Count);
        drawRects(rects.data(), Count);
    }

    void drawEllipse(const QRectF& Box) override {
        UseGroup(ShapeStyle());
        // SVG wants centre and radii: a box at (10, 20) of 40 × 30 gives the centre (30, 35) and
        // the radii 20 and 15.
        const QPointF c = Box.center();
        if (Box.width() == Box.height()) {
            FSvg += "<circle cx=\"" + Number(c.x()) + "\" cy=\"" + Number(c.y()) + "\" r=\"" +
                    Number(Box.width() / 2) + "\"/>\n";
        } else {
            FSvg += "<ellipse cx=\"" + Number(c.x()) + "\" cy=\"" + Number(c.y()) + "\" rx=\"" +
                    Number(Box.width() / 2) + "\" ry=\"" + Number(Box.height() / 2) + "\"/>\n";
        }
    }

    void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
        if (Count < 1)
            return;
        QPainterPath path;
        path.setFillRule(Mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QList<QPointF>(Points, Points + Count)));
        if (Mode == PolylineMode) {
            // ShapeStyle reads FBrush, so an open line is kept unfilled by taking the brush out
            // for this one call. It must be put back, since updateState delivers a brush only when
            // it changes.
            const QBrush brush = FBrush;
            FBrush = Qt::NoBrush;
            drawPath(path);
            FBrush = brush;
            return;
        }
        // Adds the line back to the first point where it is missing, which the path writer then
        // turns into z: (0, 0), (10, 0), (10, 5) becomes "M0 0h10v5z".
        path.closeSubpath();
        drawPath(path);
    }

    // At is the start of the baseline, which is also what x and y mean for SVG text, so no ascent
    // is added.
    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        UseGroup(TextStyle());
        FSvg += "<text x=\"" + Number(At.x()) + "\" y=\"" + Number(At.y()) + "\">" +
                Escaped(Item.text()) + "</text>\n";
    }

    void drawPixmap(const QRectF& Target, const QPixmap& Pixmap, const QRectF& Source) override {
        drawImage(Target, Pixmap.toImage(), Source, Qt::AutoColor);
    }

    void drawImage(const QRectF& Target, const QImage& Image, const QRectF& Source,
                   Qt::ImageConversionFlags) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Embeds only the part that is shown, with Source widened to whole pixels.
        Image.copy(Source.toAlignedRect()).save(&buffer, "PNG");
        // An image has neither fill nor stroke, so its group carries at most the transform.
        UseGroup(QByteArray());
        // Without preserveAspectRatio="none" SVG would keep the image's proportions instead of
        // stretching it to Target.
        FSvg += "<image x=\"" + Number(Target.x()) + "\" y=\"" + Number(Target.y()) +
                "\" width=\"" + Number(Target.width()) + "\" height=\"" + Number(Target.height()) +
                "\" preserveAspectRatio=\"none\" " + "xlink:href=\"data:image/png;base64," +
                png.toBase64() + "\"/>\n";
    }

private:
    // The group's attributes for filled and stroked shapes.
    QByteArray ShapeStyle() const {
        // Each attribute begins with a blank, so that UseGroup can append the string directly to
        // "<g".
        QByteArray style = " fill=\"";
        style += FBrush.style() == Qt::NoBrush ? QByteArray("none") : ColorValue(FBrush.color());
        style += "\" stroke=\"";
        if (FPen.style() == Qt::NoPen) {
            style += "none\"";
            return style;
        }
        // A pen of width 0 is Qt's one-pixel hairline, whereas a stroke width of 0 draws nothing
        // in SVG; hence the 1.
        style += ColorValue(FPen.color()) + "\" stroke-width=\"" +
                 Number(FPen.widthF() > 0 ? FPen.widthF() : 1) + '"';
        switch (FPen.capStyle()) {
            case Qt::FlatCap:
                style += " stroke-linecap=\"butt\"";
                break;
            case Qt::RoundCap:
                style += " stroke-linecap=\"round\"";
                break;
            default:
                style += " stroke-linecap=\"square\"";
        }
        switch (FPen.joinStyle()) {
            case Qt::RoundJoin:
                style += " stroke-linejoin=\"round\"";
                break;
            case Qt::BevelJoin:
                style += " stroke-linejoin=\"bevel\"";
                break;
            default:
                // Mitred is SVG's default join, so only its limit has to be given.
                style += " stroke-miterlimit=\"" + Number(FPen.miterLimit()) + '"';
        }
        if (FPen.style() != Qt::SolidLine) {
            // Qt's pattern counts in pen widths.
            const double width = FPen.widthF() > 0 ? FPen.widthF() : 1;
            // Dashes of 4 and gaps of 2 under a pen 1.5 wide give "6,3".
            QByteArray dashes;
            for (const double entry : FPen.dashPattern())
                dashes += (dashes.isEmpty() ? "" : ",") + Number(entry * width);
            style += " stroke-dasharray=\"" + dashes + '"';
        }
        return style;
    }

    // The group's attributes for text: the pen's colour and the font.
    QByteArray TextStyle() const {
        // A font sized in points reports a pixel size of −1 and is converted: 12 points at 96 dots
        // per inch are 16 pixels.
        const double pixels =
            FFont.pixelSize() > 0 ? FFont.pixelSize() : FFont.pointSizeF() * FDpi / 72;
        // Qt paints text in the pen's colour, which in SVG is the fill of the glyphs. The family
        // is the first of the font's list, or its single family name if the list is empty.
        QByteArray style = " fill=\"" + ColorValue(FPen.color()) +
                           "\" stroke=\"none\" font-family=\"" +
                           Escaped(FFont.families().value(0, FFont.family())) + "\" font-size=\"" +
                           Number(pixels) + '"';
        // Normal weight and upright style are SVG's defaults and are left out.
        if (FFont.weight() != QFont::Normal)
            style += " font-weight=\"" + QByteArray::number(int(FFont.weight())) + '"';
        if (FFont.style() != QFont::StyleNormal)
            style += " font-style=\"italic\"";
        return style;
    }

    // Starts a group of these attributes and the current transform unless the open one has
    // them already.
    void UseGroup(QByteArray Style) {
        // The transform becomes part of the compared string, so a change of transform alone also
        // starts a new group.
        if (!FTransform.isIdentity()) {
            Style += " transform=\"matrix(" + Number(FTransform.m11()) + ',' +
                     Number(FTransform.m12()) + ',' + Number(FTransform.m21()) + ',' +
                     Number(FTransform.m22()) + ',' + Number(FTransform.dx()) + ',' +
                     Number(FTransform.dy()) + ")\"";
        }
        // The text alone is not enough: an image drawn first without a transform has an empty
        // style, which equals the empty FGroup although no group is open.
        if (FOpen && Style == FGroup)
            return;
        CloseGroup();
        FSvg += "<g" + Style + ">\n";
        FGroup = std::move(Style);
        FOpen = true;
    }

    // Does nothing when no group is open, as in end after a painting that drew nothing.
    void CloseGroup() {
        if (FOpen)
            FSvg += "</g>\n";
        FOpen = false;
    }

    QSize FSize;
    QString FTitle;
    // The resolution the device also reports, so text is laid out and written at the same scale.
    int FDpi;
    QByteArray FSvg;
    // The attributes of the group opened last; they describe the open group only while FOpen is
    // set.
    QByteArray FGroup;
    bool FOpen = false;
    QPen FPen;
    QBrush FBrush;
    QFont FFont;
    QTransform FTransform;
};

// ---------------------------------------------------------------------------------------
// TSvgDevice

TSvgDevice::TSvgDevice(QSize Size, const QString& Title)
    : FSize(Size),
      FDpi(QImage(1, 1, QImage::Format_RGB32).logicalDpiY()),
      FEngine(std::make_unique<TSvgEngine>(Size, Title, FDpi)) {}

TSvgDevice::~TSvgDevice() = default;

// The engine stays owned by the device, so a painter must not outlive it.
QPaintEngine* TSvgDevice::paintEngine() const {
    return FEngine.get();
}

// Refers to the engine's own buffer, which the next begin clears.
const QByteArray& TSvgDevice::Svg() const {
    return FEngine->Svg();
}

int TSvgDevice::metric(PaintDeviceMetric Metric) const {
    switch (Metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmWidthMM:
            // At 96 dots per inch a width of 96 is 25.4 mm, reported as 25.
            return qRound(FSize.width() * 25.4 / FDpi);
        case PdmHeightMM:
            return qRound(FSize.height() * 25.4 / FDpi);
        case PdmNumColors:
            return 0xFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return FDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this scale so that fractions survive as an
            // integer; for a ratio of 1 that is the scale itself.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(Metric);
    }
}
