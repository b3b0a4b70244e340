// The bitmap device: its own image, resizing it, and the pixels it writes itself.

#include "plot/ubitmapoutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "outputtesting.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------

TEST(BitmapOutput, StartsLikeAFreshCanvas) {
    TBitmapOutput Out(200, 150);
    EXPECT_EQ(Out.Area().Left, 0);
    EXPECT_EQ(Out.Area().Top, 0);
    EXPECT_EQ(Out.Area().Right, 200);
    EXPECT_EQ(Out.Area().Bottom, 150);
    EXPECT_EQ(Out.Bitmap().size(), QSize(200, 150));
    EXPECT_EQ(Out.Bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(Out.TBaseOutput::GetBrushColor(), 0u);
    EXPECT_EQ(Out.TBaseOutput::GetPenColor(), 0u);
    EXPECT_EQ(Out.BrushStyle(), BrushSolid);
    EXPECT_EQ(Out.LineStyle(), LineSolid);
    EXPECT_EQ(Out.FontColor(), Black);
    // The canvas's own colours, which are not the remembered ones.
    EXPECT_EQ(Out.GetBrushColor(), White);
    EXPECT_EQ(Out.GetPenColor(), Black);
    EXPECT_EQ(PixelsOf(Out, White).size(), 200u * 150u);
    ASSERT_NE(Out.GetFont(), nullptr);
}

TEST(BitmapOutput, SetSizeResizesAndKeepsAreaPictureAndState) {
    TBitmapOutput Out(200, 150);
    Out.SetArea({10, 20, 190, 140});
    Out.FillRect({0, 0, 5, 5}, Blue);  // canvas (10, 20)–(15, 25)
    Out.SetPenColor(Red);
    Out.SetBrushColor(Green);
    Out.SetLineStyle(LineDash);
    QFont Big = *Out.GetFont();
    Big.setPointSize(30);
    Out.SetFont(Big);
    const int BigHeight = Out.TextHeight("A");

    Out.SetSize(300, 100);
    EXPECT_EQ(Out.Bitmap().size(), QSize(300, 100));
    EXPECT_EQ(Out.Width(), 300);
    EXPECT_EQ(Out.Height(), 100);
    EXPECT_EQ(Out.Area().Left, 10);
    EXPECT_EQ(Out.Area().Bottom, 140);
    EXPECT_EQ(PixelAt(Out, 12, 22), Blue);
    EXPECT_EQ(PixelAt(Out, 250, 50), White);

    // Pen, brush, line style and font outlive the painter that was made anew.
    EXPECT_EQ(Out.GetPenColor(), Red);
    EXPECT_EQ(Out.GetBrushColor(), Green);
    EXPECT_EQ(Out.TextHeight("A"), BigHeight);
    Out.MoveTo(0, 10);
    Out.LineTo(40, 10);
    EXPECT_EQ(RowOf(Out, 30, 10, 50, Red), "###############.....###############.....");
    Out.Clear();
    EXPECT_EQ(PixelAt(Out, 10, 20), Green);
    EXPECT_EQ(PixelAt(Out, 9, 20), White);
}

TEST(BitmapOutput, SetSizeToTheSameSizeKeepsTheImage) {
    TBitmapOutput Out(64, 48);
    const qint64 Key = Out.Bitmap().cacheKey();
    const uchar* Bits = Out.Bitmap().constBits();
    Out.SetSize(64, 48);
    Out.SetSize(65536 + 64, 65536 + 48);  // the same once taken to 16 bits
    EXPECT_EQ(Out.Bitmap().cacheKey(), Key);
    EXPECT_EQ(Out.Bitmap().constBits(), Bits);
}

TEST(BitmapOutput, ZeroSizeStillDraws) {
    TBitmapOutput Out(0, 0);
    EXPECT_EQ(Out.Width(), 0);
    EXPECT_EQ(Out.Bitmap().size(), QSize(1, 1));
    Out.MoveTo(0, 0);
    Out.LineTo(10, 10);
    Out.TextOut(0, 0, "A");
    Out.Clear();
    Out.SetSize(20, 0);
    EXPECT_EQ(Out.Width(), 20);
    EXPECT_EQ(Out.Height(), 0);
    EXPECT_EQ(Out.Bitmap().size(), QSize(20, 1));
    Out.SetSize(20, 10);
    Out.FillRect({0, 0, 20, 10}, Red);
    EXPECT_EQ(PixelsOf(Out, Red).size(), 200u);
}

// ---------------------------------------------------------------------------------------

// A bitmap device writes the pixels of lines and narrow fills itself; a device over somebody
// else's painter leaves all of it to the painter. Both must give the same picture.
struct TTwoDevices {
    static constexpr int W = 97;
    static constexpr int H = 61;

    TTwoDevices() : Bitmap(W, H), Image(W, H, QImage::Format_RGB32), Painter(&Image) {
        Painter.setPen(Qt::black);
        Painter.setBrush(Qt::white);
        OnPainter = std::make_unique<TCanvasOutput>(&Painter, W, H);
    }
    template <typename Draw>
    void Both(Draw&& Action) {
        Action(static_cast<TBaseOutput&>(Bitmap));
        Action(static_cast<TBaseOutput&>(*OnPainter));
    }
    std::vector<TPixel> Mismatches() const { return Differences(Bitmap.Bitmap(), Image); }

    TBitmapOutput Bitmap;
    QImage Image;
    QPainter Painter;
    std::unique_ptr<TCanvasOutput> OnPainter;
};

TEST(CanvasDirectPixels, LinesMatchThePaintersPicture) {
    TTwoDevices D;
    D.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(White);
        Out.Clear();
    });
    // Every direction and slope, ends on and off every edge, lines that only graze a corner,
    // and coordinates near the int32 limits.
    std::vector<std::pair<QPoint, QPoint>> Lines = {
        {{0, 0}, {96, 60}},
        {{96, 0}, {0, 60}},
        {{-30, 5}, {130, 9}},
        {{48, -40}, {52, 100}},
        {{-5, -5}, {5, 5}},
        {{90, 55}, {120, 80}},
        {{-1, 30}, {-1, 40}},
        {{97, 10}, {97, 20}},
        {{10, 61}, {20, 61}},
        {{0, 60}, {96, 60}},
        {{96, 0}, {96, 60}},
        {{-100, 70}, {10, -5}},
        {{-2000000000, 3}, {2000000000, 50}},
        {{3, -2000000000}, {90, 2000000000}},
        {{40, 40}, {40, 40}},
        {{5, 20}, {6, 60}},
        {{60, 2}, {2, 3}},
    };
    // And a fan of lines from one point, crossing each other in many colours.
    for (int Angle = 0; Angle < 360; Angle += 7) {
        const double Radians = Angle * 3.14159265358979 / 180;
        Lines.push_back({{48, 30},
                         {48 + int(std::lround(70 * std::cos(Radians))),
                          30 + int(std::lround(45 * std::sin(Radians)))}});
    }
    const TColor Colours[] = {Black, Red, Green, Blue, Grey, 0x123456};
    const int32_t Styles[] = {LineSolid, LineSolid, LineDash, LineDashDot};
    for (size_t I = 0; I < Lines.size(); ++I) {
        const auto& [From, To] = Lines[I];
        D.Both([&](TBaseOutput& Out) {
            Out.SetPenColor(Colours[I % 6]);
            Out.SetLineStyle(Styles[I % 4]);
            Out.MoveTo(From.x(), From.y());
            Out.LineTo(To.x(), To.y());
        });
    }
    EXPECT_EQ(D.Mismatches(), std::vector<TPixel>{});
    EXPECT_GT(PaintedPixels(D.Bitmap).size(), 2000u);
}

