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
    QImage Copy = Image.convertToFormat(QImage::Format_RGB32);
    Copy.setDevicePixelRatio(1);
    return Copy;
}

QRgb Rgb(TColor Color) {
    return ToQColor(Color).rgb();
}

int DifferingPixels(const QImage& A, const QImage& B) {
    int Count = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            Count += A.pixel(X, Y) != B.pixel(X, Y);
    return Count;
}

// How many pixels of Colour run through (X, Y) along Step, both ways: a line's thickness.
int RunLength(const QImage& Image, QPoint At, QPoint Step, QRgb Colour) {
    const auto Holds = [&](QPoint P) { return Image.valid(P) && Image.pixel(P) == Colour; };
    if (!Holds(At))
        return 0;
    int Length = 1;
    for (QPoint P = At + Step; Holds(P); P += Step)
        ++Length;
    for (QPoint P = At - Step; Holds(P); P -= Step)
        ++Length;
    return Length;
}

// Each 2 × 2 block of Image as one pixel of the mean of its channels.
QImage HalvedByMean(const QImage& Image) {
    QImage Half(Image.width() / 2, Image.height() / 2, QImage::Format_RGB32);
    for (int Y = 0; Y < Half.height(); ++Y) {
        for (int X = 0; X < Half.width(); ++X) {
            int R = 0, G = 0, B = 0;
            for (const QPoint D : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb P = Image.pixel(2 * X + D.x(), 2 * Y + D.y());
                R += qRed(P);
                G += qGreen(P);
                B += qBlue(P);
            }
            Half.setPixel(X, Y, qRgb((R + 2) / 4, (G + 2) / 4, (B + 2) / 4));
        }
    }
    return Half;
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
    int First = -1, Last = -1;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X) {
            if (Ink(Image.pixel(X, Y))) {
                First = First < 0 ? Y : First;
                Last = Y;
                break;
            }
        }
    }
    return First < 0 ? 0 : Last - First + 1;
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
        const QPixmap Shown = View->grab();
        EXPECT_EQ(Shown.devicePixelRatio(), 2.0);
        return Plain(Shown.toImage());
    }

    // The view's scene rendered at the view's size into a bitmap of Scale device pixels per
    // widget pixel, as a program without a window renders it.
    QImage Rendered(int32_t Scale) const {
        TBitmapOutput Device(View->width(), View->height(), Scale);
        EXPECT_TRUE(View->Scene()->RenderPicture(Device, View->width(), View->height()));
        return Plain(Device.Bitmap());
    }

    // The pixel of the world point (Offset days, Value) in widget pixels, by the mapping of
    // the view's last render, past the border (none on this chart).
    QPoint PixelOf(double Offset, double Value) const {
        const TDrawScale& S = View->Drawers()->Scale;
        return QPoint(View->BorderWidth() + int(std::lround((Offset - S.X0) * S.Kx)),
                      View->BorderWidth() + int(std::lround((S.Y1 - Value) * S.Ky)));
    }

    // The day labels of days 4 to 14, under the base line (−11): no today, and no month
    // name, which runs under the first two days and, on a wider window, into the third.
    QRect DayLabels() const {
        const QPoint TopLeft = PixelOf(3, -11.05);
        const QPoint BottomRight = PixelOf(14, -14);
        return QRect(TopLeft + QPoint(1, 0), BottomRight - QPoint(1, 2));
    }

    TStdPanel* View = nullptr;
};

TEST_F(ChartRatioTest, TheViewShowsTheChartRenderedAtDevicePixels) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage Shown = Grabbed();
    ASSERT_EQ(Shown.size(), View->size() * 2);
    EXPECT_EQ(View->Bitmap().PixelScale(), 2);
    // Device pixel for device pixel, not a smaller picture stretched to the screen.
    EXPECT_EQ(DifferingPixels(Shown, Rendered(2)), 0);
}

