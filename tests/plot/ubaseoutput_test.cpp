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

TEST(OutputColor, LowByteIsRed) {
    struct Case {
        TColor Color;
        QColor Expected;
    };
    const std::vector<Case> cases = {
        {0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0xFF0000FF, QColor(255, 0, 0)},  // the top byte carries no colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQColor(c.Color), c.Expected) << std::hex << c.Color;
        EXPECT_EQ(FromQColor(c.Expected), c.Color & 0xFFFFFF) << std::hex << c.Color;
    }
}

TEST(OutputColor, PixelsCarryTheByteOrder) {
    TTestCanvas c;
    c.Out.SetPenColor(0x000000FF);
    c.Line(0, 0, 10, 0);
    c.Out.FillRect({0, 5, 4, 9}, 0x00FF0000);
    EXPECT_EQ(QColor(c.Out.Bitmap().pixel(3, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(c.Out.Bitmap().pixel(1, 6)), QColor(0, 0, 255));
}

TEST(BaseOutput, RemembersWithoutDrawing) {
    TPlainOutput out(640, 480);
    EXPECT_EQ(out.Width(), 640);
    EXPECT_EQ(out.Height(), 480);
    EXPECT_EQ(out.Area().Right, 640);
    EXPECT_EQ(out.Area().Bottom, 480);
    EXPECT_EQ(out.GetFont(), nullptr);
    EXPECT_EQ(out.TextWidth("wide text"), 1);
    EXPECT_EQ(out.TextHeight("wide text"), 1);
    out.SetBrushColor(Red);
    out.SetPenColor(Blue);
    out.SetBrushStyle(BrushClear);
    out.SetLineStyle(LineDot);
    EXPECT_EQ(out.GetBrushColor(), Red);
    EXPECT_EQ(out.GetPenColor(), Blue);
    EXPECT_EQ(out.BrushStyle(), BrushClear);
    EXPECT_EQ(out.LineStyle(), LineDot);

    // Sizes are 16-bit; Area is the owner's business.
    out.SetArea({5, 6, 7, 8});
    out.SetSize(65536 + 300, -1);
    EXPECT_EQ(out.Width(), 300);
    EXPECT_EQ(out.Height(), 65535);
    EXPECT_EQ(out.Area().Left, 5);
    EXPECT_EQ(out.Area().Bottom, 8);
    EXPECT_EQ(out.AreaWidth(), 2);
    EXPECT_EQ(out.AreaHeight(), 2);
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
    return {Out.GetPenColor(),
            Out.LineStyle(),
            Out.GetBrushColor(),
            Out.BrushStyle(),
            Out.GetFont() ? *Out.GetFont() : QFont(),
            Out.FontColor()};
}

void ChangeEverything(TBaseOutput& Out) {
    Out.SetPenColor(Red);
    Out.SetLineStyle(LineDashDot);
    Out.SetBrushColor(Green);
    Out.SetBrushStyle(BrushClear);
    QFont font = Out.GetFont() ? *Out.GetFont() : QFont();
    font.setFamily(QStringLiteral("Tahoma"));
    font.setPointSize(17);
    Out.SetFont(font);
    Out.SetFontColor(Blue);
}

}  // namespace

TEST(OutputState, PutsBackWhatItSavedOnEveryKindOfDevice) {
    TBitmapOutput bitmap(40, 30);
    TPlainOutput plain(40, 30);
    for (TBaseOutput* out : std::initializer_list<TBaseOutput*>{&bitmap, &plain}) {
        SCOPED_TRACE(out == &bitmap ? "bitmap" : "plain");
        out->SetPenColor(Navy);
        out->SetLineStyle(LineDot);
        out->SetBrushColor(Silver);
        const TSavedParts before = PartsOf(*out);
        {
            const TOutputState saved(*out);
            ChangeEverything(*out);
            ASSERT_NE(PartsOf(*out), before);
        }
        EXPECT_EQ(PartsOf(*out), before);
    }
}

// Each part alone: the parts not asked for keep what the drawer left.
TEST(OutputState, LeavesThePartsItWasNotAskedFor) {
    for (const uint8_t part :
         {TOutputState::PenColor, TOutputState::LineStyle, TOutputState::BrushColor,
          TOutputState::BrushStyle, TOutputState::Font}) {
        SCOPED_TRACE(int(part));
        TBitmapOutput out(40, 30);
        const TSavedParts before = PartsOf(out);
        {
            const TOutputState saved(out, part);
            ChangeEverything(out);
        }
        TBitmapOutput changed(40, 30);
        ChangeEverything(changed);
        const TSavedParts after = PartsOf(out);
        const TSavedParts other = PartsOf(changed);
        EXPECT_EQ(after.Pen, part == TOutputState::PenColor ? before.Pen : other.Pen);
        EXPECT_EQ(after.Line, part == TOutputState::LineStyle ? before.Line : other.Line);
        EXPECT_EQ(after.Brush, part == TOutputState::BrushColor ? before.Brush : other.Brush);
        EXPECT_EQ(after.Style, part == TOutputState::BrushStyle ? before.Style : other.Style);
        EXPECT_EQ(after.Font, part == TOutputState::Font ? before.Font : other.Font);
        EXPECT_EQ(after.Text, part == TOutputState::Font ? before.Text : other.Text);
    }
}

// An ellipse leaves the canvas without a brush while the device still says solid; the saved
// style is set again all the same, so a filled triangle afterwards is filled.
TEST(OutputState, BringsBackTheCanvasBrushAnEllipseTookAway) {
    TTestCanvas c;
    c.Out.SetBrushColor(Green);
    c.Out.SetBrushStyle(BrushSolid);
    {
        const TOutputState saved(c.Out, TOutputState::BrushStyle);
        c.Out.Ellipse(0, 0, 10, 10);
    }
    c.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(c.Out, 30, 23), Green);
}

// A drawer that fails half-way leaves the device as it found it, and the canvas draws with
// the restored state: the next line comes out solid in the colour saved.
TEST(OutputState, RestoresWhenTheDrawingThrowsAndTheCanvasFollows) {
    TTestCanvas c(60, 10);
    try {
        const TOutputState saved(c.Out, TOutputState::PenColor | TOutputState::LineStyle);
        c.Out.SetPenColor(Red);
        c.Out.SetLineStyle(LineDash);
        throw std::runtime_error("drawer failed");
    } catch (const std::runtime_error&) {
    }
    c.Line(0, 2, 40, 2);
    EXPECT_EQ(RowOf(c.Out, 2, 0, 41), std::string(40, '#') + ".");
}

}  // namespace
