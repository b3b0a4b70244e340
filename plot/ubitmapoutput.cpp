// The bitmap device: a canvas device over an image of its own.

#include "plot/ubitmapoutput.h"

#include "plot/uerrors.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

// ---------------------------------------------------------------------------------------
// TBitmapOutput

namespace {

// Width × Height drawers' pixels at Scale × Scale image pixels each.
QImage NewBitmap(int32_t Width, int32_t Height, int32_t Scale) {
    QImage Image(std::max(Width, 1) * Scale, std::max(Height, 1) * Scale, QImage::Format_RGB32);
    if (Image.isNull())
        throw std::bad_alloc();
    Image.setDevicePixelRatio(Scale);
    Image.fill(Qt::white);
    return Image;
}

}  // namespace

TBitmapOutput::TBitmapOutput(int32_t Width, int32_t Height, int32_t Scale)
    : TCanvasOutput(Width, Height), FBitmap(NewBitmap(Width, Height, CheckPixelScale(Scale))) {
    FPainter.begin(&FBitmap);
    // A fresh canvas paints with a white solid brush and a black pen.
    FPainter.setBrush(Qt::white);
    FPainter.setPen(Qt::black);
    AdoptCanvas(&FPainter);
    UseOwnPixels();
}

TBitmapOutput::~TBitmapOutput() {
    FPainter.end();
}

const QImage& TBitmapOutput::Bitmap() const {
    return FBitmap;
}

void TBitmapOutput::SetSize(int32_t Width, int32_t Height) {
    const int32_t NewWidth = static_cast<uint16_t>(Width);
    const int32_t NewHeight = static_cast<uint16_t>(Height);
    if (NewWidth == TBaseOutput::Width() && NewHeight == TBaseOutput::Height())
        return;
    QImage Image = NewBitmap(NewWidth, NewHeight, PixelScale());
    FPainter.end();
    const int Columns = std::min(Image.width(), FBitmap.width());
    for (int Y = 0; Y < std::min(Image.height(), FBitmap.height()); ++Y) {
        std::memcpy(Image.scanLine(Y), FBitmap.constScanLine(Y), size_t(Columns) * 4);
    }
    UseImage(std::move(Image));
    TCanvasOutput::SetSize(Width, Height);
}

void TBitmapOutput::SetPixelScale(int32_t Scale) {
    CheckPixelScale(Scale);
    if (Scale == PixelScale())
        return;
    QImage Image = NewBitmap(TBaseOutput::Width(), TBaseOutput::Height(), Scale);
    FPainter.end();
    UseImage(std::move(Image));
}

// The painter has ended on the old image.
void TBitmapOutput::UseImage(QImage Image) {
    UseDirectPixels(nullptr, 0);
    FBitmap = std::move(Image);
    FPainter.begin(&FBitmap);
    ResumeCanvas();
    UseOwnPixels();
}

// The painter has just begun on the image, which nobody else has seen yet: asking for its
// pixels cannot detach it, so they are the very pixels the painter draws on. The image is
// only ever handed out read-only afterwards, which cannot detach it either.
void TBitmapOutput::UseOwnPixels() {
    UseDirectPixels(FBitmap.bits(), FBitmap.bytesPerLine());
}
