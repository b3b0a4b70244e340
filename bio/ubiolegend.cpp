#include "bio/ubiolegend.h"

#include "plot/uerrors.h"
#include "plot/uline.h"

#include <algorithm>
#include <string>

namespace {

// The marker in the middle of a stroke is drawn at this half-size whatever the curve's own.
constexpr int32_t LegendMarkerSize = 2;
// Pixels a marked title line gives its stroke and the gap after it.
constexpr int32_t TitleStrokeWidth = 30;

}  // namespace

TBioLegendDrawer::TBioLegendDrawer(QObject* Owner) : TDrawer(Owner) {
    Layer = 0;
}

// The line drawers belong to the catalogue; only the lists go with the legend.
TBioLegendDrawer::~TBioLegendDrawer() = default;

void TBioLegendDrawer::AddRow(TBioLineDrawer* Line, const QString& Name) {
    FLines.emplace_back(Line);
    FNames.append(Name);
    NamesChanged = true;
}

void TBioLegendDrawer::DeleteRow(int32_t Index) {
    if (Index < 0 || Index >= RowCount())
        throw EListError(Index);
    FNames.removeAt(Index);
    FLines.erase(FLines.begin() + Index);
    NamesChanged = true;
}

void TBioLegendDrawer::Paint() {
    if (NamesChanged)
        TranslateNames();
    if (!Title.isEmpty())
        DrawTitleBox();
    DrawCycleBox();
}

// NamesChanged stays set until every name is through, so that a translator that throws is
// asked again at the next paint.
void TBioLegendDrawer::TranslateNames() {
    FShownNames.clear();
    for (const QString& Name : FNames)
        FShownNames.append(Translator ? Translator->Lookup(Name) : Name);
    NamesChanged = false;
}

// A device without a canvas has no font; its text metrics are fixed anyway.
void TBioLegendDrawer::UseFont(TDerivedFont& Cache, const QString& Family, int PointSize) {
    const QFont* Current = Output->GetFont();
    if (!Current)
        return;
    if (!Cache.Valid || !(Cache.Source == *Current)) {
        Cache.Source = *Current;
        Cache.Result = *Current;
        Cache.Result.setFamily(Family);
        Cache.Result.setPointSize(PointSize);
        Cache.Valid = true;
    }
    Output->SetFont(Cache.Result);
}

// The shadow lies one pixel right of and below the box; the border is the box's outermost
// ring of pixels.
void TBioLegendDrawer::FramedBox(TRect& R) {
    Output->FillRect({R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1}, Colors.LegendShadow);
    Output->FillRect(R, Colors.LegendFrame);
    R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    Output->FillRect(R, Colors.LegendFace);
}

void TBioLegendDrawer::DrawTitleBox() {
    UseFont(FTitleFont, QStringLiteral("Tahoma"), 10);
    Output->SetFontColor(BWColors ? Black : Colors.LegendTitle);
    const int32_t Height = Output->TextHeight(Title);
    const bool marked = MarkTitles && !SecondTitle.isEmpty();
    const int32_t indent = marked ? TitleStrokeWidth : 0;
    TRect R{10, 10, 0, 0};
    if (SecondTitle.isEmpty()) {
        R.Bottom = Height + 20;
        R.Right = Output->TextWidth(Title) + 25;
    } else {
        R.Bottom = 2 * Height + 20;
        R.Right = std::max(Output->TextWidth(Title), Output->TextWidth(SecondTitle)) + 25 + indent;
    }
    FramedBox(R);
    // 8 pixels right of and 4 below the face's corner.
    Output->TextOut(19 + indent, 15, Title);
    if (SecondTitle.isEmpty())
        return;
    const int32_t secondY = 15 + Output->TextHeight(QStringLiteral("A"));
    Output->TextOut(19 + indent, secondY, SecondTitle);
    if (marked) {
        TitleStroke(15 + Height / 2, LineSolid);
        TitleStroke(secondY + Height / 2, LineDashDot);
    }
}

void TBioLegendDrawer::TitleStroke(int32_t Y, int32_t Style) {
    const TOutputState saved(*Output, TOutputState::PenColor | TOutputState::LineStyle);
    Output->SetLineStyle(Style);
    // The legend's text colour: black on the light chart, light on the dark one.
    Output->SetPenColor(BWColors ? Black : Colors.LegendText);
    PixelLine(19, Y, 19 + TitleStrokeWidth - 6, Y);
}

int32_t TBioLegendDrawer::VisibleRows() const {
    return static_cast<int32_t>(std::count_if(
        FLines.begin(), FLines.end(), [](const auto& Line) { return Line && Line->Visible; }));
}

// The box is as wide as the longest name as added, hidden rows included, and one row taller
// than its visible rows, so that even an empty legend shows a box.
void TBioLegendDrawer::DrawCycleBox() {
    UseFont(FCycleFont, QStringLiteral("Arial"), 8);
    Output->SetFontColor(Colors.LegendText);
    const int32_t RowHeight = Output->TextHeight(QStringLiteral("RED"));
    int32_t MaxWidth = 0;
    for (const QString& Name : FNames)
        MaxWidth = std::max(MaxWidth, Output->TextWidth(Name));
    const int32_t Width = Scale().Width;
    TRect R{Width - MaxWidth - 55, 5, Width - 5, 5 + RowHeight * (1 + VisibleRows())};
    FramedBox(R);
    const int32_t L = R.Left;
    const int32_t TextX = L + 30;
    int32_t Y = R.Top + 5;
    for (size_t Row = 0; Row < FLines.size(); ++Row) {
        const TBioLineDrawer* Line = FLines[Row];
        if (!Line || !Line->Visible)
            continue;
        Output->SetPenColor(BWColors ? Black : Line->LineColor);
        const int32_t MidY = Y + RowHeight / 2;
        PixelLine(L + 5, MidY, L + 25, MidY);
        if (Line->MarkerSize > 0) {
            DrawMarker(Output, L + 15, MidY, Line->MarkerStyle, LegendMarkerSize);
            // A filled square is filled through the canvas brush and leaves it in the stroke
            // colour; text is drawn on that brush, so the face colour goes back for the name
            // and for the triangles of the rows below.
            if (Output->GetBrushColor() != Colors.LegendFace)
                Output->SetBrushColor(Colors.LegendFace);
        }
        Output->TextOut(TextX, Y, FShownNames.at(static_cast<qsizetype>(Row)));
        Y += RowHeight;
    }
}
