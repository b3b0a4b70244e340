/*
 * Drives a plot panel with synthetic mouse input and checks the visible world window, the zoom
 * history, the rendered picture and the events passed on. The fixture shows a panel with a drawer
 * that counts renders and logs events, then notes the render count once setup is done. A test
 * sends gestures through the small helpers, then compares the window numerically, the counters
 * exactly and single pixels or whole grabs of the widget. Rubber figures and the readout are
 * expected on screen without a new render, so render counts and pixel checks go together. Two
 * tests use a panel that has not rendered yet and so has no pixel-to-world mapping.
 */
#include "plot/udpanel.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <functional>
#include <vector>

namespace {

struct TEventRecord {
    char Kind;  // 'd'own, 'm'ove, 'u'p
    TShiftState Shift;
    int32_t X, Y;
};

// Counts its renders, records the mouse events it is given and paints nothing, so that the
// picture is the plain background and every rubber figure shows in its own colour.
class TRecorder : public TDrawer {
public:
    explicit TRecorder(QObject* Owner) : TDrawer(Owner) { ReceivesEvents = true; }

    void MouseDown(Qt::MouseButton, TShiftState Shift, int32_t X, int32_t Y) override {
        Events.push_back({'d', Shift, X, Y});
    }
    void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override {
        Events.push_back({'m', Shift, X, Y});
    }
    void MouseUp(Qt::MouseButton, TShiftState Shift, int32_t X, int32_t Y) override {
        Events.push_back({'u', Shift, X, Y});
    }

    // Gives the order of events as one string, so a press, a move and a release read "dmu", and a
    // missing or extra event shows at once.
    QString Kinds() const {
        QString kinds;
        for (const TEventRecord& e : Events)
            kinds += QChar(e.Kind);
        return kinds;
    }

    int Draws = 0;
    std::vector<TEventRecord> Events;
    // Runs inside a render, after the count has gone up, so a test can deliver input while the
    // panel is still drawing. Left empty, it is skipped.
    std::function<void()> DuringDraw;

private:
    void Paint() override {
        ++Draws;
        if (DuringDraw)
            DuringDraw();
    }
};

// Mouse input as the window system delivers it. QTest keeps track of the buttons held, so
// a move made with Held carries them, and Alt may be held during it.
void Press(QWidget* W, Qt::MouseButton B, QPoint At, Qt::KeyboardModifiers K = {}) {
    QTest::mousePress(W, B, K, At);
}

void Release(QWidget* W, Qt::MouseButton B, QPoint At, Qt::KeyboardModifiers K = {}) {
    QTest::mouseRelease(W, B, K, At);
}

// Uses mouseEvent because QTest::mouseMove takes no keyboard modifiers. NoButton here only means
// that the move itself changes no button.
void Held(QWidget* W, QPoint At, Qt::KeyboardModifiers K = {}) {
    QTest::mouseEvent(QTest::MouseMove, W, Qt::NoButton, K, At);
}

// Builds the event by hand with no buttons, bypassing the button state QTest keeps. sendEvent
// delivers it before returning, so a call made during a render reaches the panel in the middle of
// that render.
void Hover(QWidget* W, QPoint At, Qt::KeyboardModifiers K = {}) {
    QMouseEvent move(QEvent::MouseMove, At, W->mapToGlobal(At), Qt::NoButton, Qt::NoButton, K);
    QApplication::sendEvent(W, &move);
}

void Click(QWidget* W, Qt::MouseButton B, QPoint At, Qt::KeyboardModifiers K = {}) {
    Press(W, B, At, K);
    Release(W, B, At, K);
}

// Makes a single move, straight to the end point, so a drawer that gets the whole gesture logs one
// 'm'.
void Drag(QWidget* W, QPoint From, QPoint To, Qt::KeyboardModifiers K = {}) {
    Press(W, Qt::LeftButton, From, K);
    Held(W, To, K);
    Release(W, Qt::LeftButton, To, K);
}

// Expected lists X0, Y0, X1, Y1. The tolerance absorbs rounding in the pixel-to-world arithmetic.
// A failure is reported at these lines, not at the caller, so tests that loop over cases need a
// SCOPED_TRACE.
void ExpectWindow(const TDPanel& Panel, TScaleRect Expected) {
    EXPECT_NEAR(Panel.X0(), Expected.X0, 1e-9);
    EXPECT_NEAR(Panel.Y0(), Expected.Y0, 1e-9);
    EXPECT_NEAR(Panel.X1(), Expected.X1, 1e-9);
    EXPECT_NEAR(Panel.Y1(), Expected.Y1, 1e-9);
}

// A panel that hands its mouse handlers coordinates less its border, as the standard
// panels do.
class TInsetPanel : public TDPanel {
public:
    using TDPanel::TDPanel;

protected:
    // With a border of 10, a press at widget pixel (30, 20) reaches the base class as (20, 10).
    void MouseDown(Qt::MouseButton B, TShiftState S, int32_t X, int32_t Y) override {
        TDPanel::MouseDown(B, S, X - BorderWidth(), Y - BorderWidth());
    }
    void MouseMove(TShiftState S, int32_t X, int32_t Y) override {
        TDPanel::MouseMove(S, X - BorderWidth(), Y - BorderWidth());
    }
    void MouseUp(Qt::MouseButton B, TShiftState S, int32_t X, int32_t Y) override {
        TDPanel::MouseUp(B, S, X - BorderWidth(), Y - BorderWidth());
    }
};

}  // namespace

