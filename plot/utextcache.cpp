#include "plot/utextcache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// More distinct texts than a chart ever shows in one font; past it the font's texts are
// dropped and shaped afresh, so that text that keeps changing cannot grow the cache.
constexpr qsizetype MaxTextsPerFont = 512;

// Wider than any picture, so that a text is never broken into lines.
constexpr qreal UnboundedLine = 1e6;

// Printable Latin-1 without the soft hyphen: left to right, one script, nothing that a
// layout treats otherwise than the painter's text drawing.
bool PlainLatin1(QChar C) {
    const char16_t u = C.unicode();
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF && u != 0xAD);
}

}  // namespace

TTextCache::TTextCache() : FCurrent(&FSlots[0]) {}

TTextCache::TFontSlot* TTextCache::FindSlot(const QFont& Font, QFont::StyleStrategy Added,
                                            QFont::HintingPreference Hinting, int DpiX,
                                            int DpiY, qreal PixelRatio) {
    for (size_t i = 0; i < FSlotCount; ++i) {
        TFontSlot& slot = FSlots[i];
        if (slot.DpiX == DpiX && slot.DpiY == DpiY && slot.PixelRatio == PixelRatio &&
            slot.Added == Added && slot.Hinting == Hinting && slot.Requested == Font)
            return &slot;
    }
    return nullptr;
}

// A new font goes to the painter at once: the painter resolves it for its device, and that
// font is the one to measure and to lay out in.
void TTextCache::UseFont(QPainter& Painter, const QFont& Font, QFont::StyleStrategy Added,
                         QFont::HintingPreference Hinting) {
    const QPaintDevice* device = Painter.device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    const qreal pixelRatio = device->devicePixelRatio();
    if (TFontSlot* found = FindSlot(Font, Added, Hinting, dpiX, dpiY, pixelRatio)) {
        FCurrent = found;
        return;
    }
    TFontSlot& slot = FSlots[FNextSlot];
    FNextSlot = (FNextSlot + 1) % FSlots.size();
    FSlotCount = std::min(FSlotCount + 1, FSlots.size());
    QFont prepared = Font;
    prepared.setStyleStrategy(QFont::StyleStrategy(Font.styleStrategy() | Added));
    if (Hinting != QFont::PreferDefaultHinting)
        prepared.setHintingPreference(Hinting);
    Painter.setFont(prepared);
    slot.Requested = Font;
    slot.Added = Added;
    slot.Hinting = Hinting;
    slot.DpiX = dpiX;
    slot.DpiY = dpiY;
    slot.PixelRatio = pixelRatio;
    slot.Resolved = Painter.font();
    slot.Metrics = QFontMetrics(slot.Resolved);
    slot.Ascent = slot.Metrics.ascent();
    slot.Height = slot.Metrics.height();
    slot.Texts.clear();
    FCurrent = &slot;
    FPainterSlot = &slot;
}

void TTextCache::SetPainterFont(QPainter& Painter) {
    if (FPainterSlot == FCurrent)
        return;
    Painter.setFont(FCurrent->Resolved);
    FPainterSlot = FCurrent;
}

TTextCache::TShaped& TTextCache::Entry(const QString& Text) {
    QHash<QString, TShaped>& texts = FCurrent->Texts;
    const auto found = texts.find(Text);
    if (found != texts.end())
        return *found;
    if (texts.size() >= MaxTextsPerFont)
        texts.clear();
    // A key of its own: sharing the caller's string would make the caller's next edit of
    // it allocate.
    return *texts.insert(QString(Text.constData(), Text.size()), TShaped());
}

int TTextCache::Width(const QString& Text) {
    TShaped& shaped = Entry(Text);
    if (shaped.Width < 0)
        shaped.Width = FCurrent->Metrics.horizontalAdvance(Text);
    return shaped.Width;
}

bool TTextCache::Reusable(const QString& Text) const {
    const QFont& font = FCurrent->Resolved;
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    return std::all_of(Text.begin(), Text.end(), PlainLatin1);
}

void TTextCache::Draw(QPainter& Painter, QPointF Baseline, const QString& Text) {
    if (Reusable(Text)) {
        TShaped& shaped = Entry(Text);
        if (!shaped.Laid)
            Lay(shaped, Text, Painter.device());
        if (!shaped.Runs.isEmpty()) {
            for (const QGlyphRun& run : shaped.Runs)
                Painter.drawGlyphRun(Baseline, run);
            return;
        }
    }
    SetPainterFont(Painter);
    Painter.drawText(Baseline, Text);
}

// One line at the origin, its glyphs then moved up by the line's ascent so that they hang
// from the baseline as the painter's text drawing places them.
void TTextCache::Lay(TShaped& Shaped, const QString& Text, const QPaintDevice* Device) const {
    Shaped.Laid = true;
    QTextLayout layout(Text, FCurrent->Resolved, Device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(UnboundedLine);
    layout.endLayout();
    if (!line.isValid() || layout.lineCount() != 1 || line.textLength() != Text.size())
        return;
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
    }
    Shaped.Runs = std::move(runs);
}
