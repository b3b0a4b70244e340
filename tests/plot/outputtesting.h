#pragma once

// What the tests of the output devices share: rows and columns of a bitmap as text, the
// bounds of a set of pixels, and devices ready to draw on. Include it after gtest.

#include <QRect>

#include <string>

#include "plottesting.h"

#include "plot/uoutput.h"

// Pixels X0 .. X1 − 1 of row Y: '#' for Ink, '.' for anything else.
inline std::string RowOf(const TBitmapOutput& Out, int Y, int X0, int X1, TColor Ink = Black) {
    std::string Row;
    for (int X = X0; X < X1; ++X)
        Row += PixelAt(Out, X, Y) == Ink ? '#' : '.';
    return Row;
}

inline std::string ColumnOf(const TBitmapOutput& Out, int X, int Y0, int Y1, TColor Ink = Black) {
    std::string Column;
    for (int Y = Y0; Y < Y1; ++Y)
        Column += PixelAt(Out, X, Y) == Ink ? '#' : '.';
    return Column;
}

// The smallest rectangle (end-exclusive) round the pixels.
inline QRect BoundsOf(const TPixels& Pixels) {
    QRect Bounds;
    for (const auto& [X, Y] : Pixels)
        Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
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
