#pragma once

// The contrast of two colours as the accessibility guidelines measure it: 1 for the same
// colour, 21 for black on white; 3 marks out a control's edge, 4.5 makes text readable.

#include <QRgb>

#include <algorithm>
#include <cmath>

inline double RelativeLuminance(QRgb Color) {
    const auto channel = [](int Value) {
        const double v = Value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(Color)) + 0.7152 * channel(qGreen(Color)) +
           0.0722 * channel(qBlue(Color));
}

inline double Contrast(QRgb A, QRgb B) {
    const double a = RelativeLuminance(A) + 0.05;
    const double b = RelativeLuminance(B) + 0.05;
    return std::max(a, b) / std::min(a, b);
}
