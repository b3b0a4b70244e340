// The chart's view in the window on a screen of two device pixels per widget pixel. The
// program runs under QT_SCALE_FACTOR=2 (set by the test's CTest entry): the view must show
// the chart rendered at device pixels, which is the picture at one pixel per widget pixel
// twice as large and sharper, and the mouse must still find the day under it.

#include "app/window/ubmonitor.h"
#include "bio/uchartlook.h"
#include "bio/umainbio.h"
#include "plot/ucolors.h"
#include "plot/uotherpanels.h"
#include "app/window/uiepanel.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

QImage Plain(const QImage& Image) {
    QImage copy = Image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

QRgb Rgb(TColor Color) {
    return ToQColor(Color).rgb();
}

int DifferingPixels(const QImage& A, const QImage& B) {
    int count = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            count += A.pixel(x, y) != B.pixel(x, y);
    return count;
}

// How many pixels of Colour run through (X, Y) along Step, both ways: a line's thickness.
int RunLength(const QImage& Image, QPoint At, QPoint Step, QRgb Color) {
    const auto holds = [&](QPoint P) { return Image.valid(P) && Image.pixel(P) == Color; };
    if (!holds(At))
        return 0;
    int length = 1;
    for (QPoint p = At + Step; holds(p); p += Step)
        ++length;
    for (QPoint p = At - Step; holds(p); p -= Step)
        ++length;
    return length;
}

// Each 2 × 2 block of Image as one pixel of the mean of its channels.
QImage HalvedByMean(const QImage& Image) {
    QImage half(Image.width() / 2, Image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = Image.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    }
    return half;
}

// The largest difference of one channel between two pixels.
int Levels(QRgb A, QRgb B) {
    return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                     std::abs(qBlue(A) - qBlue(B))});
}

// Dark enough to be the black labels' ink, their smoothed edges included; the grey grid
// lines and the chart's colours are not.
bool Ink(QRgb P) {
    return qRed(P) < 100 && qGreen(P) < 100 && qBlue(P) < 100;
}

