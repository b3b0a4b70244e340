#pragma once

// The bitmap device: a canvas over an image of its own, the device panels show and the
// command line writes as PNG.

#include <QImage>
#include <QPainter>

#include <cstdint>

#include "plot/ucanvasoutput.h"

// A canvas device over an RGB32 image that it owns and resizes. A new image is white, and
// the canvas starts with a white solid brush, a black pen and the application font.
class TBitmapOutput : public TCanvasOutput {
public:
    // Scale is the pixel scale (see SetPixelScale): the image is Scale times the size.
    TBitmapOutput(int32_t Width, int32_t Height, int32_t Scale = 1);
    ~TBitmapOutput() override;

    // At least 1 × 1 pixels, so that the painter always has a surface; otherwise
    // Width() × Height() times the pixel scale, with the pixel scale as its device pixel ratio.
    const QImage& Bitmap() const;
    // Keeps the picture in the top-left corner; new parts are white. Throws std::bad_alloc
    // when the image cannot be had, leaving the device as it was.
    void SetSize(int32_t Width, int32_t Height) override;
    // A new scale starts a new, white image of the same size in drawers' pixels; the canvas
    // state (colours, styles, font, pen position) stays. Throws std::bad_alloc as SetSize.
    void SetPixelScale(int32_t Scale) override;

private:
    void UseImage(QImage Image);
    void UseOwnPixels();

    QImage FBitmap;
    QPainter FPainter;
};