// Lines drawn one widget pixel thick are two device pixels thick; today's column's
// two-pixel edges are four. Each is checked wherever it runs alone at ratio 1.
TEST_F(ChartRatioTest, LinesAreTwiceAsThickAsAtRatioOne) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage One = Rendered(1);
    const QImage Two = Grabbed();
    const QRgb Grid = Rgb(ChartColours({}).Grid);
    const QRgb Edge = Rgb(ChartColours({}).TodayEdge);
    const int ZeroRow = PixelOf(0, 0).y();
    const int LastRow = One.height() - 1;
    ASSERT_EQ(One.pixel(One.width() / 3, ZeroRow), Grid);
    struct TCase {
        const char* Name;
        QRgb Colour;
        // Along the line: a row (horizontal) or, across a row, the edges' columns.
        bool Horizontal;
        int At;
        int OneThick;
    };
    const std::vector<TCase> Cases{
        {"frame's top", Grid, true, 0, 1},
        {"zero line", Grid, true, ZeroRow, 1},
        {"frame's bottom", Grid, true, LastRow, 1},
        {"today's edges", Edge, false, ZeroRow / 2, 2},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QPoint Across = C.Horizontal ? QPoint(0, 1) : QPoint(1, 0);
        int Checked = 0, Doubled = 0;
        for (int X = 0; X < One.width(); ++X) {
            const QPoint P(X, C.Horizontal ? C.At : ZeroRow / 2);
            if (RunLength(One, P, Across, C.Colour) != C.OneThick)
                continue;
            ++Checked;
            Doubled += RunLength(Two, 2 * P, Across, C.Colour) == 2 * C.OneThick &&
                       RunLength(Two, 2 * P + QPoint(1, 1), Across, C.Colour) == 2 * C.OneThick;
        }
        ASSERT_GT(Checked, C.Horizontal ? One.width() / 2 : 1);
        // The smoothed edges of a critical day's diamond on the zero line round differently.
        EXPECT_GE(Doubled, Checked - Checked / 50) << Checked;
    }
}

// The labels are twice as tall in device pixels, drawn in a finer font rather than as
// blocks of 2 × 2, and the whole picture scaled down by two is the ratio-one picture but
// for the smoothing of edges.
TEST_F(ChartRatioTest, ThePictureIsTheRatioOnePictureTwiceAsLargeAndSharper) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    const QImage One = Rendered(1);
    const QImage Two = Grabbed();
    const QRect Labels = DayLabels();
    ASSERT_TRUE(One.rect().contains(Labels)) << Labels.x() << ',' << Labels.y();

    const int OneHeight = InkHeight(One, Labels);
    ASSERT_GE(OneHeight, 6);
    EXPECT_NEAR(InkHeight(Two, QRect(Labels.topLeft() * 2, Labels.size() * 2)), 2 * OneHeight, 2);

    int InkedBlocks = 0, FineBlocks = 0;
    for (int Y = Labels.top(); Y <= Labels.bottom(); ++Y) {
        for (int X = Labels.left(); X <= Labels.right(); ++X) {
            const QRgb P = Two.pixel(2 * X, 2 * Y);
            bool Inked = Ink(P), Fine = false;
            for (const QPoint D : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb Q = Two.pixel(2 * X + D.x(), 2 * Y + D.y());
                Inked = Inked || Ink(Q);
                Fine = Fine || Q != P;
            }
            InkedBlocks += Inked;
            FineBlocks += Inked && Fine;
        }
    }
    ASSERT_GT(InkedBlocks, 50);
    EXPECT_GT(FineBlocks, InkedBlocks / 5) << InkedBlocks;

    const QImage Half = HalvedByMean(Two);
    ASSERT_EQ(Half.size(), One.size());
    long Total = 0;
    int Close = 0;
    for (int Y = 0; Y < One.height(); ++Y) {
        for (int X = 0; X < One.width(); ++X) {
            const int D = Levels(Half.pixel(X, Y), One.pixel(X, Y));
            Total += D;
            Close += D <= 8;
        }
    }
    const double Pixels = double(One.width()) * One.height();
    EXPECT_LT(Total / Pixels, 4.0);
    EXPECT_GT(Close / Pixels, 0.95);
}

// A mouse move at the widget-pixel position of a day's column shows that day's values.
TEST_F(ChartRatioTest, HoveringFindsTheDayUnderTheMouse) {
    ASSERT_NO_FATAL_FAILURE(ShowChart());
    struct TCase {
        double Offset;
        QDate Day;
    };
    // Day offsets run from 1 December for a 30-day period around 16 December.
    for (const TCase& C : {TCase{15.3, QDate(2026, 12, 16)}, TCase{0.3, QDate(2026, 12, 1)},
                           TCase{29.7, QDate(2026, 12, 31)}, TCase{8.8, QDate(2026, 12, 10)}}) {
        SCOPED_TRACE(C.Offset);
        QTest::mouseMove(View, PixelOf(C.Offset, 3));
        const QStringList Lines = View->toolTip().split(u'\n');
        ASSERT_EQ(Lines.size(), 4) << qPrintable(View->toolTip());
        EXPECT_EQ(Lines[0], QLocale().toString(C.Day, "M/d/yyyy"));
    }
}

}  // namespace
