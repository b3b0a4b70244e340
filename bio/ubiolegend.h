#pragma once

// The legend of the cycle chart: a title box in the top-left corner with the person's name
// and birth date, and a box in the top-right corner that lists the visible cycles, each
// with a short stroke in the cycle's colour, the cycle's marker and its translated name.
// Everything is laid out in pixels of the drawing area.

#include "bio/uchartlook.h"
#include "bio/ubiolines.h"
#include "lang/ulang.h"
#include "plot/udrawer.h"
#include "plot/uoutput.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBioLegendDrawer : public TDrawer {
    Q_OBJECT

public:
    explicit TBioLegendDrawer(QObject* Owner = nullptr);
    ~TBioLegendDrawer() override;

    // Appends a row for Line (not owned) under the phrase key Name; the names are translated
    // again at the next Draw. A row whose line is missing, or has been freed, counts as
    // hidden.
    void AddRow(TBioLineDrawer* Line, const QString& Name);
    // Throws EListError "List index out of bounds (Index)" and changes nothing when there is
    // no such row.
    void DeleteRow(int32_t Index);

    int32_t RowCount() const { return static_cast<int32_t>(FNames.size()); }
    // The line drawer of a row, or null when it is missing or has been freed.
    TBioLineDrawer* Line(int32_t Row) const { return FLines.at(static_cast<size_t>(Row)); }
    // The rows' names as added: phrase keys of the translator.
    const QStringList& Names() const { return FNames; }
    // The names as drawn; rebuilt from Names by the first Draw after NamesChanged was set.
    const QStringList& ShownNames() const { return FShownNames; }

    // First title line; empty means no title box.
    QString Title;
    // Second title line; empty means a one-line title box.
    QString SecondTitle;
    // With a second title: each title line starts with a short stroke in the style of its
    // person's curves (solid, then dash-dot), so that the second person's curves are told
    // apart from the first's.
    bool MarkTitles = false;
    // ShownNames must be rebuilt before the next Draw. Rows set it; a later change of the
    // translator's language shows only once it is set again.
    bool NamesChanged = true;
    // Not owned. Without one the names are shown as added.
    TLang* Translator = nullptr;
    // Of the chart's look: the boxes, the titles and the names.
    TChartColors Colors = ChartColors({});

protected:
    // Leaves the device with the cycle box's font (Arial, 8 points) and black text; its pen
    // keeps the colour of the last stroke.
    void Paint() override;

private:
    // A font derived from another by family and point size, kept so that a repaint over the
    // same device font builds no new font.
    struct TDerivedFont {
        QFont Source;
        QFont Result;
        bool Valid = false;
    };

    void TranslateNames();
    // Sets the output's font to its current font in Family at PointSize.
    void UseFont(TDerivedFont& Cache, const QString& Family, int PointSize);
    // Shadow, grey border and white face of R; R becomes the face.
    void FramedBox(TRect& R);
    void DrawTitleBox();
    // A stroke of the title box in Style, left of the title line whose text starts at Y.
    void TitleStroke(int32_t Y, int32_t Style);
    void DrawCycleBox();
    int32_t VisibleRows() const;

    std::vector<QPointer<TBioLineDrawer>> FLines;
    QStringList FNames;
    QStringList FShownNames;
    TDerivedFont FTitleFont;
    TDerivedFont FCycleFont;
};