// A shown 200 × 100 panel on white, zooming allowed, showing 0 .. 20 by 0 .. 10 at 10
// pixels per world unit both ways, with one drawer that wants mouse events.
class MouseTest : public ::testing::Test {
protected:
    MouseTest() { Build(new TDPanel(&Owner)); }

    // Takes over P and deletes the panel it replaces; on the first call Panel is null and the
    // delete does nothing. A test may call this again, after which Panel, Drawer and the render
    // baseline belong to the new panel.
    void Build(TDPanel* P) {
        delete Panel;
        Panel = P;
        Panel->setGeometry(0, 0, 200, 100);
        Panel->SetColor(White);
        Panel->Output = &Output;
        Panel->ScaleAllowed = true;
        Drawer = new TRecorder(&Owner);
        Panel->Drawers()->Add(Drawer);
        Owner.resize(200, 100);
        Owner.show();
        // Needed when Build runs a second time: a child added to a parent that is already visible
        // stays hidden until it is shown itself.
        Panel->show();
        // Only the upper limits are set; X0 and Y0 stay at 0. Setting them this way adds nothing
        // to the history, so the first zoom in a test brings its count to 1.
        Panel->SetX1(20);
        Panel->SetY1(10);
        // The first render creates the pixel-to-world mapping the gestures depend on. The baseline
        // is read after it, so that renders made during setup are not counted.
        Panel->Redraw();
        Renders = Drawer->Draws;
    }

    int NewRenders() const { return Drawer->Draws - Renders; }

    // Makes the widget paint itself into an image, rubber figures and readout included. Tests rely
    // on this not running the drawers again: they take shots and still expect no new renders.
    QImage Shot() const { return Panel->grab().toImage(); }

    // History W0, Z1, Z2, Z3 of distinct windows, Z3 showing.
    void ThreeZooms() {
        Panel->SetWorldWindow(0, 0, 20, 10);
        Panel->SetWorldWindow(2, 1, 12, 6);
        Panel->SetWorldWindow(4, 2, 8, 4);
        Panel->SetWorldWindow(5, 2.5, 6, 3);
    }

    // Declared before Owner because members are destroyed in reverse order: Owner deletes its
    // child panel while the output that panel points to still exists.
    TBitmapOutput Output{1, 1};
    QWidget Owner;
    TDPanel* Panel = nullptr;
    TRecorder* Drawer = nullptr;
    int Renders = 0;
};

// ---------------------------------------------------------------------------------------
// Zooming with the rubber frame

