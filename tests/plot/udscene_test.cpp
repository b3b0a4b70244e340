#include "plot/udscene.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "plot/udpanel.h"
#include "plot/uotherpanels.h"
#include "plot/usscene.h"

namespace {

// Fills the world strip 0 ≤ x < 0.5 over the whole height in blue, and notes every device it
// painted on with the size of its area and the font the device had when it began.
class TStripDrawer : public TDrawer {
public:
    struct TSeen {
        const TBaseOutput* Device;
        int32_t Width;
        int32_t Height;
        QString Family;
    };

    std::vector<TSeen> Seen;

private:
    void Paint() override {
        Seen.push_back({Output, Scale().Width, Scale().Height,
                        Output->GetFont() ? Output->GetFont()->family() : QString()});
        const QPoint topLeft = WorldToPixel(0, Scale().Y1);
        const QPoint bottomRight = WorldToPixel(0.5, Scale().Y0);
        Output->FillRect({topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()}, Blue);
    }
};

// The last column of the blue strip in row Y, or −1.
int StripEnd(const QImage& Image, int Y) {
    int end = -1;
    for (int x = 0; x < Image.width(); ++x) {
        if (Image.pixel(x, Y) == Rgb(Blue))
            end = x;
    }
    return end;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The scene on its own

TEST(DScene, StartsWithTheUnitWindowOnWhiteAndNoHistory) {
    TDScene scene;
    EXPECT_EQ(scene.X0(), 0);
    EXPECT_EQ(scene.Y0(), 0);
    EXPECT_EQ(scene.X1(), 1);
    EXPECT_EQ(scene.Y1(), 1);
    EXPECT_EQ(scene.Drawers.Scale.Kx, 0);
    EXPECT_EQ(scene.Color, White);
    EXPECT_EQ(scene.History.Count(), 0);
    EXPECT_FALSE(scene.DeviceFont.has_value());
}

// A picture needs no widget: the scene renders into a bitmap of any size by itself.
TEST(DScene, RendersIntoABitmapWithoutAnyWidget) {
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    TDScene scene;
    TStripDrawer drawer;
    scene.Drawers.Add(&drawer);
    scene.Color = Green;
    TBitmapOutput device(300, 60);
    ASSERT_TRUE(scene.RenderPicture(device, 300, 60));
    EXPECT_EQ(StripEnd(device.Bitmap(), 30), 149);
    EXPECT_EQ(PixelAt(device, 299, 59), Green);
    EXPECT_EQ(scene.Drawers.Scale.Kx, 300);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

// The picture covers W × H pixels of the device, whatever Area a former picture left.
TEST(DScene, RenderPictureTakesTheWholeSizeAsItsArea) {
    TDScene scene;
    TStripDrawer drawer;
    scene.Drawers.Add(&drawer);
    TBitmapOutput device(200, 100);
    device.SetArea({50, 20, 80, 40});
    scene.RenderPicture(device, 200, 100);
    EXPECT_EQ(device.Area().Left, 0);
    EXPECT_EQ(device.Area().Bottom, 100);
    EXPECT_EQ(StripEnd(device.Bitmap(), 90), 99);
}

TEST(DScene, SetWorldWindowRecordsTheWindowButRendersNothing) {
    TDScene scene;
    TStripDrawer drawer;
    scene.Drawers.Add(&drawer);
    scene.SetWorldWindow(3, 1, 3, 0);
    EXPECT_DOUBLE_EQ(scene.X0(), 2.95);
    EXPECT_DOUBLE_EQ(scene.X1(), 3.05);
    EXPECT_EQ(scene.Y0(), 0);
    EXPECT_EQ(scene.Y1(), 1);
    ASSERT_EQ(scene.History.Count(), 1);
    EXPECT_EQ(scene.History.Get(0), (TScaleRect{scene.X0(), 0, scene.X1(), 1}));
    EXPECT_TRUE(drawer.Seen.empty());
}

// Every picture starts in the scene's device font, whatever font the device was left in.
TEST(DScene, EveryPictureStartsInTheDeviceFont) {
    TStdScene scene;
    scene.AxisVisible = false;
    TStripDrawer drawer;
    scene.Drawers.Add(&drawer);
    TBitmapOutput device(80, 60);
    QFont other = *device.GetFont();
    other.setFamily(QStringLiteral("Tahoma"));
    device.SetFont(other);

    scene.RenderPicture(device, 80, 60);
    QFont labels = *device.GetFont();
    labels.setFamily(QStringLiteral("Arial"));
    scene.DeviceFont = labels;
    scene.RenderPicture(device, 80, 60);
    ASSERT_EQ(drawer.Seen.size(), 2u);
    EXPECT_EQ(drawer.Seen[0].Family, "Tahoma");
    EXPECT_EQ(drawer.Seen[1].Family, "Arial");
}

// ---------------------------------------------------------------------------------------
// The standard scene and its panel

// A panel shows exactly the picture its scene renders on its own at the panel's size.
TEST(StdScene, APanelShowsThePictureTheSceneRendersAlone) {
    for (const bool axes : {true, false}) {
        SCOPED_TRACE(axes ? "with axes" : "without axes");
        TStdScene scene;
        scene.AxisVisible = axes;
        scene.SetX1(10);
        scene.SetY1(5);
        TStripDrawer drawer;
        scene.Drawers.Add(&drawer);
        TStdPanel panel(scene);
        panel.resize(240, 160);
        panel.Redraw();

        TBitmapOutput alone(240, 160);
        ASSERT_TRUE(scene.RenderPicture(alone, 240, 160));
        EXPECT_EQ(Differences(panel.Bitmap().Bitmap(), alone.Bitmap()), std::vector<TPixel>{});
        EXPECT_NE(PaintedPixels(alone).size(), 0u);
    }
}

TEST(StdScene, APlotAreaTooSmallRendersNothingAndLeavesTheDeviceAlone) {
    TStdScene scene;
    TStripDrawer drawer;
    scene.Drawers.Add(&drawer);
    TBitmapOutput device(100, 100);
    device.SetArea({1, 2, 3, 4});
    EXPECT_FALSE(scene.RenderPicture(device, 110, 110));
    EXPECT_TRUE(drawer.Seen.empty());
    EXPECT_EQ(device.Width(), 100);
    EXPECT_EQ(device.Area().Right, 3);
    EXPECT_EQ(PaintedPixels(device).size(), 0u);
}

// ---------------------------------------------------------------------------------------
// Several views of one scene

// Two panels of different sizes showing one scene, zooming allowed on the first.
class SharedSceneTest : public ::testing::Test {
protected:
    SharedSceneTest() : First(Scene, &Owner), Second(Scene, &Owner) {
        Scene.Drawers.Add(&Drawer);
        First.setGeometry(0, 0, 200, 100);
        Second.setGeometry(0, 100, 100, 50);
        First.Output = &FirstDevice;
        Second.Output = &SecondDevice;
        First.ScaleAllowed = true;
        Owner.resize(200, 150);
        Owner.show();
        Drawer.Seen.clear();
    }

    // The sizes the drawer was painted at on Device, in order.
    std::vector<QSize> PaintsOn(const TBaseOutput& Device) const {
        std::vector<QSize> sizes;
        for (const TStripDrawer::TSeen& seen : Drawer.Seen) {
            if (seen.Device == &Device)
                sizes.emplace_back(seen.Width, seen.Height);
        }
        return sizes;
    }

    TDScene Scene;
    TStripDrawer Drawer;
    TBitmapOutput FirstDevice{1, 1};
    TBitmapOutput SecondDevice{1, 1};
    QWidget Owner;
    TDPanel First;
    TDPanel Second;
};

TEST_F(SharedSceneTest, RedrawRendersEveryViewAtItsOwnSize) {
    Scene.SetX1(2);
    Scene.Redraw();
    EXPECT_EQ(PaintsOn(FirstDevice), std::vector<QSize>{QSize(200, 100)});
    EXPECT_EQ(PaintsOn(SecondDevice), std::vector<QSize>{QSize(100, 50)});
    EXPECT_EQ(StripEnd(FirstDevice.Bitmap(), 50), 49);
    EXPECT_EQ(StripEnd(SecondDevice.Bitmap(), 25), 24);
}

// A zoom through one view changes the scene's window, and every view follows it; a view
// that does not allow zooming still shows the zoomed window.
TEST_F(SharedSceneTest, AZoomInOneViewShowsInEvery) {
    // The second view rendered last, so the collection holds its mapping, not the first's.
    Scene.Redraw();
    QTest::mousePress(&First, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(&First, QPoint(120, 60));
    QTest::mouseRelease(&First, Qt::LeftButton, {}, QPoint(120, 60));
    EXPECT_DOUBLE_EQ(Scene.X0(), 0.1);
    EXPECT_DOUBLE_EQ(Scene.X1(), 0.6);
    EXPECT_DOUBLE_EQ(Scene.Y0(), 0.4);
    EXPECT_DOUBLE_EQ(Scene.Y1(), 0.9);
    ASSERT_EQ(Scene.History.Count(), 1);
    EXPECT_EQ(PaintsOn(SecondDevice).size(), 2u);
    // The strip 0 .. 0.5 now reaches 0.4 of the window's width in both views.
    EXPECT_EQ(StripEnd(FirstDevice.Bitmap(), 50), 159);
    EXPECT_EQ(StripEnd(SecondDevice.Bitmap(), 25), 79);

    // The second view is not allowed to zoom: a right click takes nothing back.
    QTest::mouseClick(&Second, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(Scene.X1(), 0.6);
}

// Views of one scene share its window but not its mapping: each answers the factors and size
// of its own last render, whichever view rendered last.
TEST_F(SharedSceneTest, EachViewMapsTheScenesWindowOntoItsOwnPixels) {
    Scene.SetX1(2);
    Scene.Redraw();
    const TDrawScale first = First.Mapping();
    const TDrawScale second = Second.Mapping();
    EXPECT_EQ(first.Kx, 100);
    EXPECT_EQ(first.Width, 200);
    EXPECT_EQ(second.Kx, 50);
    EXPECT_EQ(second.Width, 100);
    EXPECT_EQ(first.PixelToWorld(100, 50).X, 1);
    EXPECT_EQ(second.PixelToWorld(50, 25).X, 1);

    // A window set since the renders is mapped with each view's factors.
    Scene.SetX0(1);
    EXPECT_EQ(First.Mapping().PixelToWorld(100, 0).X, 2);
    EXPECT_EQ(Second.Mapping().PixelToWorld(100, 0).X, 3);
}

namespace {

QByteArray StoredState(const TDPanel& View) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    View.WriteState(stream);
    return bytes;
}

}  // namespace

// A view may outlive a scene of another owner. Its scene fields then answer as on a fresh
// scene and store nothing, it writes a fresh view's state, and the mouse and Loaded do
// nothing, instead of reaching into the freed scene.
TEST(SceneLifetime, AViewThatOutlivesItsSceneAnswersAsOnAFreshOne) {
    QWidget owner;
    TBitmapOutput device(1, 1);
    auto scene = std::make_unique<TDScene>();
    auto* view = new TDPanel(*scene, &owner);
    view->Output = &device;
    view->ScaleAllowed = true;
    view->setGeometry(0, 0, 100, 50);
    owner.resize(100, 50);
    owner.show();
    scene->SetX1(4);
    scene->Color = Red;
    scene->BWColors = true;
    scene->MaintainAspect = true;
    scene->AxisVisible = true;
    scene->BorderWidth = 7;
    view->Redraw();
    const TDrawScale rendered = view->Mapping();
    ASSERT_EQ(rendered.Kx, 25);

    scene.reset();
    EXPECT_EQ(view->Scene(), nullptr);
    EXPECT_EQ(view->Drawers(), nullptr);
    EXPECT_EQ(view->History(), nullptr);
    view->SetColor(Blue);
    view->SetBWColors(true);
    view->SetMaintainAspect(true);
    view->SetAxisVisible(true);
    view->SetBorderWidth(9);
    view->SetX0(-5);
    view->SetX1(5);
    EXPECT_EQ(view->Color(), White);
    EXPECT_FALSE(view->BWColors());
    EXPECT_FALSE(view->MaintainAspect());
    EXPECT_FALSE(view->AxisVisible());
    EXPECT_EQ(view->BorderWidth(), 0);
    EXPECT_EQ(view->X0(), 0);
    EXPECT_EQ(view->Y0(), 0);
    EXPECT_EQ(view->X1(), 1);
    EXPECT_EQ(view->Y1(), 1);
    // The mapping of the last render stays, window and all.
    EXPECT_EQ(view->Mapping().Kx, rendered.Kx);
    EXPECT_EQ(view->Mapping().X1, 4);

    TDScene fresh;
    TDPanel freshView(fresh);
    freshView.ScaleAllowed = true;
    EXPECT_EQ(StoredState(*view), StoredState(freshView));

    view->Loaded();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(view, Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
    view->ZoomToPixelRect(0, 0, 50, 25);
    EXPECT_EQ(view->X1(), 1);
    EXPECT_EQ(view->Mapping().X1, 4);
}
