#include "plot/usvgdevice.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a painter draws on a 200 × 100 drawing, as the document.
QByteArray Drawn(const std::function<void(QPainter&)>& Draw, const QString& Title = {}) {
    TSvgDevice drawing(QSize(200, 100), Title);
    QPainter painter(&drawing);
    Draw(painter);
    painter.end();
    return drawing.Svg();
}

// The data of the document's paths, in order.
QStringList PathData(const QByteArray& Svg) {
    static const QRegularExpression path(QStringLiteral("<path[^>]* d=\"([^\"]*)\""));
    QStringList data;
    for (const QRegularExpressionMatch& m : path.globalMatch(QString::fromUtf8(Svg)))
        data.append(m.captured(1));
    return data;
}

QString DataOf(const QPainterPath& Path) {
    const QStringList data = PathData(Drawn([&Path](QPainter& P) {
        P.setPen(QPen(Qt::black, 1));
        P.drawPath(Path);
    }));
    return data.size() == 1 ? data[0] : QStringLiteral("(%1 paths)").arg(data.size());
}

QPainterPath Polyline(const std::vector<QPointF>& Points) {
    QPainterPath path;
    path.moveTo(Points.front());
    for (size_t i = 1; i < Points.size(); ++i)
        path.lineTo(Points[i]);
    return path;
}

QImage Rendered(const QByteArray& Svg) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(Svg);
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

// Path data in relative steps: level and upright steps, a repeated letter left out, signs and
// second decimal points as separators, z for a line back to the start that ends a subpath.
TEST(SvgDevice, PathDataIsWrittenInRelativeSteps) {
    struct TCase {
        QPainterPath Path;
        const char* Expected;
    };
    QPainterPath closed;
    closed.moveTo(1, 1);
    closed.lineTo(3, 1);
    closed.lineTo(3, 3);
    closed.closeSubpath();
    QPainterPath twoSquares = Polyline({{1, 2}, {4, 2}, {4, 6}, {1, 6}, {1, 2}});
    twoSquares.moveTo(10, 10);
    twoSquares.lineTo(12, 12);
    QPainterPath curve;
    curve.moveTo(14.5, 12.5);
    curve.cubicTo(14.5, 13.6046, 13.6046, 14.5, 12.5, 14.5);
    const std::vector<TCase> cases = {
        {Polyline({{0.5, 9.5}, {10.5, 9.5}, {10.5, 20.5}, {3.5, 25.5}, {1.5, 30.5}}),
         "M.5 9.5h10v11l-7 5-2 5"},
        {twoSquares, "M1 2h3v4h-3zm9 8l2 2"},
        {closed, "M1 1h2v2z"},
        // A line back to the start that does not end the subpath stays a line.
        {Polyline({{1, 1}, {5, 5}, {1, 1}, {3, 0}}), "M1 1l4 4-4-4 2-1"},
        {curve, "M14.5 12.5c0 1.105-.895 2-2 2"},
        {Polyline({{0, 0}, {0.5, 0.25}}), "M0 0l.5.25"},
        {Polyline({{-0.25, 1e6}, {-1e-7, 999999}}), "M-.25 1000000l.25-1"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DataOf(c.Path).toStdString(), c.Expected);
}

// A long walk of small steps ends where the path ends: the steps are taken between rounded
// points, so their rounding never adds up.
TEST(SvgDevice, StepsDoNotDrift) {
    std::vector<QPointF> points;
    for (int i = 0; i <= 3000; ++i)
        points.push_back({0.1 + i * 0.3331, 50 + 40 * std::sin(i / 7.0)});
    const QString data = DataOf(Polyline(points));
    // Adds the steps up again: M and l take two numbers, h one across, v one down.
    static const QRegularExpression token(
        QStringLiteral("[Mlhv]|-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)"));
    double x = 0, y = 0;
    QChar command;
    std::vector<double> pending;
    for (const QRegularExpressionMatch& m : token.globalMatch(data)) {
        if (m.captured().front().isLetter()) {
            command = m.captured().front();
            continue;
        }
        pending.push_back(m.captured().toDouble());
        if (command == u'h') {
            x += pending[0];
        } else if (command == u'v') {
            y += pending[0];
        } else if (pending.size() == 2) {
            x += pending[0];
            y += pending[1];
        } else {
            continue;
        }
        pending.clear();
    }
    EXPECT_TRUE(pending.empty());
    EXPECT_NEAR(x, points.back().x(), 0.0005);
    EXPECT_NEAR(y, points.back().y(), 0.0005);
}

// One group per change of what the shapes share, with only the attributes they need: a fill,
// a stroke, a font in pixels, a transform; many rectangles of a colour as one path.
TEST(SvgDevice, GroupsOnlyWhereTheStyleChanges) {
    const QByteArray svg = Drawn([](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(255, 0, 0));
        P.drawRect(QRectF(0, 0, 10, 10));
        P.drawRect(QRectF(20, 0, 10, 10));
        const QRectF pair[] = {QRectF(0, 20, 5, 5), QRectF(10, 20, 5, 5)};
        P.drawRects(pair, 2);
        P.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QRectF(50.5, 50.5, 9, 9));
        P.drawEllipse(QRectF(70.5, 50.5, 9, 5));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(11);
        font.setBold(true);
        P.setFont(font);
        P.drawText(QPointF(5, 90), QStringLiteral("a <b> & c"));
        P.translate(100, 0);
        P.setPen(QPen(QColor(0, 0, 255), 2, Qt::DashLine));
        P.drawLine(QPointF(0, 0), QPointF(40, 0));
    });
    const QString text = QString::fromUtf8(svg);
    EXPECT_EQ(svg.count("<g"), 4) << svg.constData();
    EXPECT_TRUE(
        text.contains(QStringLiteral("<g fill=\"#ff0000\" stroke=\"none\">\n"
                                     "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>\n"
                                     "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\"/>\n"
                                     "<path d=\"M0 20h5v5h-5zm10 0h5v5h-5z\"/>\n</g>")))
        << svg.constData();
    EXPECT_TRUE(text.contains(QStringLiteral("<circle cx=\"55\" cy=\"55\" r=\"4.5\"/>")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("<ellipse cx=\"75\" cy=\"53\" rx=\"4.5\" ry=\"2.5\"/>")));
    // 11 points at 96 dots per inch, the resolution of the chart's bitmap.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<g fill=\"#0000ff\" stroke=\"none\" font-family=\"DejaVu Sans\" font-size=\"14.667\" "
        "font-weight=\"700\">\n<text x=\"5\" y=\"90\">a &lt;b&gt; &amp; c</text>")))
        << svg.constData();
    EXPECT_TRUE(
        text.contains(QStringLiteral("stroke-width=\"2\" stroke-linecap=\"square\" "
                                     "stroke-linejoin=\"bevel\" stroke-dasharray=\"8,4\" "
                                     "transform=\"matrix(1,0,0,1,100,0)\"")))
        << svg.constData();
}

