#include "app/usvgtidy.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Short(const char* Data) {
    const std::optional<QByteArray> Result = ShortPathData(QByteArrayView(Data));
    return Result ? Result->toStdString() : std::string("(kept)");
}

// An SVG of the shapes as Qt's generator writes it.
QByteArray GeneratedSvg(const std::function<void(QPainter&)>& Draw) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    Generator.setSize(QSize(200, 100));
    Generator.setViewBox(QRect(0, 0, 200, 100));
    QPainter Painter(&Generator);
    Draw(Painter);
    Painter.end();
    return Bytes;
}

QImage Rendered(const QByteArray& Svg) {
    QImage Image(200, 100, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QSvgRenderer Renderer(Svg);
    QPainter Painter(&Image);
    Renderer.render(&Painter);
    return Image;
}

}  // namespace

TEST(SvgTidy, PathDataBecomesRelativeSteps) {
    struct TCase {
        const char* Data;
        const char* Expected;
    };
    const std::vector<TCase> Cases = {
        // Level and upright steps, a repeated letter left out, signs as separators.
        {"M0.5,9.5 L10.5,9.5 L10.5,20.5 L3.5,25.5 L1.5,30.5", "M.5 9.5h10v11l-7 5-2 5"},
        // Back to its start at the end of a subpath: closed; a later subpath moves relatively.
        {"M1,2 L4,2 L4,6 L1,6 L1,2 M10,10 L12,12", "M1 2h3v4h-3zm9 8l2 2"},
        // A line back to the start that does not end the subpath stays a line.
        {"M1,1 L5,5 L1,1 L3,0", "M1 1l4 4-4-4 2-1"},
        // Curves, with every point relative to where the curve starts.
        {"M14.5,12.5 C14.5,13.6046 13.6046,14.5 12.5,14.5", "M14.5 12.5c0 1.105-.895 2-2 2"},
        // Two decimal points in a row need no blank between them.
        {"M0,0 L0.5,0.25", "M0 0l.5.25"},
        // Exponents and negative coordinates as the generator writes them.
        {"M-0.25,1e+06 L-1e-07,999999", "M-.25 1000000l.25-1"},
        // Pairs after a move are lines.
        {"M1,1 2,2 3,3", "M1 1l1 1 1 1"},
        // What the rewriting does not know is left as it is.
        {"M1,1 Q2,2 3,3", "(kept)"},
        {"L1,1", "(kept)"},
        {"M1,1 L2", "(kept)"},
        {"M1,1 Lx,2", "(kept)"},
        {"M1,1 L1e300,2", "(kept)"},
        {"", "(kept)"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Short(C.Data), C.Expected) << C.Data;
}

// A long walk of small steps keeps its end where it was: steps are taken between the rounded
// points, so their rounding never adds up.
TEST(SvgTidy, StepsDoNotDrift) {
    QByteArray Data = "M0.1,0.1";
    for (int I = 1; I <= 3000; ++I)
        Data += " L" + QByteArray::number(I * 0.333, 'g', 6) + ',' + QByteArray::number(I % 7);
    const std::optional<QByteArray> Result = ShortPathData(Data);
    ASSERT_TRUE(Result);
    // Adding the steps up again gives the last point.
    static const QRegularExpression Number(QStringLiteral("-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)"));
    std::vector<double> Values;
    for (const QRegularExpressionMatch& M : Number.globalMatch(QString::fromLatin1(*Result)))
        Values.push_back(M.captured().toDouble());
    ASSERT_EQ(Values.size(), 2u * 3001);
    double X = 0, Y = 0;
    for (size_t I = 0; I < Values.size(); I += 2) {
        X += Values[I];
        Y += Values[I + 1];
    }
    EXPECT_NEAR(X, 999, 1e-6);
    EXPECT_NEAR(Y, 3000 % 7, 1e-6);
    EXPECT_LT(Result->size(), Data.size() * 2 / 3);
}

// A whole generated SVG: its paths shorter, everything else as it was, the picture the same.
TEST(SvgTidy, AGeneratedSvgDrawsTheSameShorter) {
    const QByteArray Svg = GeneratedSvg([](QPainter& Painter) {
        Painter.setPen(QPen(Qt::red, 1));
        QPainterPath Curve;
        Curve.moveTo(0.5, 50.5);
        for (int X = 1; X < 200; ++X)
            Curve.lineTo(X + 0.5, 50.5 + 40 * std::sin(X / 10.0));
        Painter.drawPath(Curve);
        Painter.setBrush(Qt::blue);
        Painter.drawRect(QRectF(10, 10, 20, 5));
        Painter.drawEllipse(QRectF(150.5, 10.5, 8, 8));
        Painter.drawText(QPointF(20, 90), QStringLiteral("d=\"M1,1 L2,2\" <path "));
    });
    const QByteArray Tidy = ShortSvgPaths(Svg);
    EXPECT_LT(Tidy.size(), Svg.size() * 3 / 4);
    EXPECT_TRUE(Tidy.contains("<rect"));
    EXPECT_TRUE(Tidy.contains("<circle"));
    EXPECT_EQ(Tidy.count("<path"), Svg.count("<path"));
    EXPECT_TRUE(Tidy.contains("&quot;M1,1 L2,2&quot; &lt;path "));
    // The same pixels, but for smoothing that a thousandth of a pixel may change.
    const QImage Before = Rendered(Svg);
    const QImage After = Rendered(Tidy);
    int Differing = 0;
    for (int Y = 0; Y < Before.height(); ++Y) {
        for (int X = 0; X < Before.width(); ++X) {
            const QRgb A = Before.pixel(X, Y), B = After.pixel(X, Y);
            Differing += std::abs(qRed(A) - qRed(B)) > 8 || std::abs(qGreen(A) - qGreen(B)) > 8 ||
                         std::abs(qBlue(A) - qBlue(B)) > 8;
        }
    }
    EXPECT_EQ(Differing, 0);
}

TEST(SvgTidy, TheSizeIsGivenInPixels) {
    const QByteArray Svg = GeneratedSvg([](QPainter& Painter) { Painter.drawLine(0, 0, 10, 10); });
    const QByteArray Root = Svg.left(Svg.indexOf('>', Svg.indexOf("<svg ")));
    ASSERT_TRUE(Root.contains("mm\" height=\"")) << Root.constData();
    const QByteArray Sized = PixelSizedSvg(Svg, QSize(200, 100));
    EXPECT_TRUE(Sized.contains("<svg width=\"200\" height=\"100\"")) << Sized.left(200).constData();
    EXPECT_TRUE(Sized.contains("viewBox=\"0 0 200 100\""));
    EXPECT_EQ(Sized.mid(Sized.indexOf("viewBox")), Svg.mid(Svg.indexOf("viewBox")));
    // Without a root element nothing changes.
    EXPECT_EQ(PixelSizedSvg("<g width=\"1mm\"/>", QSize(5, 5)), "<g width=\"1mm\"/>");
}
