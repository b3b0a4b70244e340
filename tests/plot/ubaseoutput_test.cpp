// The base device and the saved device state: colours, styles and the scope that puts them
// back, on every kind of device.

#include "plot/ubaseoutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "outputtesting.h"

#include <QFont>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A plain device, which has no canvas: only FillRect must be supplied.
struct TPlainOutput : TBaseOutput {
    using TBaseOutput::TBaseOutput;
    void FillRect(const TRect&, TColor) override {}
};

// ---------------------------------------------------------------------------------------

TEST(OutputColour, LowByteIsRed) {
    struct Case {
        TColor Color;
        QColor Expected;
    };
    const std::vector<Case> Cases = {
        {0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0xFF0000FF, QColor(255, 0, 0)},  // the top byte carries no colour
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ToQColor(C.Color), C.Expected) << std::hex << C.Color;
        EXPECT_EQ(FromQColor(C.Expected), C.Color & 0xFFFFFF) << std::hex << C.Color;
    }
}

TEST(OutputColour, PixelsCarryTheByteOrder) {
    TTestCanvas C;
    C.Out.SetPenColor(0x000000FF);
    C.Line(0, 0, 10, 0);
    C.Out.FillRect({0, 5, 4, 9}, 0x00FF0000);
    EXPECT_EQ(QColor(C.Out.Bitmap().pixel(3, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(C.Out.Bitmap().pixel(1, 6)), QColor(0, 0, 255));
}

TEST(BaseOutput, RemembersWithoutDrawing) {
    TPlainOutput Out(640, 480);
    EXPECT_EQ(Out.Width(), 640);
    EXPECT_EQ(Out.Height(), 480);
    EXPECT_EQ(Out.Area().Right, 640);
    EXPECT_EQ(Out.Area().Bottom, 480);
    EXPECT_EQ(Out.GetFont(), nullptr);
    EXPECT_EQ(Out.TextWidth("wide text"), 1);
    EXPECT_EQ(Out.TextHeight("wide text"), 1);
    Out.SetBrushColor(Red);
    Out.SetPenColor(Blue);
    Out.SetBrushStyle(BrushClear);
    Out.SetLineStyle(LineDot);
    EXPECT_EQ(Out.GetBrushColor(), Red);
    EXPECT_EQ(Out.GetPenColor(), Blue);
    EXPECT_EQ(Out.BrushStyle(), BrushClear);
    EXPECT_EQ(Out.LineStyle(), LineDot);

    // Sizes are 16-bit; Area is the owner's business.
    Out.SetArea({5, 6, 7, 8});
    Out.SetSize(65536 + 300, -1);
    EXPECT_EQ(Out.Width(), 300);
    EXPECT_EQ(Out.Height(), 65535);
    EXPECT_EQ(Out.Area().Left, 5);
    EXPECT_EQ(Out.Area().Bottom, 8);
    EXPECT_EQ(Out.AreaWidth(), 2);
    EXPECT_EQ(Out.AreaHeight(), 2);
}

// ---------------------------------------------------------------------------------------
// TOutputState

namespace {

// What a scope can save of a device, read back for comparison.
struct TSavedParts {
    TColor Pen;
    int32_t Line;
    TColor Brush;
    uint8_t Style;
    QFont Font;
    TColor Text;
    friend bool operator==(const TSavedParts&, const TSavedParts&) = default;
};

TSavedParts PartsOf(const TBaseOutput& Out) {
    return {Out.GetPenColor(), Out.LineStyle(), Out.GetBrushColor(), Out.BrushStyle(),
            Out.GetFont() ? *Out.GetFont() : QFont(), Out.FontColor()};
}

void ChangeEverything(TBaseOutput& Out) {
    Out.SetPenColor(Red);
    Out.SetLineStyle(LineDashDot);
    Out.SetBrushColor(Green);
    Out.SetBrushStyle(BrushClear);
    QFont Font = Out.GetFont() ? *Out.GetFont() : QFont();
    Font.setFamily(QStringLiteral("Tahoma"));
    Font.setPointSize(17);
    Out.SetFont(Font);
    Out.SetFontColor(Blue);
}

}  // namespace

TEST(OutputState, PutsBackWhatItSavedOnEveryKindOfDevice) {
    TBitmapOutput Bitmap(40, 30);
    TPlainOutput Plain(40, 30);
    for (TBaseOutput* Out : std::initializer_list<TBaseOutput*>{&Bitmap, &Plain}) {
        SCOPED_TRACE(Out == &Bitmap ? "bitmap" : "plain");
        Out->SetPenColor(Navy);
        Out->SetLineStyle(LineDot);
        Out->SetBrushColor(Silver);
        const TSavedParts Before = PartsOf(*Out);
        {
            const TOutputState Saved(*Out);
            ChangeEverything(*Out);
            ASSERT_NE(PartsOf(*Out), Before);
        }
        EXPECT_EQ(PartsOf(*Out), Before);
    }
}

// Each part alone: the parts not asked for keep what the drawer left.
TEST(OutputState, LeavesThePartsItWasNotAskedFor) {
    for (const uint8_t Part : {TOutputState::PenColor, TOutputState::LineStyle,
                               TOutputState::BrushColor, TOutputState::BrushStyle,
                               TOutputState::Font}) {
        SCOPED_TRACE(int(Part));
        TBitmapOutput Out(40, 30);
        const TSavedParts Before = PartsOf(Out);
        {
            const TOutputState Saved(Out, Part);
            ChangeEverything(Out);
        }
        TBitmapOutput Changed(40, 30);
        ChangeEverything(Changed);
        const TSavedParts After = PartsOf(Out);
        const TSavedParts Other = PartsOf(Changed);
        EXPECT_EQ(After.Pen, Part == TOutputState::PenColor ? Before.Pen : Other.Pen);
        EXPECT_EQ(After.Line, Part == TOutputState::LineStyle ? Before.Line : Other.Line);
        EXPECT_EQ(After.Brush, Part == TOutputState::BrushColor ? Before.Brush : Other.Brush);
        EXPECT_EQ(After.Style, Part == TOutputState::BrushStyle ? Before.Style : Other.Style);
        EXPECT_EQ(After.Font, Part == TOutputState::Font ? Before.Font : Other.Font);
        EXPECT_EQ(After.Text, Part == TOutputState::Font ? Before.Text : Other.Text);
    }
}

// An ellipse leaves the canvas without a brush while the device still says solid; the saved
// style is set again all the same, so a filled triangle afterwards is filled.
TEST(OutputState, BringsBackTheCanvasBrushAnEllipseTookAway) {
    TTestCanvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    {
        const TOutputState Saved(C.Out, TOutputState::BrushStyle);
        C.Out.Ellipse(0, 0, 10, 10);
    }
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), Green);
}

// A drawer that fails half-way leaves the device as it found it, and the canvas draws with
// the restored state: the next line comes out solid in the colour saved.
TEST(OutputState, RestoresWhenTheDrawingThrowsAndTheCanvasFollows) {
    TTestCanvas C(60, 10);
    try {
        const TOutputState Saved(C.Out, TOutputState::PenColor | TOutputState::LineStyle);
        C.Out.SetPenColor(Red);
        C.Out.SetLineStyle(LineDash);
        throw std::runtime_error("drawer failed");
    } catch (const std::runtime_error&) {
    }
    C.Line(0, 2, 40, 2);
    EXPECT_EQ(RowOf(C.Out, 2, 0, 41), std::string(40, '#') + ".");
}

}  // namespace