// The document is XML of the drawing's size with its title, and a renderer draws from it what
// the painter draws on an image.
TEST(SvgDevice, DrawsWhatThePainterDraws) {
    const auto draw = [](QPainter& P) {
        P.setRenderHint(QPainter::Antialiasing);
        P.fillRect(QRectF(0, 0, 200, 100), Qt::white);
        P.setPen(QPen(QColor(200, 0, 0), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        QPainterPath wave;
        wave.moveTo(0, 50.5);
        for (int x = 1; x <= 200; ++x)
            wave.lineTo(x, 50.5 + 30 * std::sin(x / 15.0));
        P.drawPath(wave);
        P.setPen(QPen(QColor(0, 0, 160), 1));
        P.setBrush(QColor(0, 160, 0));
        P.drawEllipse(QRectF(20.5, 10.5, 20, 14));
        const QPointF triangle[] = {{150, 10}, {180, 40}, {120, 40}};
        P.drawPolygon(triangle, 3);
        P.setPen(Qt::NoPen);
        const QRectF bars[] = {QRectF(60, 80, 10, 15), QRectF(75, 85, 10, 10)};
        P.drawRects(bars, 2);
    };
    const QByteArray svg = Drawn(draw, QStringLiteral("Ann \"<&>\" Zoë"));

    QXmlStreamReader xml(svg);
    QString title;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("svg")) {
            EXPECT_EQ(xml.attributes().value("width"), QLatin1String("200"));
            EXPECT_EQ(xml.attributes().value("height"), QLatin1String("100"));
            EXPECT_EQ(xml.attributes().value("viewBox"), QLatin1String("0 0 200 100"));
            continue;
        }
        if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, QStringLiteral("Ann \"<&>\" Zoë"));

    QImage painted(200, 100, QImage::Format_RGB32);
    {
        QPainter painter(&painted);
        draw(painter);
    }
    const QImage rendered = Rendered(svg);
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb a = painted.pixel(x, y), b = rendered.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                         std::abs(qBlue(a) - qBlue(b)) > 40;
        }
    }
    EXPECT_LT(differing, 40);
}
