#include "plot/uspanel.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <memory>
#include <vector>

#include "plot/uline.h"
#include "plot/uotherpanels.h"

namespace {

constexpr TColor Background = 0xE0D0C0;
constexpr TColor Fill = 0x30A050;
constexpr TColor CurveColor = 0xA03090;
constexpr TColor Overlay = 0x10E0F0;

TColor PixelAt(const TStdPanel& Panel, int X, int Y) {
    return PixelAt(Panel.Bitmap(), X, Y);
}

// Fills its whole drawing area and draws a world line across the window and far beyond
// it, which the drawer clips to its area. Remembers what it was given.
class TFillDrawer : public TDrawer {
public:
    explicit TFillDrawer(QObject* Owner = nullptr) : TDrawer(Owner) { Color = Fill; }

    double LineY = 2.2;
    int Paints = 0;
    TDrawScale Seen;
    TRect SeenArea;

private:
    void Paint() override {
        ++Paints;
        Seen = Scale();
        SeenArea = Output->Area();
        Output->FillRect({0, 0, Scale().Width, Scale().Height}, Color);
        Output->SetPenColor(CurveColor);
        WorldLine(Scale().X0 - 100, LineY, Scale().X1 + 100, LineY);
    }
};

// An overlay that marks the 10 × 10 pixels at its area's corner.
class TCornerOverlay : public TDrawer {
public:
    TCornerOverlay() { Layer = 1; }

private:
    void Paint() override { Output->FillRect({0, 0, 10, 10}, Overlay); }
};

// A 200 × 150 standard panel showing X 0 … 10 and Y 0 … 5 on its 100 × 50 plot area: 10
// pixels per unit both ways, ticks every 10 pixels along x and every 5 along y.
struct TPanelScene {
    TPanelScene() {
        Panel.SetColor(Background);
        Panel.SetX0(0);
        Panel.SetY0(0);
        Panel.SetX1(10);
        Panel.SetY1(5);
        Panel.Drawers()->Add(&Drawer);
    }

