/*
 * Keeps the state shared by the output devices and the guard that saves and restores it. Setters
 * in the base class store a value for the matching getter or ignore it, so a derived device that
 * overrides a setter has to pass the value on for the base's getters to report it. TOutputState
 * relies on this: it reads the chosen parts when built and sends them back through the virtual
 * setters when destroyed.
 */
#include "plot/ubaseoutput.h"

#include "plot/uerrors.h"

QColor ToQColor(TColor Color) {
    // Red sits in the lowest byte, so 0x0000FF becomes (255, 0, 0), pure red.
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) {
    const QRgb rgb = Color.rgb();
    // Alpha is dropped and the top byte stays 0.
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

// ---------------------------------------------------------------------------------------
// TBaseOutput: remembers colours and styles and draws nothing.

TBaseOutput::TBaseOutput(int32_t Width, int32_t Height)
    : FWidth(Width), FHeight(Height), FArea{0, 0, Width, Height} {}

TColor TBaseOutput::GetBrushColor() const {
    return FBrushColor;
}
void TBaseOutput::SetBrushColor(TColor Color) {
    FBrushColor = Color;
}
TColor TBaseOutput::GetPenColor() const {
    return FPenColor;
}
void TBaseOutput::SetPenColor(TColor Color) {
    FPenColor = Color;
}
const QFont* TBaseOutput::GetFont() const {
    // Null tells TOutputState that there is no font to save.
    return nullptr;
}
void TBaseOutput::SetFont(const QFont&) {}
void TBaseOutput::SetBrushStyle(uint8_t Style) {
    FBrushStyle = Style;
}
void TBaseOutput::SetLineStyle(int32_t Style) {
    FLineStyle = Style;
}
void TBaseOutput::MoveTo(int32_t, int32_t) {}
void TBaseOutput::LineTo(int32_t, int32_t) {}

void TBaseOutput::SetSize(int32_t Width, int32_t Height) {
    // Only the low 16 bits count: 65537 becomes 1 and -1 becomes 65535. TBitmapOutput::SetSize
    // narrows the same way before comparing sizes, so the two must change together.
    FWidth = static_cast<uint16_t>(Width);
    FHeight = static_cast<uint16_t>(Height);
}

void TBaseOutput::SetPixelScale(int32_t Scale) {
    // The scale is checked but not stored, so PixelScale() still returns 1.
    CheckPixelScale(Scale);
}

int32_t TBaseOutput::CheckPixelScale(int32_t Scale) {
    // Returning the value lets TBitmapOutput check it inside its initializer list, before any
    // image is allocated.
    if (Scale < 1 || Scale > MaxPixelScale)
        throw EOutofRange("Out of range!");
    return Scale;
}

void TBaseOutput::Clear() {}
void TBaseOutput::CopyToCanvas(const TRect&, QPainter&, int32_t, int32_t) const {}
void TBaseOutput::CopyFrom(const TRect&, const TBaseOutput&, int32_t, int32_t) {}
void TBaseOutput::Ellipse(int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::Triangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TBaseOutput::FillTriangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
int32_t TBaseOutput::TextWidth(const QString&) const {
    return 1;
}
int32_t TBaseOutput::TextHeight(const QString&) const {
    return 1;
}
void TBaseOutput::TextOut(int32_t, int32_t, const QString&) {}

// ---------------------------------------------------------------------------------------
// TOutputState

TOutputState::TOutputState(TBaseOutput& Output, uint8_t Parts) : FOutput(Output), FParts(Parts) {
    // Parts is a bit mask: 5 saves the pen colour (1) and the brush colour (4).
    if (FParts & PenColor)
        FPenColor = FOutput.GetPenColor();
    if (FParts & LineStyle)
        FLineStyle = FOutput.LineStyle();
    if (FParts & BrushColor)
        FBrushColor = FOutput.GetBrushColor();
    if (FParts & BrushStyle)
        FBrushStyle = FOutput.BrushStyle();
    if (FParts & Font) {
        // Holds a copy, so a later SetFont on the device cannot alter the saved font.
        if (const QFont* font = FOutput.GetFont())
            FFont = *font;
        FFontColor = FOutput.FontColor();
    }
}

// Every saved part is set again, also one that looks unchanged: a canvas may hold a brush
// style of its own (an ellipse leaves it clear) that setting the saved style brings back.
TOutputState::~TOutputState() {
    // The device must outlive this object, and an exception leaving a setter here would end the
    // program, as destructors are noexcept by default.
    if (FParts & PenColor)
        FOutput.SetPenColor(FPenColor);
    if (FParts & LineStyle)
        FOutput.SetLineStyle(FLineStyle);
    if (FParts & BrushColor)
        FOutput.SetBrushColor(FBrushColor);
    if (FParts & BrushStyle)
        FOutput.SetBrushStyle(FBrushStyle);
    if (FParts & Font) {
        // Empty when the device had no font; then only the text colour goes back.
        if (FFont)
            FOutput.SetFont(*FFont);
        FOutput.SetFontColor(FFontColor);
    }
}
