#pragma once

// The drawer base for lines with markers.

#include "plot/udrawer.h"

#include <cstdint>

class TLineBase : public TDrawer {
    Q_OBJECT

public:
    explicit TLineBase(QObject* Owner = nullptr);

    // Draws the marker only when its centre lies strictly inside the pixel area of Scale():
    // a marker centred on row or column 0, or on Width or Height, is left out.
    void DrawMarkerInside(int32_t X, int32_t Y, int32_t Style, int32_t Size);
};