    TFillDrawer Drawer;
    TStdPanel Panel;
};

TEST(TStandartPanel, StartsWithItsAxesAsTheFirstDrawerAndNoBuffer) {
    TStandartPanel panel;
    EXPECT_EQ(panel.width(), 200);
    EXPECT_EQ(panel.height(), 150);
    EXPECT_EQ(panel.BorderWidth(), 50);
    EXPECT_TRUE(panel.AxisVisible());
    EXPECT_EQ(panel.Buffer, nullptr);
    ASSERT_EQ(panel.Drawers()->Count(), 1);
    EXPECT_EQ(panel.Drawers()->Get(0), panel.Axes());
    EXPECT_EQ(panel.Axes()->Layer, 1);

    TFillDrawer drawer;
    panel.Drawers()->Add(&drawer);
    panel.Redraw();
    EXPECT_EQ(drawer.Paints, 0);
}

TEST(TStdPanel, OwnsABitmapBufferThatTheFirstPaintSizesToThePanel) {
    TPanelScene scene;
    TStdPanel& panel = scene.Panel;
    EXPECT_EQ(panel.Buffer, &panel.Bitmap());
    EXPECT_EQ(panel.Bitmap().Bitmap().size(), QSize(100, 100));
    panel.Redraw();
    EXPECT_EQ(panel.Bitmap().Bitmap().size(), QSize(200, 150));
    EXPECT_EQ(panel.Buffer, &panel.Bitmap());
}

TEST(TStdPanel, LayerZeroDrawsIntoThePlotAreaWithItsMapping) {
    TPanelScene scene;
    scene.Panel.Redraw();
    const TFillDrawer& d = scene.Drawer;
    EXPECT_EQ(d.Paints, 1);
    EXPECT_EQ(d.Seen.Width, 100);
    EXPECT_EQ(d.Seen.Height, 50);
    EXPECT_DOUBLE_EQ(d.Seen.Kx, 10);
    EXPECT_DOUBLE_EQ(d.Seen.Ky, 10);
    EXPECT_EQ(d.SeenArea.Left, 50);
    EXPECT_EQ(d.SeenArea.Top, 50);
    EXPECT_EQ(d.SeenArea.Right, 150);
    EXPECT_EQ(d.SeenArea.Bottom, 100);
    EXPECT_EQ(scene.Panel.Drawers()->Layer, 0);

    const TStdPanel& p = scene.Panel;
    // The fill's corners, between the grid lines.
    EXPECT_EQ(PixelAt(p, 51, 51), Fill);
    EXPECT_EQ(PixelAt(p, 149, 99), Fill);
    EXPECT_EQ(PixelAt(p, 55, 77), Fill);
    // The line at Y 2.2 lies on row 50 + 28; clipped to the plot area, it stops short of the
    // border on both sides (the end pixel of a line is never painted).
    EXPECT_EQ(PixelAt(p, 55, 78), CurveColor);
    EXPECT_EQ(PixelAt(p, 148, 78), CurveColor);
    EXPECT_EQ(PixelAt(p, 149, 78), Fill);
    EXPECT_EQ(PixelAt(p, 150, 78), Background);
    EXPECT_EQ(PixelAt(p, 190, 78), Background);
    EXPECT_EQ(PixelAt(p, 49, 78), Background);
}

TEST(TStdPanel, BorderStripsAreFilledInThePanelColor) {
    TPanelScene scene;
    scene.Panel.Redraw();
    const TStdPanel& p = scene.Panel;
    const std::vector<QPoint> border = {{0, 0},    {199, 0}, {0, 149},  {199, 149}, {100, 10},
                                        {100, 49}, {10, 75}, {160, 75}, {190, 130}, {120, 140}};
    for (const QPoint& at : border) {
        EXPECT_EQ(PixelAt(p, at.x(), at.y()), Background) << at.x() << ", " << at.y();
    }
}

TEST(TStdPanel, OverlaysDrawOverTheWholeBitmapAfterLayerZero) {
    TPanelScene scene;
    TCornerOverlay overlay;
    scene.Panel.Drawers()->Add(&overlay);
    scene.Panel.Redraw();
    const TStdPanel& p = scene.Panel;
    // The axes reach into the border: the x axis to its tip at 200 − 25, the y axis up to 25.
    EXPECT_EQ(PixelAt(p, 120, 100), Red);
    EXPECT_EQ(PixelAt(p, 170, 100), Red);
    EXPECT_EQ(PixelAt(p, 50, 40), Red);
    EXPECT_EQ(PixelAt(p, 50, 26), Red);
    // Their grid lies over the layer-0 fill.
    EXPECT_EQ(PixelAt(p, 60, 60), Grey);
    EXPECT_EQ(PixelAt(p, 120, 95), Grey);
    // Some label text below the first x tick, in the border.
    bool labelled = false;
    for (int y = 104; y < 125; ++y) {
        for (int x = 55; x < 66; ++x)
            labelled |= PixelAt(p, x, y) != Background;
    }
    EXPECT_TRUE(labelled);
    // Another overlay works in whole-bitmap pixels too.
    EXPECT_EQ(PixelAt(p, 5, 5), Overlay);
    EXPECT_EQ(PixelAt(p, 55, 57), Fill);
    EXPECT_EQ(scene.Panel.Drawers()->Layer, 0);
}

TEST(TStdPanel, BlackAndWhiteMakesTheBorderWhiteAndTheAxesBlack) {
    TStdPanel panel;
    panel.SetColor(Background);
    panel.SetX1(10);
    panel.SetY1(5);
    panel.SetBWColors(true);
    panel.Redraw();
    EXPECT_EQ(PixelAt(panel, 10, 10), White);
    EXPECT_EQ(PixelAt(panel, 160, 75), White);
    EXPECT_EQ(PixelAt(panel, 55, 58), Background);
    EXPECT_EQ(PixelAt(panel, 120, 100), Black);
    EXPECT_EQ(PixelAt(panel, 60, 58), Grey);
}

TEST(TStdPanel, WithoutAxesTheDrawersUseTheWholePanel) {
    TPanelScene scene;
    TCornerOverlay overlay;
    scene.Panel.Drawers()->Add(&overlay);
    scene.Panel.SetAxisVisible(false);
    scene.Panel.Redraw();
    const TFillDrawer& d = scene.Drawer;
    EXPECT_EQ(d.Seen.Width, 200);
    EXPECT_EQ(d.Seen.Height, 150);
    EXPECT_EQ(d.SeenArea.Left, 0);
    EXPECT_EQ(d.SeenArea.Top, 0);
    EXPECT_FALSE(scene.Panel.Axes()->Visible);
    const TStdPanel& p = scene.Panel;
    EXPECT_EQ(PixelAt(p, 12, 12), Fill);
    EXPECT_EQ(PixelAt(p, 120, 100), Fill);  // no x axis
    EXPECT_EQ(PixelAt(p, 50, 40), Fill);    // no y axis
    EXPECT_EQ(PixelAt(p, 5, 5), Overlay);
    EXPECT_EQ(scene.Panel.Drawers()->Layer, 0);

    // Setting the axes drawer directly lasts only until the next paint.
    scene.Panel.SetAxisVisible(true);
    scene.Panel.Axes()->Visible = false;
    scene.Panel.Redraw();
    EXPECT_TRUE(scene.Panel.Axes()->Visible);
    EXPECT_EQ(PixelAt(p, 120, 100), Red);
}

TEST(TStdPanel, WithoutAxesEvenAZeroSizeIsRendered) {
    TPanelScene scene;
    scene.Panel.SetAxisVisible(false);
    scene.Panel.resize(0, 0);
    scene.Panel.Redraw();
    EXPECT_EQ(scene.Drawer.Paints, 1);
    EXPECT_EQ(scene.Drawer.Seen.Width, 0);
    EXPECT_EQ(scene.Panel.Bitmap().Width(), 0);
}

TEST(TStdPanel, APlotAreaOfTenPixelsOrLessRendersNothing) {
    struct TCase {
        int W, H, Border;
        bool Renders;
    };
    const std::vector<TCase> cases = {
        {200, 150, 70, false},  // 60 × 10
        {200, 150, 69, true},   // 62 × 12
        {120, 150, 55, false},  // 10 wide
        {121, 150, 55, true},   // 11 wide
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", border " << c.Border);
        TPanelScene scene;
        scene.Panel.resize(c.W, c.H);
        scene.Panel.SetBorderWidth(c.Border);
        scene.Panel.Redraw();
        EXPECT_EQ(scene.Drawer.Paints, c.Renders ? 1 : 0);
        EXPECT_EQ(scene.Panel.Bitmap().Bitmap().size(),
                  c.Renders ? QSize(c.W, c.H) : QSize(100, 100));
    }
}