TEST_F(MouseTest, LeftDragZoomsToTheDraggedRectangle) {
    // Pixel y grows downwards and world y upwards: x 20 and 60 give 2 and 6, while y 10 and 50
    // give 10 - 1 = 9 and 10 - 5 = 5.
    Drag(Panel, {20, 10}, {60, 50});
    ExpectWindow(*Panel, {2, 5, 6, 9});
    ASSERT_EQ(Panel->History()->Count(), 1);
    // Compared exactly, without the tolerance of ExpectWindow: the history has to hold the very
    // numbers the panel shows.
    EXPECT_EQ(Panel->History()->Get(0),
              (TScaleRect{Panel->X0(), Panel->Y0(), Panel->X1(), Panel->Y1()}));
    EXPECT_EQ(NewRenders(), 1);
    EXPECT_EQ(Drawer->Kinds(), "dmu");
}

TEST_F(MouseTest, DraggingUpAndLeftZoomsTheSameWay) {
    // The same two corners in reverse order, so the zoom has to sort them; otherwise the window
    // would come out with its limits swapped.
    Drag(Panel, {60, 50}, {20, 10});
    ExpectWindow(*Panel, {2, 5, 6, 9});
}

TEST_F(MouseTest, RubberFrameFollowsTheMouseWithoutRendering) {
    Press(Panel, Qt::LeftButton, {20, 10});
    Held(Panel, {60, 50});
    QImage shot = Shot();
    // The frame's right and bottom edges lie just inside the mouse position.
    for (QPoint edge : {QPoint(20, 10), QPoint(59, 10), QPoint(20, 49), QPoint(59, 49),
                        QPoint(40, 10), QPoint(20, 30), QPoint(59, 30), QPoint(40, 49)}) {
        EXPECT_EQ(shot.pixel(edge), Rgb(Red)) << edge.x() << "," << edge.y();
    }
    // In turn the middle, the mouse position itself, one pixel left of the corner and one pixel
    // diagonally inside it. Together they pin the frame to a one-pixel outline.
    for (QPoint off : {QPoint(40, 30), QPoint(60, 50), QPoint(19, 10), QPoint(21, 11)}) {
        EXPECT_EQ(shot.pixel(off), Rgb(White)) << off.x() << "," << off.y();
    }

    // Enlarging the frame has to remove the old one: its right edge at x = 59 turns white again,
    // and the new edges lie at x = 79 and y = 69.
    Held(Panel, {80, 70});
    shot = Shot();
    EXPECT_EQ(shot.pixel(59, 30), Rgb(White));
    EXPECT_EQ(shot.pixel(79, 30), Rgb(Red));
    EXPECT_EQ(shot.pixel(50, 69), Rgb(Red));
    EXPECT_EQ(NewRenders(), 0);
    Release(Panel, Qt::LeftButton, {80, 70});
    EXPECT_EQ(NewRenders(), 1);
    EXPECT_EQ(Shot().pixel(20, 10), Rgb(White));
}

// The frame inverts what lies under it, so it shows on a dark picture too.
TEST_F(MouseTest, RubberFrameShowsOnAnyBackground) {
    Panel->SetColor(0x000000);
    Panel->Redraw();
    Press(Panel, Qt::LeftButton, {20, 10});
    Held(Panel, {60, 50});
    const QImage shot = Shot();
    // Inverting green and blue turns white into red (255, 0, 0) and black into cyan (0, 255, 255),
    // so the same operation gives a different colour here.
    EXPECT_EQ(shot.pixel(20, 10), qRgb(0, 255, 255));
    EXPECT_EQ(shot.pixel(40, 30), qRgb(0, 0, 0));
    Release(Panel, Qt::LeftButton, {60, 50});
}

TEST_F(MouseTest, ClickWithoutMovingZoomsToATenthAroundThePoint) {
    Click(Panel, Qt::LeftButton, {100, 50});
    // Pixel (100, 50) is world (10, 5), and the new window reaches 0.05 to each side of it. Its
    // width of 0.1 equals one pixel at the old scale.
    ExpectWindow(*Panel, {9.95, 4.95, 10.05, 5.05});
    EXPECT_EQ(Panel->History()->Count(), 1);
}

