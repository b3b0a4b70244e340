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
    TBitmapOutput out(200, 150);
    EXPECT_EQ(out.Area().Left, 0);
    EXPECT_EQ(out.Area().Top, 0);
    EXPECT_EQ(out.Area().Right, 200);
    EXPECT_EQ(out.Area().Bottom, 150);
    EXPECT_EQ(out.Bitmap().size(), QSize(200, 150));
    EXPECT_EQ(out.Bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(out.TBaseOutput::GetBrushColor(), 0u);
    EXPECT_EQ(out.TBaseOutput::GetPenColor(), 0u);
    EXPECT_EQ(out.BrushStyle(), BrushSolid);
    EXPECT_EQ(out.LineStyle(), LineSolid);
    EXPECT_EQ(out.FontColor(), Black);
    // The canvas's own colours, which are not the remembered ones.
    EXPECT_EQ(out.GetBrushColor(), White);
    EXPECT_EQ(out.GetPenColor(), Black);
    EXPECT_EQ(PixelsOf(out, White).size(), 200u * 150u);
    ASSERT_NE(out.GetFont(), nullptr);
}

TEST(BitmapOutput, SetSizeResizesAndKeepsAreaPictureAndState) {
    TBitmapOutput out(200, 150);
    out.SetArea({10, 20, 190, 140});
    out.FillRect({0, 0, 5, 5}, Blue);  // canvas (10, 20)–(15, 25)
    out.SetPenColor(Red);
    out.SetBrushColor(Green);
    out.SetLineStyle(LineDash);
    QFont big = *out.GetFont();
    big.setPointSize(30);
    out.SetFont(big);
    const int bigHeight = out.TextHeight("A");

    out.SetSize(300, 100);
    EXPECT_EQ(out.Bitmap().size(), QSize(300, 100));
    EXPECT_EQ(out.Width(), 300);
    EXPECT_EQ(out.Height(), 100);
    EXPECT_EQ(out.Area().Left, 10);
    EXPECT_EQ(out.Area().Bottom, 140);
    EXPECT_EQ(PixelAt(out, 12, 22), Blue);
    EXPECT_EQ(PixelAt(out, 250, 50), White);

    // Pen, brush, line style and font outlive the painter that was made anew.
    EXPECT_EQ(out.GetPenColor(), Red);
    EXPECT_EQ(out.GetBrushColor(), Green);
    EXPECT_EQ(out.TextHeight("A"), bigHeight);
    out.MoveTo(0, 10);
    out.LineTo(40, 10);
    EXPECT_EQ(RowOf(out, 30, 10, 50, Red), "###############.....###############.....");
    out.Clear();
    EXPECT_EQ(PixelAt(out, 10, 20), Green);
    EXPECT_EQ(PixelAt(out, 9, 20), White);
}

TEST(BitmapOutput, SetSizeToTheSameSizeKeepsTheImage) {
    TBitmapOutput out(64, 48);
    const qint64 key = out.Bitmap().cacheKey();
    const uchar* bits = out.Bitmap().constBits();
    out.SetSize(64, 48);
    out.SetSize(65536 + 64, 65536 + 48);  // the same once taken to 16 bits
    EXPECT_EQ(out.Bitmap().cacheKey(), key);
    EXPECT_EQ(out.Bitmap().constBits(), bits);
}

TEST(BitmapOutput, ZeroSizeStillDraws) {
    TBitmapOutput out(0, 0);
    EXPECT_EQ(out.Width(), 0);
    EXPECT_EQ(out.Bitmap().size(), QSize(1, 1));
    out.MoveTo(0, 0);
    out.LineTo(10, 10);
    out.TextOut(0, 0, "A");
    out.Clear();
    out.SetSize(20, 0);
    EXPECT_EQ(out.Width(), 20);
    EXPECT_EQ(out.Height(), 0);
    EXPECT_EQ(out.Bitmap().size(), QSize(20, 1));
    out.SetSize(20, 10);
    out.FillRect({0, 0, 20, 10}, Red);
    EXPECT_EQ(PixelsOf(out, Red).size(), 200u);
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
    TTwoDevices d;
    d.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(White);
        Out.Clear();
    });
    // Every direction and slope, ends on and off every edge, lines that only graze a corner,
    // and coordinates near the int32 limits.
    std::vector<std::pair<QPoint, QPoint>> lines = {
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
    for (int angle = 0; angle < 360; angle += 7) {
        const double radians = angle * 3.14159265358979 / 180;
        lines.push_back({{48, 30},
                         {48 + int(std::lround(70 * std::cos(radians))),
                          30 + int(std::lround(45 * std::sin(radians)))}});
    }
    const TColor colors[] = {Black, Red, Green, Blue, Grey, 0x123456};
    const int32_t styles[] = {LineSolid, LineSolid, LineDash, LineDashDot};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [from, to] = lines[i];
        d.Both([&](TBaseOutput& Out) {
            Out.SetPenColor(colors[i % 6]);
            Out.SetLineStyle(styles[i % 4]);
            Out.MoveTo(from.x(), from.y());
            Out.LineTo(to.x(), to.y());
        });
    }
    EXPECT_EQ(d.Mismatches(), std::vector<TPixel>{});
    EXPECT_GT(PaintedPixels(d.Bitmap).size(), 2000u);
}

// Fills up to 32 pixels wide are written directly, wider ones by the painter; both sides of
// that width, and rectangles cut by the edges, must fill the same pixels.
TEST(CanvasDirectPixels, FillsMatchThePaintersPicture) {
    TTwoDevices d;
    d.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(0xF0F0F0);
        Out.Clear();
    });
    int left = -20;
    for (int width = 0; width < 40; ++width) {
        const TRect r{left, (width * 13) % 70 - 10, left + width, (width * 13) % 70 + 3};
        d.Both([&](TBaseOutput& Out) { Out.FillRect(r, TColor(0x010203 * (width + 1))); });
        left = (left + 17) % 110 - 10;
    }
    d.Both([](TBaseOutput& Out) {
        Out.SetArea({10, 5, 60, 50});
        Out.SetBrushColor(Blue);
        Out.Clear();
        Out.FillRect({-5, -5, 3, 80}, Red);
    });
    EXPECT_EQ(d.Mismatches(), std::vector<TPixel>{});
    EXPECT_EQ(PixelAt(d.Bitmap, 10, 5), Red);
    EXPECT_EQ(PixelAt(d.Bitmap, 13, 5), Blue);
}

// A device resized after drawing writes into its new picture, never the old one.
TEST(CanvasDirectPixels, FollowTheBitmapThroughResizes) {
    TTestCanvas c(40, 30);
    const QImage before = c.Out.Bitmap();
    c.Out.SetSize(300, 200);
    c.Line(250, 190, 299, 190);
    c.Out.FillRect({280, 10, 290, 20}, Red);
    EXPECT_EQ(RowOf(c.Out, 190, 245, 300), std::string(5, '.') + std::string(49, '#') + ".");
    EXPECT_EQ(PixelsOf(c.Out, Red).size(), 100u);
    c.Out.SetSize(20, 20);
    c.Line(0, 5, 30, 5);
    EXPECT_EQ(RowOf(c.Out, 5, 0, 20), std::string(20, '#'));
    EXPECT_EQ(before.pixel(10, 5), qRgb(255, 255, 255));
}

}  // namespace
