/*
 * Filters markers by where their centre falls, then hands those that pass to the shared DrawMarker
 * routine.
 */
#include "plot/ulinebase.h"

#include "plot/uline.h"

TLineBase::TLineBase(QObject* Owner) : TDrawer(Owner) {}

void TLineBase::DrawMarkerInside(int32_t X, int32_t Y, int32_t Style, int32_t Size) {
    const TDrawScale& scale = Scale();
    if (X > 0 && X < scale.Width && Y > 0 && Y < scale.Height) {
        DrawMarker(Output, X, Y, Style, Size);
    }
}