TEST_F(MouseTest, KeysPressedBeforeTheReleaseCancelTheZoomAndLeaveTheFrame) {
    Press(Panel, Qt::LeftButton, {20, 10});
    Held(Panel, {60, 50});
    // The press had no modifier, so the frame was started normally; Shift at the release alone
    // cancels the zoom. As nothing is rendered, the frame stays in the picture until the Redraw
    // below.
    Release(Panel, Qt::LeftButton, {60, 50}, Qt::ShiftModifier);
    ExpectWindow(*Panel, {0, 0, 20, 10});
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_EQ(NewRenders(), 0);
    EXPECT_EQ(Shot().pixel(20, 10), Rgb(Red));
    Panel->Redraw();
    EXPECT_EQ(Shot().pixel(20, 10), Rgb(White));
}

// ---------------------------------------------------------------------------------------
// The history

TEST_F(MouseTest, RightClicksStepBackThroughTheHistory) {
    ThreeZooms();
    // Each click drops the last entry and shows the one before it, so the count goes from 4 to 3
    // to 2 and the second window is showing.
    Click(Panel, Qt::RightButton, {50, 50});
    Click(Panel, Qt::RightButton, {50, 50});
    ExpectWindow(*Panel, {2, 1, 12, 6});
    ASSERT_EQ(Panel->History()->Count(), 2);
    EXPECT_EQ(Panel->History()->Get(0), (TScaleRect{0, 0, 20, 10}));
    EXPECT_EQ(Panel->History()->Get(1), (TScaleRect{2, 1, 12, 6}));
}

TEST_F(MouseTest, RightClickWithOneWindowChangesNothingButReachesTheDrawers) {
    Panel->SetWorldWindow(0, 0, 20, 10);
    // A fresh baseline, so that a render caused by SetWorldWindow is not put down to the click.
    const int renders = Drawer->Draws;
    Click(Panel, Qt::RightButton, {50, 50});
    ExpectWindow(*Panel, {0, 0, 20, 10});
    EXPECT_EQ(Panel->History()->Count(), 1);
    EXPECT_EQ(Drawer->Draws, renders);
    EXPECT_EQ(Drawer->Kinds(), "du");
}

// A step back on a full history must not cost the first window.
TEST_F(MouseTest, RightClickOnAFullHistoryKeepsTheFirstWindow) {
    for (int i = 0; i < 70; ++i)
        Panel->SetWorldWindow(i, 0, i + 1, 1);
    // The history holds at most 63 windows, so the one showing is entry 62 and the step back must
    // land on entry 61. Both neighbours are saved before the click because it changes the list.
    ASSERT_EQ(Panel->History()->Count(), 63);
    const TScaleRect first = Panel->History()->Get(0);
    const TScaleRect previous = Panel->History()->Get(61);
    Click(Panel, Qt::RightButton, {50, 50});
    ASSERT_EQ(Panel->History()->Count(), 62);
    EXPECT_EQ(Panel->History()->Get(0), first);
    EXPECT_EQ(Panel->History()->Get(61), previous);
    ExpectWindow(*Panel, previous);
}

TEST_F(MouseTest, ShiftCtrlLeftClickReturnsToTheFirstWindow) {
    // With an empty history there is no first window to return to, so the click neither changes
    // the window nor renders.
    Click(Panel, Qt::LeftButton, {50, 50}, Qt::ShiftModifier | Qt::ControlModifier);
    ExpectWindow(*Panel, {0, 0, 20, 10});
    EXPECT_EQ(NewRenders(), 0);

    ThreeZooms();
    Click(Panel, Qt::LeftButton, {50, 50}, Qt::ShiftModifier | Qt::ControlModifier);
    ExpectWindow(*Panel, {0, 0, 20, 10});
    // Returning does not cut the history back: the first window is appended as a fifth entry after
    // the four from ThreeZooms.
    ASSERT_EQ(Panel->History()->Count(), 5);
    EXPECT_EQ(Panel->History()->Get(4), (TScaleRect{0, 0, 20, 10}));
}