TEST(TStdPanel, APlotAreaTooSmallKeepsThePreviousPicture) {
    TPanelScene scene;
    scene.Panel.Redraw();
    const QImage before = scene.Panel.Bitmap().Bitmap().copy();
    scene.Panel.SetBorderWidth(70);
    scene.Drawer.Color = Overlay;
    scene.Panel.Redraw();
    EXPECT_EQ(scene.Panel.Bitmap().Bitmap(), before);
    EXPECT_EQ(scene.Panel.grab().toImage().convertToFormat(before.format()), before);
}

TEST(TStdPanel, RepaintRendersAnew) {
    TPanelScene scene;
    scene.Panel.Redraw();
    scene.Drawer.Color = Overlay;
    scene.Panel.Repaint();
    EXPECT_EQ(PixelAt(scene.Panel, 55, 77), Overlay);
}

TEST(TStdPanel, TheScreenShowsTheRenderedBitmap) {
    TPanelScene scene;
    scene.Panel.Redraw();
    const QImage& bitmap = scene.Panel.Bitmap().Bitmap();
    const QImage shown = scene.Panel.grab().toImage().convertToFormat(bitmap.format());
    EXPECT_EQ(shown, bitmap);
}

TEST(TStdPanel, AResizeRendersIntoTheSameBitmapAtTheNewSize) {
    TPanelScene scene;
    scene.Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.Panel));
    const TBitmapOutput* device = &scene.Panel.Bitmap();
    scene.Panel.resize(300, 200);
    EXPECT_EQ(&scene.Panel.Bitmap(), device);
    EXPECT_EQ(scene.Panel.Bitmap().Bitmap().size(), QSize(300, 200));
    EXPECT_EQ(scene.Drawer.Seen.Width, 200);
    EXPECT_EQ(scene.Drawer.Seen.Height, 100);
}

