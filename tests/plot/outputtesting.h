#pragma once

// What the tests of the output devices share: rows and columns of a bitmap as text, the
// bounds of a set of pixels, and devices ready to draw on. Include it after gtest.

#include <QRect>

#include <string>

#include "plottesting.h"

#include "plot/uoutput.h"

// Pixels X0 .. X1 − 1 of row Y: '#' for Ink, '.' for anything else.
inline std::string RowOf(const TBitmapOutput& Out, int Y, int X0, int X1, TColor Ink = Black) {
    std::string row;
    for (int x = X0; x < X1; ++x)
        row += PixelAt(Out, x, Y) == Ink ? '#' : '.';
    return row;
}

inline std::string ColumnOf(const TBitmapOutput& Out, int X, int Y0, int Y1, TColor Ink = Black) {
    std::string column;
    for (int y = Y0; y < Y1; ++y)
        column += PixelAt(Out, X, y) == Ink ? '#' : '.';
    return column;
}

// The smallest rectangle (end-exclusive) round the pixels.
inline QRect BoundsOf(const TPixels& Pixels) {
    QRect bounds;
    for (const auto& [x, y] : Pixels)
        bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A device of the size the tests need, drawing black on white.
struct TTestCanvas {
    explicit TTestCanvas(int Width = 120, int Height = 80) : Out(Width, Height) {
        Out.SetBrushColor(White);
        Out.Clear();
        Out.SetPenColor(Black);
    }
    void Line(int X1, int Y1, int X2, int Y2) {
        Out.MoveTo(X1, Y1);
        Out.LineTo(X2, Y2);
    }
    TBitmapOutput Out;
};