TEST_F(MouseTest, CtrlRightClickZoomsOutByAQuarterOnEverySide) {
    Panel->resize(400, 300);
    // Keeps the scale at 10 pixels per unit after the resize. A quarter of 400 × 300 is 100 and 75
    // pixels, or 10 and 7.5 units, added on each side; the click position near the corner plays no
    // part.
    Panel->SetX1(40);
    Panel->SetY1(30);
    Panel->Redraw();
    Click(Panel, Qt::RightButton, {5, 5}, Qt::ControlModifier);
    // The world rectangle under the pixels (−100, −75) and (500, 375).
    ExpectWindow(*Panel, {-10, -7.5, 50, 37.5});
    EXPECT_EQ(Panel->History()->Count(), 1);
}

// ---------------------------------------------------------------------------------------
// Panning

TEST_F(MouseTest, AltDragPansOnReleaseWithALineMeanwhile) {
    Press(Panel, Qt::LeftButton, {100, 50}, Qt::AltModifier);
    Held(Panel, {120, 30}, Qt::AltModifier);
    Held(Panel, {140, 50}, Qt::AltModifier);
    const QImage shot = Shot();
    // The dash-dot line starts with a dash; the earlier line is gone.
    EXPECT_EQ(shot.pixel(101, 50), Rgb(Blue));
    // (110, 40) is the midpoint of the earlier line, from (100, 50) to (120, 30).
    EXPECT_EQ(shot.pixel(110, 40), Rgb(White));
    EXPECT_EQ(NewRenders(), 0);
    ExpectWindow(*Panel, {0, 0, 20, 10});

    // Released away from the last move at (140, 50) on purpose: the pan is measured from the press
    // to the release point, not to the last move.
    Release(Panel, Qt::LeftButton, {120, 30}, Qt::AltModifier);
    // The picture follows the mouse 20 pixels right and 20 up.
    ExpectWindow(*Panel, {-2, -2, 18, 8});
    EXPECT_EQ(NewRenders(), 1);
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_EQ(Shot().pixel(101, 50), Rgb(White));
    // The press that starts a pan is not the drawers' business.
    EXPECT_EQ(Drawer->Kinds(), "mmu");
}

TEST_F(MouseTest, ImmediateAltDragPansOnEveryMove) {
    Panel->ImmediateDrag = true;
    Press(Panel, Qt::LeftButton, {100, 50}, Qt::AltModifier);
    Held(Panel, {110, 50}, Qt::AltModifier);
    ExpectWindow(*Panel, {-1, 0, 19, 10});
    EXPECT_EQ(NewRenders(), 1);
    // Only the 10 pixels down since the previous move are new. They raise the window by 1 unit,
    // while the shift of -1 in x from the first move stays.
    Held(Panel, {110, 60}, Qt::AltModifier);
    ExpectWindow(*Panel, {-1, 1, 19, 11});
    EXPECT_EQ(NewRenders(), 2);
    Release(Panel, Qt::LeftButton, {110, 60}, Qt::AltModifier);
    // The release is at the point of the last move, so there is nothing left to pan and no third
    // render.
    EXPECT_EQ(NewRenders(), 2);
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_FALSE(Panel->Dragging());
}

TEST_F(MouseTest, MovesArrivingWhileAPanRendersAreDropped) {
    Panel->ImmediateDrag = true;
    int moveEvents = 0;
    Panel->OnMouseMove = [&](TDPanel*, TShiftState, int32_t, int32_t) { ++moveEvents; };
    bool draggingSeen = false;
    Drawer->DuringDraw = [&] {
        draggingSeen = Panel->Dragging();
        // Arrives while the pan's own render is running. If it were not dropped, moveEvents would
        // exceed 1 and the drawer would log a second 'm'.
        Hover(Panel, {30, 30});
    };
    Press(Panel, Qt::LeftButton, {100, 50}, Qt::AltModifier);
    Held(Panel, {110, 50}, Qt::AltModifier);
    EXPECT_TRUE(draggingSeen);
    EXPECT_EQ(moveEvents, 1);
    EXPECT_EQ(Drawer->Kinds(), "m");
    ExpectWindow(*Panel, {-1, 0, 19, 10});
    // The hook refers to a local variable of this test and would send another move on a later
    // render, so it is removed before the gesture ends.
    Drawer->DuringDraw = nullptr;
    Release(Panel, Qt::LeftButton, {110, 50}, Qt::AltModifier);
}