// Fills up to 32 pixels wide are written directly, wider ones by the painter; both sides of
// that width, and rectangles cut by the edges, must fill the same pixels.
TEST(CanvasDirectPixels, FillsMatchThePaintersPicture) {
    TTwoDevices D;
    D.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(0xF0F0F0);
        Out.Clear();
    });
    int Left = -20;
    for (int Width = 0; Width < 40; ++Width) {
        const TRect R{Left, (Width * 13) % 70 - 10, Left + Width, (Width * 13) % 70 + 3};
        D.Both([&](TBaseOutput& Out) { Out.FillRect(R, TColor(0x010203 * (Width + 1))); });
        Left = (Left + 17) % 110 - 10;
    }
    D.Both([](TBaseOutput& Out) {
        Out.SetArea({10, 5, 60, 50});
        Out.SetBrushColor(Blue);
        Out.Clear();
        Out.FillRect({-5, -5, 3, 80}, Red);
    });
    EXPECT_EQ(D.Mismatches(), std::vector<TPixel>{});
    EXPECT_EQ(PixelAt(D.Bitmap, 10, 5), Red);
    EXPECT_EQ(PixelAt(D.Bitmap, 13, 5), Blue);
}

// A device resized after drawing writes into its new picture, never the old one.
TEST(CanvasDirectPixels, FollowTheBitmapThroughResizes) {
    TTestCanvas C(40, 30);
    const QImage Before = C.Out.Bitmap();
    C.Out.SetSize(300, 200);
    C.Line(250, 190, 299, 190);
    C.Out.FillRect({280, 10, 290, 20}, Red);
    EXPECT_EQ(RowOf(C.Out, 190, 245, 300), std::string(5, '.') + std::string(49, '#') + ".");
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 100u);
    C.Out.SetSize(20, 20);
    C.Line(0, 5, 30, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 20), std::string(20, '#'));
    EXPECT_EQ(Before.pixel(10, 5), qRgb(255, 255, 255));
}

}  // namespace
