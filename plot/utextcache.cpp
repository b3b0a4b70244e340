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
    const char16_t U = C.unicode();
    return (U >= 0x20 && U <= 0x7E) || (U >= 0xA0 && U <= 0xFF && U != 0xAD);
}

}  // namespace

TTextCache::TTextCache() : FCurrent(&FSlots[0]) {}

TTextCache::TFontSlot* TTextCache::FindSlot(const QFont& Font, QFont::StyleStrategy Added,
                                            QFont::HintingPreference Hinting, int DpiX,
                                            int DpiY, qreal PixelRatio) {
    for (size_t I = 0; I < FSlotCount; ++I) {
        TFontSlot& Slot = FSlots[I];
        if (Slot.DpiX == DpiX && Slot.DpiY == DpiY && Slot.PixelRatio == PixelRatio &&
            Slot.Added == Added &&
            Slot.Hinting == Hinting && Slot.Requested == Font)
            return &Slot;
    }
    return nullptr;
}

// A new font goes to the painter at once: the painter resolves it for its device, and that
// font is the one to measure and to lay out in.
void TTextCache::UseFont(QPainter& Painter, const QFont& Font, QFont::StyleStrategy Added,
                         QFont::HintingPreference Hinting) {
    const QPaintDevice* Device = Painter.device();
    const int DpiX = Device->logicalDpiX();
    const int DpiY = Device->logicalDpiY();
    const qreal PixelRatio = Device->devicePixelRatio();
    if (TFontSlot* Found = FindSlot(Font, Added, Hinting, DpiX, DpiY, PixelRatio)) {
        FCurrent = Found;
        return;
    }
    TFontSlot& Slot = FSlots[FNextSlot];
    FNextSlot = (FNextSlot + 1) % FSlots.size();
    FSlotCount = std::min(FSlotCount + 1, FSlots.size());
    QFont Prepared = Font;
    Prepared.setStyleStrategy(QFont::StyleStrategy(Font.styleStrategy() | Added));
    if (Hinting != QFont::PreferDefaultHinting)
        Prepared.setHintingPreference(Hinting);
    Painter.setFont(Prepared);
    Slot.Requested = Font;
    Slot.Added = Added;
    Slot.Hinting = Hinting;
    Slot.DpiX = DpiX;
    Slot.DpiY = DpiY;
    Slot.PixelRatio = PixelRatio;
    Slot.Resolved = Painter.font();
    Slot.Metrics = QFontMetrics(Slot.Resolved);
    Slot.Ascent = Slot.Metrics.ascent();
    Slot.Height = Slot.Metrics.height();
    Slot.Texts.clear();
    FCurrent = &Slot;
    FPainterSlot = &Slot;
}

void TTextCache::SetPainterFont(QPainter& Painter) {
    if (FPainterSlot == FCurrent)
        return;
    Painter.setFont(FCurrent->Resolved);
    FPainterSlot = FCurrent;
}

TTextCache::TShaped& TTextCache::Entry(const QString& Text) {
    QHash<QString, TShaped>& Texts = FCurrent->Texts;
    const auto Found = Texts.find(Text);
    if (Found != Texts.end())
        return *Found;
    if (Texts.size() >= MaxTextsPerFont)
        Texts.clear();
    // A key of its own: sharing the caller's string would make the caller's next edit of
    // it allocate.
    return *Texts.insert(QString(Text.constData(), Text.size()), TShaped());
}

int TTextCache::Width(const QString& Text) {
    TShaped& Shaped = Entry(Text);
    if (Shaped.Width < 0)
        Shaped.Width = FCurrent->Metrics.horizontalAdvance(Text);
    return Shaped.Width;
}

bool TTextCache::Reusable(const QString& Text) const {
    const QFont& Font = FCurrent->Resolved;
    if (Font.underline() || Font.overline() || Font.strikeOut())
        return false;
    return std::all_of(Text.begin(), Text.end(), PlainLatin1);
}

void TTextCache::Draw(QPainter& Painter, QPointF Baseline, const QString& Text) {
    if (Reusable(Text)) {
        TShaped& Shaped = Entry(Text);
        if (!Shaped.Laid)
            Lay(Shaped, Text, Painter.device());
        if (!Shaped.Runs.isEmpty()) {
            for (const QGlyphRun& Run : Shaped.Runs)
                Painter.drawGlyphRun(Baseline, Run);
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
    QTextLayout Layout(Text, FCurrent->Resolved, Device);
    Layout.beginLayout();
    QTextLine Line = Layout.createLine();
    if (Line.isValid())
        Line.setLineWidth(UnboundedLine);
    Layout.endLayout();
    if (!Line.isValid() || Layout.lineCount() != 1 || Line.textLength() != Text.size())
        return;
    QList<QGlyphRun> Runs = Line.glyphRuns();
    for (QGlyphRun& Run : Runs) {
        QList<QPointF> Positions = Run.positions();
        for (QPointF& P : Positions)
            P.ry() -= Line.ascent();
        Run.setPositions(Positions);
    }
    Shaped.Runs = std::move(Runs);
}