// ---------------------------------------------------------------------------------------
// Switches, events and the drawers

TEST_F(MouseTest, WithoutScaleAllowedNothingZoomsAndPressesReachNoDrawer) {
    Panel->ScaleAllowed = false;
    int presses = 0;
    Panel->OnMouseDown = [&](TDPanel*, Qt::MouseButton, TShiftState, int32_t, int32_t) {
        ++presses;
    };
    Drag(Panel, {20, 10}, {60, 50});
    Click(Panel, Qt::RightButton, {50, 50}, Qt::ControlModifier);
    Drag(Panel, {100, 50}, {120, 30}, Qt::AltModifier);
    ExpectWindow(*Panel, {0, 0, 20, 10});
    EXPECT_EQ(Panel->History()->Count(), 0);
    EXPECT_EQ(NewRenders(), 0);
    EXPECT_EQ(presses, 3);
    // The drag gives "mu", the right click "u" and the Alt drag "mu". The presses still reach
    // OnMouseDown, which is why it counts three.
    EXPECT_EQ(Drawer->Kinds(), "muumu");
    EXPECT_EQ(Shot().pixel(20, 10), Rgb(White));
}

TEST_F(MouseTest, EventsCarryThePanelTheKeysAndThePoint) {
    std::vector<TEventRecord> seen;
    TDPanel* sender = nullptr;
    Panel->OnMouseDown = [&](TDPanel* S, Qt::MouseButton B, TShiftState Shift, int32_t X,
                             int32_t Y) {
        sender = S;
        EXPECT_EQ(B, Qt::MiddleButton);
        seen.push_back({'d', Shift, X, Y});
    };
    Panel->OnMouseMove = [&](TDPanel*, TShiftState Shift, int32_t X, int32_t Y) {
        seen.push_back({'m', Shift, X, Y});
    };
    Press(Panel, Qt::MiddleButton, {7, 8}, Qt::ControlModifier);
    Held(Panel, {9, 10}, Qt::ShiftModifier);
    Release(Panel, Qt::MiddleButton, {9, 10});
    EXPECT_EQ(sender, Panel);
    // Two entries, because only the down and move handlers record here; the drawer logs the
    // release as its third event.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Shift, ShiftStateOf(Qt::ControlModifier, Qt::MiddleButton));
    EXPECT_EQ(seen[0].X, 7);
    EXPECT_EQ(seen[1].Shift, ShiftStateOf(Qt::ShiftModifier, Qt::MiddleButton));
    EXPECT_EQ(seen[1].Y, 10);
    ASSERT_EQ(Drawer->Events.size(), 3u);
    // The state at a release no longer includes the button just let go, and no key is held, so it
    // is empty.
    EXPECT_EQ(Drawer->Events[2].Shift, ShiftStateOf({}, {}));
}

// Before the first render there is no mapping from pixels to the world: every gesture that
// would need one does nothing.
TEST(MouseBeforeRenderTest, GesturesThatNeedAMappingDoNothing) {
    QWidget owner;
    owner.resize(200, 100);
    auto* panel = new TDPanel(&owner);
    panel->setGeometry(0, 0, 200, 100);
    panel->ScaleAllowed = true;
    owner.show();
    // Guards the premise of the test: a zero scale factor means no render has happened, even
    // though the owner has been shown.
    ASSERT_EQ(panel->Drawers()->Scale.Kx, 0);

    Drag(panel, {20, 10}, {60, 50});
    Click(panel, Qt::LeftButton, {30, 30});
    Click(panel, Qt::RightButton, {30, 30}, Qt::ControlModifier);
    Drag(panel, {100, 50}, {120, 30}, Qt::AltModifier);
    panel->ImmediateDrag = true;
    Drag(panel, {100, 50}, {120, 30}, Qt::AltModifier);
    panel->ZoomToPixelRect(0, 0, 10, 10);

    // The window the panel starts with, untouched by any of the gestures above.
    ExpectWindow(*panel, {0, 0, 1, 1});
    EXPECT_EQ(panel->History()->Count(), 0);
    EXPECT_FALSE(panel->Dragging());
}