// The rows from the first to the last that hold ink within Box.
int InkHeight(const QImage& Image, const QRect& Box) {
    int first = -1, last = -1;
    for (int y = Box.top(); y <= Box.bottom(); ++y) {
        for (int x = Box.left(); x <= Box.right(); ++x) {
            if (Ink(Image.pixel(x, y))) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

class ChartRatioTest : public WindowTest {
protected:
    // Shown without the report's browser, at a fixed size that leaves the chart room for its
    // labels.
    void ShowChart() {
        Window->ReportView()->hide();
        ShowActive();
        Window->resize(640, 480);
        QApplication::processEvents();
        View = Control<TStdPanel>("ChartView");
        ASSERT_NE(View, nullptr);
        ASSERT_EQ(View->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
        ASSERT_GT(View->height(), 100);
        // The colours below are the light classic look's, which a first start shows.
        ASSERT_EQ(Window->Chart()->Look(), TChartLook{});
    }

    // What the view shows, in device pixels.
    QImage Grabbed() const {
        const QPixmap shown = View->grab();
        EXPECT_EQ(shown.devicePixelRatio(), 2.0);
        return Plain(shown.toImage());
    }

    // The view's scene rendered at the view's size into a bitmap of Scale device pixels per
    // widget pixel, as a program without a window renders it.
    QImage Rendered(int32_t Scale) const {
        TBitmapOutput device(View->width(), View->height(), Scale);
        EXPECT_TRUE(View->Scene()->RenderPicture(device, View->width(), View->height()));
        return Plain(device.Bitmap());
    }

    // The pixel of the world point (Offset days, Value) in widget pixels, by the mapping of
    // the view's last render, past the border (none on this chart).
    QPoint PixelOf(double Offset, double Value) const {
        const TDrawScale& s = View->Drawers()->Scale;
        return QPoint(View->BorderWidth() + int(std::lround((Offset - s.X0) * s.Kx)),
                      View->BorderWidth() + int(std::lround((s.Y1 - Value) * s.Ky)));
    }

    // The day labels of days 4 to 14, under the base line (−11): no today, and no month
    // name, which runs under the first two days and, on a wider window, into the third.
    QRect DayLabels() const {
        const QPoint topLeft = PixelOf(3, -11.05);
        const QPoint bottomRight = PixelOf(14, -14);
        return QRect(topLeft + QPoint(1, 0), bottomRight - QPoint(1, 2));
    }

    TStdPanel* View = nullptr;
};

TEST_F(ChartRatioTest, TheViewShowsTheChartRenderedAtDevicePixels) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage shown = Grabbed();
    ASSERT_EQ(shown.size(), View->size() * 2);
    EXPECT_EQ(View->Bitmap().PixelScale(), 2);
    // Device pixel for device pixel, not a smaller picture stretched to the screen.
    EXPECT_EQ(DifferingPixels(shown, Rendered(2)), 0);
}

// lines drawn one widget pixel thick are two device pixels thick; today's column's
// two-pixel edges are four. Each is checked wherever it runs alone at ratio 1.
TEST_F(ChartRatioTest, LinesAreTwiceAsThickAsAtRatioOne) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage one = Rendered(1);
    const QImage two = Grabbed();
    const QRgb grid = Rgb(ChartColors({}).Grid);
    const QRgb edge = Rgb(ChartColors({}).TodayEdge);
    const int zeroRow = PixelOf(0, 0).y();
    const int lastRow = one.height() - 1;
    ASSERT_EQ(one.pixel(one.width() / 3, zeroRow), grid);
    struct TCase {
        const char* Name;
        QRgb Color;
        // Along the line: a row (horizontal) or, across a row, the edges' columns.
        bool Horizontal;
        int At;
        int OneThick;
    };
    const std::vector<TCase> cases{
        {"frame's top", grid, true, 0, 1},
        {"zero line", grid, true, zeroRow, 1},
        {"frame's bottom", grid, true, lastRow, 1},
        {"today's edges", edge, false, zeroRow / 2, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint across = c.Horizontal ? QPoint(0, 1) : QPoint(1, 0);
        int checked = 0, doubled = 0;
        for (int x = 0; x < one.width(); ++x) {
            const QPoint p(x, c.Horizontal ? c.At : zeroRow / 2);
            if (RunLength(one, p, across, c.Color) != c.OneThick)
                continue;
            ++checked;
            doubled += RunLength(two, 2 * p, across, c.Color) == 2 * c.OneThick &&
                       RunLength(two, 2 * p + QPoint(1, 1), across, c.Color) == 2 * c.OneThick;
        }
        ASSERT_GT(checked, c.Horizontal ? one.width() / 2 : 1);
        // The smoothed edges of a critical day's diamond on the zero line round differently.
        EXPECT_GE(doubled, checked - checked / 50) << checked;
    }
}

// The labels are twice as tall in device pixels, drawn in a finer font rather than as
// blocks of 2 × 2, and the whole picture scaled down by two is the ratio-one picture but
// for the smoothing of edges.
TEST_F(ChartRatioTest, ThePictureIsTheRatioOnePictureTwiceAsLargeAndSharper) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage one = Rendered(1);
    const QImage two = Grabbed();
    const QRect labels = DayLabels();
    ASSERT_TRUE(one.rect().contains(labels)) << labels.x() << ',' << labels.y();

    const int oneHeight = InkHeight(one, labels);
    ASSERT_GE(oneHeight, 6);
    EXPECT_NEAR(InkHeight(two, QRect(labels.topLeft() * 2, labels.size() * 2)), 2 * oneHeight, 2);

    int inkedBlocks = 0, fineBlocks = 0;
    for (int y = labels.top(); y <= labels.bottom(); ++y) {
        for (int x = labels.left(); x <= labels.right(); ++x) {
            const QRgb p = two.pixel(2 * x, 2 * y);
            bool inked = Ink(p), fine = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb q = two.pixel(2 * x + d.x(), 2 * y + d.y());
                inked = inked || Ink(q);
                fine = fine || q != p;
            }
            inkedBlocks += inked;
            fineBlocks += inked && fine;
        }
    }
    ASSERT_GT(inkedBlocks, 50);
    EXPECT_GT(fineBlocks, inkedBlocks / 5) << inkedBlocks;

    const QImage half = HalvedByMean(two);
    ASSERT_EQ(half.size(), one.size());
    long total = 0;
    int close = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const int d = Levels(half.pixel(x, y), one.pixel(x, y));
            total += d;
            close += d <= 8;
        }
    }
    const double pixels = double(one.width()) * one.height();
    EXPECT_LT(total / pixels, 4.0);
    EXPECT_GT(close / pixels, 0.95);
}

// A mouse move at the widget-pixel position of a day's column shows that day's values.
TEST_F(ChartRatioTest, HoveringFindsTheDayUnderTheMouse) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    struct TCase {
        double Offset;
        QDate Day;
    };
    // Day offsets run from 1 December for a 30-day period around 16 December.
    for (const TCase& c : {TCase{15.3, QDate(2026, 12, 16)}, TCase{0.3, QDate(2026, 12, 1)},
                           TCase{29.7, QDate(2026, 12, 31)}, TCase{8.8, QDate(2026, 12, 10)}}) {
        SCOPED_TRACE(c.Offset);
        QTest::mouseMove(View, PixelOf(c.Offset, 3));
        const QStringList lines = View->toolTip().split(u'\n');
        ASSERT_EQ(lines.size(), 4) << qPrintable(View->toolTip());
        EXPECT_EQ(lines[0], QLocale().toString(c.Day, "M/d/yyyy"));
    }
}

}  // namespace
