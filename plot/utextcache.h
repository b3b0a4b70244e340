#pragma once

// Short texts shaped once and drawn from then on as glyph runs. Shaping a label costs far
// more than drawing its glyphs, and a chart draws the same few dozen labels on every paint.

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <cstddef>

class QPainter;
class QPaintDevice;

// Measures and draws text for one painter. Switching to a font met before costs a lookup:
// the painter itself only gets the font when its own text drawing is needed, because
// setting a painter's font allocates every time.
class TTextCache {
public:
    TTextCache();

    // The font that the next texts are measured and drawn in, with Added joined to its style
    // strategy and Hinting as its hinting preference; texts shaped in it before are used again.
    void UseFont(QPainter& Painter, const QFont& Font, QFont::StyleStrategy Added,
                 QFont::HintingPreference Hinting = QFont::PreferDefaultHinting);
    // To be called when the painter has been begun anew, which resets its font.
    void PainterReset() { FPainterSlot = nullptr; }

    // The current font's metrics, as QFontMetrics gives them, in whole pixels.
    int Ascent() const { return FCurrent->Ascent; }
    int Height() const { return FCurrent->Height; }
    int Width(const QString& Text);

    // Draws Text in the painter's pen with the left end of its baseline at Baseline: the
    // same pixels as the painter's drawText(Baseline, Text) in the current font.
    void Draw(QPainter& Painter, QPointF Baseline, const QString& Text);

    // Texts that are drawn from glyph runs. Others (controls, right-to-left or other
    // scripts, soft hyphens, decorated fonts) take the painter's own text drawing, which
    // always gives the right pixels, rather than a layout that might place them otherwise.
    bool Reusable(const QString& Text) const;

private:
    struct TShaped {
        int Width = -1;
        bool Laid = false;
        // Glyph positions relative to the left end of the baseline; empty when the text
        // could not be laid out on one line and is drawn by the painter.
        QList<QGlyphRun> Runs;
    };
    struct TFontSlot {
        // As asked for, and as the painter holds it: resolved for its device.
        QFont Requested;
        QFont::StyleStrategy Added = QFont::PreferDefault;
        QFont::HintingPreference Hinting = QFont::PreferDefaultHinting;
        int DpiX = 0;
        int DpiY = 0;
        // Glyphs are shaped for the device's pixels, which a ratio above 1 makes finer.
        qreal PixelRatio = 1;
        QFont Resolved;
        QFontMetrics Metrics{QFont()};
        int Ascent = 0;
        int Height = 0;
        QHash<QString, TShaped> Texts;
    };

    TFontSlot* FindSlot(const QFont& Font, QFont::StyleStrategy Added,
                        QFont::HintingPreference Hinting, int DpiX, int DpiY,
                        qreal PixelRatio);
    void SetPainterFont(QPainter& Painter);
    TShaped& Entry(const QString& Text);
    void Lay(TShaped& Shaped, const QString& Text, const QPaintDevice* Device) const;

    // Charts switch between a handful of fonts; beyond that the oldest slot is reused.
    std::array<TFontSlot, 8> FSlots;
    size_t FSlotCount = 0;
    size_t FNextSlot = 0;
    TFontSlot* FCurrent;
    // The slot whose font the painter holds, if any.
    const TFontSlot* FPainterSlot = nullptr;
};