// ---------------------------------------------------------------------------------------
// The coordinate readout

namespace {

// The readout as it should look: each line on a box of the background at a fixed corner.
QImage WithReadout(QImage Picture, const QFont& Font, TColor Background, const QStringList& Lines) {
    QPainter painter(&Picture);
    const QFontMetrics metrics(Font);
    painter.setFont(Font);
    painter.setPen(Qt::black);
    // The first line starts at y = 5 and the second at y = 20, whatever the font height. This fits
    // the one or two lines the tests pass.
    int top = 5;
    for (const QString& line : Lines) {
        const QRect box(5, top, metrics.horizontalAdvance(line), metrics.height());
        painter.fillRect(box, ToQColor(Background));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
        top = 20;
    }
    return Picture;
}

}  // namespace

TEST_F(MouseTest, ReadoutShowsPixelsAlignedAndTheWorldPointOverThePicture) {
    Panel->PrintMouseCoords = true;
    const QImage picture = Shot();
    Hover(Panel, {7, 12});
    EXPECT_EQ(NewRenders(), 0);
    // Pixel numbers are right-aligned to five characters each, the world point is not padded.
    // Pixel (7, 12) is world x 0.7 and y 10 - 1.2 = 8.8.
    const QImage expected =
        WithReadout(picture.copy(), Panel->font(), White, {"    7,   12", "0.7,8.8"});
    EXPECT_EQ(Shot(), expected);
    // Without these two checks the match above could be empty: the readout must change the
    // picture, and the padding must make a visible difference.
    EXPECT_NE(Shot(), picture);
    EXPECT_NE(Shot(), WithReadout(picture.copy(), Panel->font(), White, {"7,12", "0.7,8.8"}));

    Panel->Redraw();
    EXPECT_EQ(Shot(), picture);
}

TEST(MouseBeforeRenderTest, ReadoutShowsOnlyPixelsWithoutAMapping) {
    TDPanel panel;
    panel.resize(200, 100);
    panel.SetColor(White);
    panel.PrintMouseCoords = true;
    const QImage picture = panel.grab().toImage();
    Hover(&panel, {123, 45});
    EXPECT_EQ(panel.grab().toImage(),
              WithReadout(picture.copy(), panel.font(), White, {"  123,   45"}));
}

// ---------------------------------------------------------------------------------------
// Panels that subtract a border from the mouse position

// With axes the handlers see plot-area pixels; without, the border is added back and they see
// widget pixels. Either way the frame is drawn where the mouse is.
TEST_F(MouseTest, APanelWithABorderGesturesInPlotAreaPixelsOnlyWithAxes) {
    const struct {
        const char* Name;
        bool Axes;
        QPoint Pressed;
        TScaleRect Window;
    } cases[] = {
        {"with axes", true, {20, 10}, {2, 5, 6, 9}},
        {"without axes", false, {30, 20}, {3, 4, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Build(new TInsetPanel(&Owner));
        Panel->SetBorderWidth(10);
        Panel->SetAxisVisible(c.Axes);
        QPoint pressed;
        Panel->OnMouseDown = [&](TDPanel*, Qt::MouseButton, TShiftState, int32_t X, int32_t Y) {
            pressed = {X, Y};
        };
        Press(Panel, Qt::LeftButton, {30, 20});
        Held(Panel, {70, 60});
        EXPECT_EQ(pressed, c.Pressed);
        const QImage shot = Shot();
        // The frame is expected at the same widget pixels in both cases, from the press at (30,
        // 20) to just inside (70, 60). Adding the border once too often would put its corner at
        // (40, 30), which is checked to be white.
        EXPECT_EQ(shot.pixel(30, 20), Rgb(Red));
        EXPECT_EQ(shot.pixel(69, 59), Rgb(Red));
        EXPECT_EQ(shot.pixel(40, 30), Rgb(White));
        Release(Panel, Qt::LeftButton, {70, 60});
        // Without axes, x 30 to 70 gives 3 to 7 and y 20 to 60 gives 8 down to 4. With axes, each
        // coordinate is 10 pixels, or one unit, less before it is converted.
        ExpectWindow(*Panel, c.Window);
    }
}
