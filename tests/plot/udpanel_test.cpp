/*
 * Checks TDPanel, a widget that renders its drawers through a world window into a bitmap and shows
 * that bitmap, along with its window history TLastScales and its stored state. The PanelTest cases
 * tell a new render from a mere copy of the old picture by counting paints in TRecorder and by
 * looking at pixels on screen. The stream cases follow the path WriteState, ReadState, Loaded:
 * reading sets the properties and keeps drawer names pending, and Loaded then looks those names up
 * among the owner's children. Refused streams are tested by storing the panel before and after and
 * comparing the bytes.
 */
#include "plot/udpanel.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPalette>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Paints the world strip 0 ≤ x < 0.5 in blue over the whole height, and counts its renders.
class TRecorder : public TDrawer {
public:
    using TDrawer::TDrawer;

    // Rises with a render and stays put when the panel copies its existing picture; the tests tell
    // Redraw from Repaint by it.
    int Draws = 0;
    // Taken during the paint, so it shows what the panel had handed over by then and not what was
    // set later.
    bool SeenBWColors = false;

private:
    void Paint() override {
        ++Draws;
        SeenBWColors = BWColors;
        // Y1 is the upper edge of the window and maps to the top row, since pixel rows count
        // downwards.
        const QPoint topLeft = WorldToPixel(0, Scale().Y1);
        const QPoint bottomRight = WorldToPixel(0.5, Scale().Y0);
        // The right and bottom edges are not filled: world 0.5 maps to column 100 in a 200-pixel
        // panel, and the last blue column is 99.
        Output->FillRect({topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()}, Blue);
    }
};

// A shown 200 × 100 panel with a white background, a bitmap device and one drawer. The
// window is the initial 0 .. 1 by 0 .. 1, so the drawer's strip is the left 100 pixels.
class PanelTest : public ::testing::Test {
protected:
    // Output and drawer are in place before the window is shown, because showing causes the first
    // render. A test body therefore begins with Draws at 1. Panel and Drawer are children of
    // Owner, which deletes them.
    PanelTest() {
        Owner.resize(200, 100);
        Panel = new TDPanel(&Owner);
        Panel->setGeometry(0, 0, 200, 100);
        Panel->SetColor(White);
        Panel->Output = &Output;
        Drawer = new TRecorder(&Owner);
        Panel->Drawers()->Add(Drawer);
        Owner.show();
    }

    // The last column of the blue strip on screen in row 10, or −1.
    int StripEnd() const {
        // Grabbing makes the widget paint itself, but that paint copies the stored picture, so
        // looking at the strip does not raise Draws. Row 10 lies inside both panel heights that
        // the tests use, 100 and 50.
        const QImage shot = Panel->grab().toImage();
        int end = -1;
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, 10) == Rgb(Blue))
                end = x;
        }
        return end;
    }

    // Declared before Owner and so destroyed after it: the panel, which Owner deletes, holds a
    // pointer to this object for its whole life.
    TBitmapOutput Output{1, 1};
    QWidget Owner;
    TDPanel* Panel = nullptr;
    TRecorder* Drawer = nullptr;
};

