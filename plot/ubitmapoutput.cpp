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
    QImage image(std::max(Width, 1) * Scale, std::max(Height, 1) * Scale, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::white);
    return image;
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
    const int32_t newWidth = static_cast<uint16_t>(Width);
    const int32_t newHeight = static_cast<uint16_t>(Height);
    if (newWidth == TBaseOutput::Width() && newHeight == TBaseOutput::Height())
        return;
    QImage image = NewBitmap(newWidth, newHeight, PixelScale());
    FPainter.end();
    const int columns = std::min(image.width(), FBitmap.width());
    for (int y = 0; y < std::min(image.height(), FBitmap.height()); ++y) {
        std::memcpy(image.scanLine(y), FBitmap.constScanLine(y), size_t(columns) * 4);
    }
    UseImage(std::move(image));
    TCanvasOutput::SetSize(Width, Height);
}

void TBitmapOutput::SetPixelScale(int32_t Scale) {
    CheckPixelScale(Scale);
    if (Scale == PixelScale())
        return;
    QImage image = NewBitmap(TBaseOutput::Width(), TBaseOutput::Height(), Scale);
    FPainter.end();
    UseImage(std::move(image));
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
