#pragma once

// What the plotting kit's tests share: readers of a device's pixels, readable
// points and rectangles in failures. Include it after gtest.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plot/ucolors.h"
#include "plot/udrawer.h"
#include "plot/uoutput.h"

// The colour as an opaque pixel of a QImage.
inline QRgb Rgb(TColor Color) {
    return ToQColor(Color).rgb();
}

// The pixel's colour as 0x00BBGGRR, read without the kit's own conversion.
inline TColor PixelAt(const QImage& Image, int X, int Y) {
    const QRgb p = Image.pixel(X, Y);
    return static_cast<TColor>(qRed(p)) | static_cast<TColor>(qGreen(p)) << 8 |
           static_cast<TColor>(qBlue(p)) << 16;
}

inline TColor PixelAt(const TBitmapOutput& Device, int X, int Y) {
    return PixelAt(Device.Bitmap(), X, Y);
}

// A window mapped the way a panel maps it: factors from the area size over the window size.
inline TDrawScale PanelScale(double X0, double Y0, double X1, double Y1, int32_t Width,
                             int32_t Height) {
    return {
        std::abs(Width / (X1 - X0)), std::abs(Height / (Y1 - Y0)), X0, Y0, X1, Y1, Width, Height};
}

using TPixel = std::pair<int, int>;  // x, y
using TPixels = std::set<TPixel>;

// Pixels of exactly Color, shifted so that (Left, Top) of the device becomes (0, 0).
inline TPixels PixelsOf(const TBitmapOutput& Device, TColor Color, int Left = 0, int Top = 0) {
    const QImage& image = Device.Bitmap();
    const QRgb wanted = Rgb(Color);
    TPixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted)
                found.insert({x - Left, y - Top});
        }
    }
    return found;
}

// Every pixel that is not the white background, relative to (Left, Top).
inline TPixels PaintedPixels(const TBitmapOutput& Device, int Left = 0, int Top = 0) {
    const QImage& image = Device.Bitmap();
    const QRgb white = Rgb(White);
    TPixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != white)
                found.insert({x - Left, y - Top});
        }
    }
    return found;
}

// The pixels where two pictures of the same size differ.
inline std::vector<TPixel> Differences(const QImage& A, const QImage& B) {
    std::vector<TPixel> differing;
    for (int y = 0; y < A.height(); ++y) {
        for (int x = 0; x < A.width(); ++x) {
            if (A.pixel(x, y) != B.pixel(x, y))
                differing.push_back({x, y});
        }
    }
    return differing;
}

inline void PrintTo(const QPoint& P, std::ostream* Out) {
    *Out << "(" << P.x() << ", " << P.y() << ")";
}

inline void PrintTo(const QRect& R, std::ostream* Out) {
    *Out << "(" << R.x() << ", " << R.y() << ") " << R.width() << " x " << R.height();
}

template <typename Exception, typename Call>
void ExpectThrowsWith(Call&& Action, const std::string& Message) {
    try {
        Action();
        ADD_FAILURE() << "nothing was thrown; expected \"" << Message << '"';
    } catch (const Exception& error) {
        EXPECT_EQ(error.what(), Message);
    }
}