// Compares with a tolerance of a few units in the last place, because widened edges such as 3.1 or
// 2.95 come out of floating-point arithmetic.
void ExpectWindow(const TDPanel& Panel, TScaleRect Expected) {
    EXPECT_DOUBLE_EQ(Panel.X0(), Expected.X0);
    EXPECT_DOUBLE_EQ(Panel.Y0(), Expected.Y0);
    EXPECT_DOUBLE_EQ(Panel.X1(), Expected.X1);
    EXPECT_DOUBLE_EQ(Panel.Y1(), Expected.Y1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// History

TEST(LastScalesTest, KeepsAtMost63WindowsDroppingTheOldest) {
    TLastScales history;
    // Window i runs from i to i + 1, so an entry shows its own number. The 64th push drops window
    // 0, and position 0 then holds 1 .. 2.
    for (int i = 0; i < 64; ++i)
        history.Push({double(i), 0, double(i) + 1, 1});
    ASSERT_EQ(history.Count(), 63);
    EXPECT_EQ(history.Get(0), (TScaleRect{1, 0, 2, 1}));
    EXPECT_EQ(history.Get(62), (TScaleRect{63, 0, 64, 1}));
}

TEST(LastScalesTest, RefusesPositionsOutsideTheHistoryAndChangesNothing) {
    TLastScales history;
    history.Push({0, 0, 1, 1});
    history.Push({2, 2, 3, 3});
    // With two windows stored, 2 equals the count and is the first position refused.
    for (int32_t index : {-1, 2, 3, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(index);
        try {
            history.Get(index);
            ADD_FAILURE() << "no exception";
        } catch (const EOutofRange& e) {
            EXPECT_STREQ(e.what(), "Out of range!");
        }
    }
    // Growing would add windows nobody set.
    for (int32_t count : {-1, 3})
        EXPECT_THROW(history.SetCount(count), EOutofRange);
    EXPECT_EQ(history.Count(), 2);
    // Shortening drops windows from the newer end; the oldest one stays at position 0.
    history.SetCount(1);
    ASSERT_EQ(history.Count(), 1);
    EXPECT_EQ(history.Get(0), (TScaleRect{0, 0, 1, 1}));
}

// ---------------------------------------------------------------------------------------
// Construction and the world window

TEST(PanelConstructionTest, StartsWithTheUnitWindowAndNoMapping) {
    TDPanel panel;
    ExpectWindow(panel, {0, 0, 1, 1});
    // The factors are 0 until a render works them out from the window and the widget size, whereas
    // the width is already filled in.
    EXPECT_EQ(panel.Drawers()->Scale.Kx, 0);
    EXPECT_EQ(panel.Drawers()->Scale.Ky, 0);
    EXPECT_EQ(panel.Drawers()->Scale.Width, panel.width());
    EXPECT_EQ(panel.History()->Count(), 0);
    EXPECT_TRUE(panel.OutputAllowed);
    EXPECT_FALSE(panel.ScaleAllowed);
    // With this attribute Qt does not erase the background before a paint event, so the panel has
    // to cover its whole area itself.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    // The default colour follows the palette's button face. Panel colours are ordered 0x00BBGGRR,
    // so they are converted before being compared with a QColor.
    const QColor face = panel.palette().color(QPalette::Button);
    EXPECT_EQ(ToQColor(panel.Color()).rgb(), face.rgb());
}

TEST_F(PanelTest, ShowingRendersAtTheWidgetSize) {
    EXPECT_EQ(Drawer->Draws, 1);
    // The bitmap is one pixel larger than the widget in both directions.
    EXPECT_EQ(Output.Bitmap().size(), QSize(201, 101));
    EXPECT_EQ(StripEnd(), 99);
}

TEST_F(PanelTest, AssigningTheWindowOnlyStoresIt) {
    Panel->SetX0(5);
    Panel->SetX1(2);
    // Stored exactly as assigned, with the left edge greater than the right; sorting waits for the
    // render that Redraw causes below.
    ExpectWindow(*Panel, {5, 0, 2, 1});
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_EQ(Drawer->Draws, 1);
    // The screen still shows the picture of the old window, although the grab has painted the
    // widget since the assignment.
    EXPECT_EQ(StripEnd(), 99);

    Panel->Redraw();
    EXPECT_EQ(Drawer->Draws, 2);
    ExpectWindow(*Panel, {2, 0, 5, 1});
}

TEST_F(PanelTest, RenderSortsAndWidensTheWindowFromItsLowerEdge) {
    struct TCase {
        TScaleRect Set;
        TScaleRect Rendered;
        double Kx, Ky;
    };
    // An empty range is widened to 0.1 with its lower edge held: 3 .. 3 becomes 3 .. 3.1, hence a
    // scale of 200 / 0.1. A reversed range is swapped: 9 .. -1 becomes -1 .. 9, hence 100 / 10 in
    // height.
    const std::vector<TCase> cases = {
        {{5, 0, 2, 1}, {2, 0, 5, 1}, 200 / 3.0, 100},
        {{3, 0, 3, 1}, {3, 0, 3.1, 1}, 200 / 0.1, 100},
        {{0, 4, 1, 4}, {0, 4, 1, 4.1}, 200, 100 / 0.1},
        {{0, 9, 1, -1}, {0, -1, 1, 9}, 200, 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Set.X0 << " " << c.Set.Y0 << " " << c.Set.X1);
        Panel->SetX0(c.Set.X0);
        Panel->SetY0(c.Set.Y0);
        Panel->SetX1(c.Set.X1);
        Panel->SetY1(c.Set.Y1);
        Panel->Redraw();
        ExpectWindow(*Panel, c.Rendered);
        // The tolerance is relative to the expected factor, since 3.1 - 3 is not exactly 0.1 in a
        // double and the error grows with the scale.
        EXPECT_NEAR(Panel->Drawers()->Scale.Kx, c.Kx, 1e-9 * c.Kx);
        EXPECT_NEAR(Panel->Drawers()->Scale.Ky, c.Ky, 1e-9 * c.Ky);
        EXPECT_EQ(Drawer->Scale().Width, 200);
        EXPECT_EQ(Drawer->Scale().Height, 100);
    }
    // Renders caused by Redraw leave no trace in the history, even when they normalise the window.
    EXPECT_EQ(Panel->History()->Count(), 0);
}

TEST_F(PanelTest, MaintainAspectUsesTheSmallerScaleForBoth) {
    // Without this the scales would be 200 / 10 = 20 across and 100 / 10 = 10 down; the smaller
    // one keeps the whole window inside the panel.
    Panel->SetMaintainAspect(true);
    Panel->SetX1(10);
    Panel->SetY1(10);
    Panel->Redraw();
    EXPECT_EQ(Panel->Drawers()->Scale.Kx, 10);
    EXPECT_EQ(Panel->Drawers()->Scale.Ky, 10);
    // The strip 0 .. 0.5 is 5 pixels wide, drawn from the window's left edge.
    const QImage& picture = Output.Bitmap();
    EXPECT_EQ(picture.pixel(4, 50), Rgb(Blue));
    EXPECT_EQ(picture.pixel(5, 50), Rgb(White));
}

TEST_F(PanelTest, SetWorldWindowSortsWidensAboutTheCentreRecordsAndRenders) {
    // Off by default. As long as it is off, SetWorldWindow does nothing.
    Panel->ScaleAllowed = true;
    struct TCase {
        TScaleRect Given;
        TScaleRect Stored;
    };
    // Unlike a render, this call widens to both sides of the centre: 3 .. 3 becomes 2.95 .. 3.05.
    // A height of 0.04 is under the minimum of 0.1 too, so 2 .. 2.04 with its centre at 2.02
    // becomes 1.97 .. 2.07.
    const std::vector<TCase> cases = {
        {{3, 0, 3, 1}, {2.95, 0, 3.05, 1}},
        {{5, 7, 2, 1}, {2, 1, 5, 7}},
        {{0, 2, 1, 2.04}, {0, 1.97, 1, 2.07}},
    };
    int draws = Drawer->Draws;
    for (const TCase& c : cases) {
        Panel->SetWorldWindow(c.Given.X0, c.Given.Y0, c.Given.X1, c.Given.Y1);
        ExpectWindow(*Panel, c.Stored);
        // The newest entry is the sorted and widened window, not the one that was passed in, so
        // going back to it needs no further correction.
        const TScaleRect recorded = Panel->History()->Get(Panel->History()->Count() - 1);
        EXPECT_DOUBLE_EQ(recorded.X0, c.Stored.X0);
        EXPECT_DOUBLE_EQ(recorded.Y1, c.Stored.Y1);
        // Raising the expected count inside the comparison demands exactly one render per call.
        EXPECT_EQ(Drawer->Draws, ++draws);
    }
    EXPECT_EQ(Panel->History()->Count(), 3);
}

// The refusal is silent: no exception, no stored window, no history entry and no render.
TEST_F(PanelTest, SetWorldWindowWithoutScaleAllowedChangesNothing) {
    Panel->SetWorldWindow(0, 0, 2, 2);
    ExpectWindow(*Panel, {0, 0, 1, 1});
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_EQ(Drawer->Draws, 1);
    EXPECT_EQ(StripEnd(), 99);
}

// The limit of the history holds through the panel as well: 64 calls leave 63 entries, and the
// window 0 .. 1 is the one dropped.
TEST_F(PanelTest, HistoryHoldsTheLast63WindowsSet) {
    Panel->ScaleAllowed = true;
    for (int i = 0; i < 64; ++i)
        Panel->SetWorldWindow(i, 0, i + 1, 1);
    ASSERT_EQ(Panel->History()->Count(), 63);
    EXPECT_EQ(Panel->History()->Get(0), (TScaleRect{1, 0, 2, 1}));
}

TEST_F(PanelTest, RepaintShowsTheOldPictureAndRedrawTheNewOne) {
    Panel->SetX1(2);
    Panel->Repaint();
    EXPECT_EQ(Drawer->Draws, 1);
    EXPECT_EQ(StripEnd(), 99);
    Panel->Redraw();
    EXPECT_EQ(Drawer->Draws, 2);
    // The window is now 2 units wide at 100 pixels per unit, so the strip takes 50 columns, 0 to
    // 49.
    EXPECT_EQ(StripEnd(), 49);
}

// Both obstacles are passed over quietly. At zero width the bitmap even keeps the size of the last
// real render.
TEST_F(PanelTest, PaintsNothingWithoutOutputOrAtZeroSize) {
    Panel->Output = nullptr;
    Panel->Redraw();
    Panel->Repaint();
    EXPECT_EQ(Drawer->Draws, 1);

    Panel->Output = &Output;
    Panel->resize(0, 100);
    Panel->Redraw();
    EXPECT_EQ(Drawer->Draws, 1);
    EXPECT_EQ(Output.Bitmap().size(), QSize(201, 101));
}

// A copy-only request that found nothing to copy must not make a later paint skip its render.
TEST_F(PanelTest, RepaintAtZeroSizeDoesNotSaveTheNextRender) {
    Panel->resize(0, 100);
    Panel->Repaint();
    Panel->resize(150, 100);
    // The resize to zero width rendered nothing, so the one to 150 pixels brings the second
    // render. The strip then covers 75 columns, the last one being 74.
    EXPECT_EQ(Drawer->Draws, 2);
    EXPECT_EQ(StripEnd(), 74);
}

TEST_F(PanelTest, ResizeRendersAtTheNewSize) {
    Panel->resize(300, 50);
    EXPECT_EQ(Drawer->Draws, 2);
    EXPECT_EQ(Output.Bitmap().size(), QSize(301, 51));
    // The area is the widget size itself; the extra pixel belongs to the bitmap alone.
    EXPECT_EQ(Output.AreaWidth(), 300);
    EXPECT_EQ(Output.AreaHeight(), 50);
    EXPECT_EQ(Drawer->Scale().Width, 300);
    EXPECT_EQ(Drawer->Scale().Height, 50);
    EXPECT_EQ(Panel->Drawers()->Scale.Kx, 300);
    EXPECT_EQ(StripEnd(), 149);
}

TEST_F(PanelTest, HandsBWColorsToEveryDrawer) {
    Panel->SetBWColors(true);
    Panel->Redraw();
    EXPECT_TRUE(Drawer->SeenBWColors);
}

// The panel has no output and no drawers here, so it has to fill its area by itself; two opposite
// corners stand for the whole.
TEST(PanelPictureTest, ShowsItsBackgroundBeforeThereIsAPicture) {
    TDPanel panel;
    panel.resize(40, 30);
    panel.SetColor(0x00FF00);
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), Rgb(0x00FF00));
    EXPECT_EQ(shot.pixel(39, 29), Rgb(0x00FF00));
}

// Neither object owns the other. A drawer that goes first leaves the panel's list, and a panel
// that goes first clears the drawer's link to it, so no dangling pointer is left on either side.
TEST(PanelLifetimeTest, DrawerAndPanelMayGoInEitherOrder) {
    {
        TDPanel panel;
        auto drawer = std::make_unique<TRecorder>();
        panel.Drawers()->Add(drawer.get());
        drawer.reset();
        EXPECT_EQ(panel.Drawers()->Count(), 0);
    }
    auto drawer = std::make_unique<TRecorder>();
    {
        TDPanel panel;
        panel.Drawers()->Add(drawer.get());
    }
    EXPECT_EQ(drawer->Collection(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Storing and restoring

namespace {

// Serves as a fingerprint as well: two calls that return equal bytes show that the stored
// properties did not change in between.
QByteArray Stored(const TDPanel& Panel) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Panel.WriteState(stream);
    return bytes;
}

void Restore(TDPanel& Panel, const QByteArray& Bytes) {
    QDataStream stream(Bytes);
    Panel.ReadState(stream);
}

// With a null owner nobody deletes the drawer, so the caller has to.
TDrawer* NamedDrawer(QObject* Owner, const QString& Name) {
    auto* drawer = new TRecorder(Owner);
    drawer->setObjectName(Name);
    return drawer;
}

// Builds a panel stream by hand: the header, then whatever the case writes.
class TStreamBuilder {
public:
    // The defaults form a header the reader accepts; a case overrides one of them to have it
    // refused. The parameter types fix the widths, 4 bytes and then 2.
    TStreamBuilder(quint32 Magic = 0x54445031, quint16 Version = 1)
        : FStream(&Bytes, QIODevice::WriteOnly) {
        FStream << Magic << Version;
    }
    // A name is one length byte followed by its characters. writeRawData is needed because
    // streaming a QByteArray with << would put a 32-bit length in front.
    TStreamBuilder& Property(const QByteArray& Name) {
        FStream << static_cast<quint8>(Name.size());
        FStream.writeRawData(Name.constData(), static_cast<int>(Name.size()));
        return *this;
    }
    // The argument's type decides how many bytes are written, which is why the cases spell out
    // quint8(1) or qint32(5).
    template <typename T>
    TStreamBuilder& Value(T V) {
        FStream << V;
        return *this;
    }
    TStreamBuilder& Raw(const QByteArray& Data) {
        FStream.writeRawData(Data.constData(), static_cast<int>(Data.size()));
        return *this;
    }
    // A name length of 0 ends the property list. Cases that want a stream without this mark take
    // Bytes directly.
    QByteArray End() {
        FStream << static_cast<quint8>(0);
        return Bytes;
    }

    // Has to stay above FStream: members are constructed in order of declaration, and FStream is
    // given the address of this one.
    QByteArray Bytes;

private:
    QDataStream FStream;
};

}  // namespace

class PanelStreamTest : public ::testing::Test {
protected:
    PanelStreamTest() {
        Source = new TDPanel(&SourceOwner);
        // An empty name and one that no drawer will carry are included, to see how Loaded deals
        // with them.
        for (const char* name : {"Curve", "axis", "", "Legend", "Gone"}) {
            Source->Drawers()->Add(NamedDrawer(&SourceOwner, name));
        }
        Source->PrintMouseCoords = true;
        Source->SetMaintainAspect(true);
        Source->SetBWColors(true);
        Source->ScaleAllowed = true;
        Source->ImmediateDrag = true;
        Source->OutputAllowed = false;
        Source->SetAxisVisible(true);
        Source->SetBorderWidth(12);
        Source->SetColor(0x123456);
        // The horizontal edges are reversed on purpose, 5 and 1, so the tests can tell a window
        // restored as stored from one that has been normalised.
        Source->SetX0(5);
        Source->SetY0(-2);
        Source->SetX1(1);
        Source->SetY1(8);
        Target = new TDPanel(&TargetOwner);
    }

    QWidget SourceOwner;
    QWidget TargetOwner;
    TDPanel* Source = nullptr;
    TDPanel* Target = nullptr;
};

// Reading alone attaches no drawer. The names wait in PendingNames, in their order and with the
// empty one kept.
TEST_F(PanelStreamTest, RoundTripRestoresThePropertiesAndTheNamesInOrder) {
    Restore(*Target, Stored(*Source));
    EXPECT_EQ(Target->PendingNames(), (QStringList{"Curve", "axis", "", "Legend", "Gone"}));
    EXPECT_EQ(Target->Drawers()->Count(), 0);
    EXPECT_TRUE(Target->PrintMouseCoords);
    EXPECT_TRUE(Target->MaintainAspect());
    EXPECT_TRUE(Target->BWColors());
    EXPECT_TRUE(Target->ScaleAllowed);
    EXPECT_TRUE(Target->ImmediateDrag);
    EXPECT_FALSE(Target->OutputAllowed);
    EXPECT_TRUE(Target->AxisVisible());
    EXPECT_EQ(Target->BorderWidth(), 12);
    EXPECT_EQ(Target->Color(), 0x123456u);
    // Restored as stored; Loaded normalises it.
    ExpectWindow(*Target, {5, -2, 1, 8});
    EXPECT_EQ(Target->History()->Count(), 0);
}

TEST_F(PanelStreamTest, LoadedFindsDrawersAmongTheOwnersChildrenIgnoringCase) {
    TDrawer* legend = NamedDrawer(&TargetOwner, "LEGEND");
    auto* notADrawer = new QObject(&TargetOwner);
    // Matches the stored name "axis" but is not a TDrawer, so the search has to look at the type
    // too.
    notADrawer->setObjectName("Axis");
    TDrawer* curve = NamedDrawer(&TargetOwner, "curve");
    // An empty stored name must not pick up a drawer that simply has no name.
    NamedDrawer(&TargetOwner, "");
    TDrawer* constructed = NamedDrawer(nullptr, "Own");
    Target->Drawers()->Add(constructed);

    Restore(*Target, Stored(*Source));
    Target->Loaded();

    // The drawer added beforehand stays first, and Curve and Legend follow in the order of the
    // stream, not in that of their creation. The other three names find no drawer and are dropped.
    ASSERT_EQ(Target->Drawers()->Count(), 3);
    EXPECT_EQ(Target->Drawers()->Get(0), constructed);
    EXPECT_EQ(Target->Drawers()->Get(1), curve);
    EXPECT_EQ(Target->Drawers()->Get(2), legend);
    ExpectWindow(*Target, {1, -2, 5, 8});
    ASSERT_EQ(Target->History()->Count(), 1);
    EXPECT_EQ(Target->History()->Get(0), (TScaleRect{1, -2, 5, 8}));
    // The names are used up.
    Target->Loaded();
    EXPECT_EQ(Target->Drawers()->Count(), 3);
    // It was created without an owner, so the test deletes it while the panel's list still holds
    // it.
    delete constructed;
}

TEST_F(PanelStreamTest, LoadedWithoutOwnerOrScaleAllowedDoesLess) {
    Source->ScaleAllowed = false;
    NamedDrawer(&TargetOwner, "Curve");
    Restore(*Target, Stored(*Source));
    Target->Loaded();
    EXPECT_EQ(Target->Drawers()->Count(), 1);
    EXPECT_EQ(Target->History()->Count(), 0);
    // Without ScaleAllowed, Loaded neither sorts the window nor records it, though it still
    // attaches the drawer.
    ExpectWindow(*Target, {5, -2, 1, 8});

    TDPanel orphan;
    Restore(orphan, Stored(*Source));
    orphan.Loaded();
    EXPECT_EQ(orphan.Drawers()->Count(), 0);
    // Without an owner there are no children to search, so the five names stay pending instead of
    // being dropped.
    EXPECT_EQ(orphan.PendingNames().size(), 5);
}

// What is written can always be read back: a name the reader would refuse is refused
// before anything is written, and the unused top byte of a colour is not stored.
TEST_F(PanelStreamTest, WritesOnlyWhatCanBeReadBack) {
    // The top byte is cut off when writing. The reader refuses a colour that has it set, so
    // writing it would produce a stream that cannot be loaded.
    Source->SetColor(0xFF123456);
    Restore(*Target, Stored(*Source));
    EXPECT_EQ(Target->Color(), 0x123456u);

    Source->Drawers()->Add(NamedDrawer(&SourceOwner, QString(1025, QChar('n'))));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    EXPECT_THROW(Source->WriteState(stream), EWriteError);
    // Not even the header has been written, so the name check runs ahead of all output.
    EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(PanelStreamTest, AnEmptyDrawerListIsStoredToo) {
    TDPanel empty;
    empty.ScaleAllowed = true;
    Restore(*Target, Stored(*Source));
    // Replaces the five names left from the first read. Properties that a stream does not mention
    // keep their value, so a writer that skipped an empty list would leave the old names standing.
    Restore(*Target, Stored(empty));
    EXPECT_TRUE(Target->PendingNames().isEmpty());
    EXPECT_TRUE(Target->ScaleAllowed);
}

// Whatever part of a good stream is cut off, reading refuses it and leaves the panel as it
// was, the names waiting for Loaded included.
TEST_F(PanelStreamTest, TruncatedStreamsAreRefusedAndChangeNothing) {
    Restore(*Target, Stored(*Source));
    // Differs from the 12 in the good stream, so a read that applied some properties before
    // failing would show.
    Target->SetBorderWidth(7);
    const QByteArray before = Stored(*Target);
    const QStringList pendingBefore = Target->PendingNames();
    const QByteArray good = Stored(*Source);
    // Cuts after every possible byte, from nothing at all to a stream that lacks just its end
    // mark.
    for (qsizetype length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(Restore(*Target, good.left(length)), EReadError);
        ASSERT_EQ(Stored(*Target), before);
        ASSERT_EQ(Target->PendingNames(), pendingBefore);
    }
}

TEST_F(PanelStreamTest, DamagedOrLyingStreamsAreRefusedWithAClearMessage) {
    // Passed as bit patterns, which write the same 8 bytes as the doubles would.
    const auto nan = std::bit_cast<quint64>(std::numeric_limits<double>::quiet_NaN());
    const auto infinity = std::bit_cast<quint64>(std::numeric_limits<double>::infinity());
    struct TCase {
        const char* What;
        QByteArray Bytes;
        const char* Message;
    };
    // A count of 60000 is still allowed, so that case fails later: after the name "A" just the end
    // mark is left, one byte where a name length takes two. In the UTF-8 case 0xC3 calls for a
    // continuation byte, and 0x28 is not one.
    const std::vector<TCase> cases = {
        {"wrong magic", TStreamBuilder(0x12345678).End(), "Not a panel stream"},
        {"later version", TStreamBuilder(0x54445031, 2).End(),
         "Panel stream version 2 is not supported"},
        {"unknown property", TStreamBuilder().Property("Width").Value(qint32(5)).End(),
         "Panel stream: unknown property \"Width\""},
        {"long property name", TStreamBuilder().Value(quint8(200)).Raw(QByteArray(200, 'A')).End(),
         "Panel stream: property name too long"},
        {"Boolean 2", TStreamBuilder().Property("ScaleAllowed").Value(quint8(2)).End(),
         "Panel stream: property ScaleAllowed is not a Boolean"},
        {"NaN", TStreamBuilder().Property("X0").Value(nan).End(),
         "Panel stream: property X0 is not a finite number"},
        {"infinity", TStreamBuilder().Property("Y1").Value(infinity).End(),
         "Panel stream: property Y1 is not a finite number"},
        {"color", TStreamBuilder().Property("Color").Value(quint32(0x01000000)).End(),
         "Panel stream: property Color is not a colour 0x00BBGGRR"},
        {"border", TStreamBuilder().Property("BorderWidth").Value(qint32(-1)).End(),
         "Panel stream: property BorderWidth is out of range"},
        {"huge count", TStreamBuilder().Property("Drawers").Value(quint32(0xFFFFFFFF)).End(),
         "Panel stream: property Drawers holds too many names"},
        {"count beyond the names",
         TStreamBuilder()
             .Property("Drawers")
             .Value(quint32(60000))
             .Value(quint16(1))
             .Raw("A")
             .End(),
         "Panel stream ended early"},
        {"long name",
         TStreamBuilder().Property("Drawers").Value(quint32(1)).Value(quint16(0xFFFF)).End(),
         "Panel stream: property Drawers holds a name that is too long"},
        {"name longer than the stream",
         TStreamBuilder()
             .Property("Drawers")
             .Value(quint32(1))
             .Value(quint16(1000))
             .Raw("Ab")
             .Bytes,
         "Panel stream ended early"},
        {"name not UTF-8",
         TStreamBuilder()
             .Property("Drawers")
             .Value(quint32(1))
             .Value(quint16(2))
             .Raw("\xC3\x28")
             .End(),
         "Panel stream: property Drawers holds a name that is not UTF-8"},
        {"no end", TStreamBuilder().Property("BWColors").Value(quint8(1)).Bytes,
         "Panel stream ended early"},
    };
    // Taken once for the whole loop: the cases share one panel, and a change made by an early case
    // would show up in the later ones too.
    const QByteArray before = Stored(*Target);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            Restore(*Target, c.Bytes);
            ADD_FAILURE() << "no exception";
        } catch (const EReadError& e) {
            // Compares the complete text, so the wording of these messages is part of what the
            // test fixes.
            EXPECT_STREQ(e.what(), c.Message);
        }
        EXPECT_EQ(Stored(*Target), before);
        EXPECT_TRUE(Target->PendingNames().isEmpty());
    }
}

TEST_F(PanelStreamTest, PropertiesMayComeInAnyOrderAndTheLastOneCounts) {
    // BorderWidth comes twice, 3 and then 4, and the later value stands. The drawer list sits
    // between other properties, so its end must follow from its own counts.
    const QByteArray bytes = TStreamBuilder()
                                 .Property("BorderWidth")
                                 .Value(qint32(3))
                                 .Property("BorderWidth")
                                 .Value(qint32(4))
                                 .Property("Drawers")
                                 .Value(quint32(1))
                                 .Value(quint16(1))
                                 .Raw("A")
                                 .Property("ImmediateDrag")
                                 .Value(quint8(1))
                                 .End();
    Restore(*Target, bytes);
    EXPECT_EQ(Target->BorderWidth(), 4);
    EXPECT_TRUE(Target->ImmediateDrag);
    EXPECT_EQ(Target->PendingNames(), QStringList{"A"});
    // What the stream does not mention keeps its value.
    EXPECT_TRUE(Target->OutputAllowed);
    ExpectWindow(*Target, {0, 0, 1, 1});
}

// The end mark, not the end of the data, stops the reader. It must not read ahead, so that a
// caller can keep its own data behind the panel in the same stream.
TEST_F(PanelStreamTest, ReadingStopsAfterThePanelsOwnBytes) {
    QByteArray bytes = Stored(*Source);
    bytes.append("next");
    QDataStream stream(bytes);
    Target->ReadState(stream);
    char rest[4] = {};
    ASSERT_EQ(stream.readRawData(rest, 4), 4);
    EXPECT_EQ(QByteArray(rest, 4), QByteArray("next"));
}