TEST(TStandartPanel, MouseCoordinatesArriveLessTheBorderOnlyWithAxes) {
    struct TCase {
        bool AxisVisible;
        QPoint Expected;
    };
    const std::vector<TCase> cases = {{true, {30, 20}}, {false, {80, 70}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.AxisVisible ? "axes" : "no axes");
        TStdPanel panel;
        panel.SetAxisVisible(c.AxisVisible);
        QPoint pressed{-1, -1}, moved{-1, -1};
        panel.OnMouseDown = [&](TDPanel*, Qt::MouseButton, TShiftState, int32_t X, int32_t Y) {
            pressed = {X, Y};
        };
        panel.OnMouseMove = [&](TDPanel*, TShiftState, int32_t X, int32_t Y) { moved = {X, Y}; };
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // Qt drops a move to where the mouse already is, which the previous case left it.
        QTest::mouseMove(&panel, {5, 5});
        QTest::mouseMove(&panel, {80, 70});
        QTest::mousePress(&panel, Qt::LeftButton, {}, {80, 70});
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, {80, 70});
        EXPECT_EQ(moved, c.Expected);
        EXPECT_EQ(pressed, c.Expected);
    }
}

// The unnamed axes drawer is stored as an empty name, which matches nothing on reading;
// the reading panel has its own axes in front already.
TEST(TStdPanel, StoredDrawerListsKeepTheAxesInFront) {
    QWidget owner;
    auto* curve = new TFillDrawer(&owner);
    curve->setObjectName("Curve");
    auto* written = new TStdPanel(&owner);
    written->Drawers()->Add(curve);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        written->WriteState(out);
    }
    delete written;

    auto* read = new TStdPanel(&owner);
    QDataStream in(bytes);
    read->ReadState(in);
    EXPECT_EQ(read->PendingNames(), QStringList({"", "Curve"}));
    read->Loaded();
    ASSERT_EQ(read->Drawers()->Count(), 2);
    EXPECT_EQ(read->Drawers()->Get(0), read->Axes());
    EXPECT_EQ(read->Drawers()->Get(1), curve);
}

// Both orders of freeing: a drawer that outlives the panel, and one freed while the
// panel still shows it.
// A dashed curve leaves its style behind on the device; the next paint's axes and grid
// must still be solid, so that repaints show the same picture.
TEST(TStdPanel, RepaintsAfterADashedCurveLookTheSame) {
    TStdPanel panel;
    panel.resize(400, 300);
    panel.SetX1(10);
    panel.SetY1(10);
    TLine line;
    line.LineStyle = LineDash;
    line.LineColor = CurveColor;
    line.Points().Add(0, 5, 1);
    line.Points().Add(10, 5, 1);
    panel.Drawers()->Add(&line);

    panel.Redraw();
    const QImage first = panel.Bitmap().Bitmap().copy();
    panel.Redraw();
    EXPECT_EQ(panel.Bitmap().Bitmap(), first);
}

TEST(TStdPanel, FreeingThePanelOrItsDrawersInEitherOrderIsSafe) {
    auto drawer = std::make_unique<TFillDrawer>();
    auto panel = std::make_unique<TStdPanel>();
    panel->Drawers()->Add(drawer.get());
    panel->Redraw();
    panel.reset();
    EXPECT_EQ(drawer->Collection(), nullptr);
    drawer.reset();

    TPanelScene scene;
    auto early = std::make_unique<TFillDrawer>();
    scene.Panel.Drawers()->Add(early.get());
    early.reset();
    scene.Panel.Redraw();
    EXPECT_EQ(scene.Panel.Drawers()->Count(), 2);
    EXPECT_EQ(scene.Drawer.Paints, 1);
}

}  // namespace
