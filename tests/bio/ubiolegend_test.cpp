#include "bio/ubiolegend.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "qtprinters.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Neither a colour of the boxes nor of a cycle, so that every pixel the legend paints shows.
constexpr TColor Background = 0x00C8E8F0;

constexpr int32_t Width = 420;
constexpr int32_t Height = 240;

// Sets Device's font to its current font in Family at PointSize, as the legend derives its
// fonts; the application font underlies both.
void UseFont(TBaseOutput& Device, const QString& Family, int PointSize) {
    QFont Font = *Device.GetFont();
    Font.setFamily(Family);
    Font.setPointSize(PointSize);
    Device.SetFont(Font);
}

// Text metrics of the legend's two fonts, taken from a device of their own.
struct TMetrics {
    TMetrics(const QString& Family, int PointSize) { UseFont(Device, Family, PointSize); }
    int32_t Width(const QString& Text) const { return Device.TextWidth(Text); }
    int32_t Height() const { return Device.TextHeight(QStringLiteral("A")); }
    TBitmapOutput Device{8, 8};
};

// Kept for the whole run and never destroyed: fonts must not outlive the application.
const TMetrics& TitleMetrics() {
    static const TMetrics* Metrics = new TMetrics(QStringLiteral("Tahoma"), 10);
    return *Metrics;
}

const TMetrics& CycleMetrics() {
    static const TMetrics* Metrics = new TMetrics(QStringLiteral("Arial"), 8);
    return *Metrics;
}

// The outer rectangle of the cycle box for names as wide as MaxWidth and Visible rows.
TRect CycleBox(int32_t MaxWidth, int32_t Visible) {
    return {Width - MaxWidth - 55, 5, Width - 5, 5 + CycleMetrics().Height() * (1 + Visible)};
}

// The legend's picture built from the device's primitives: boxes as shadow, border and face,
// text, strokes and markers, each where the legend should put it.
class TPicture {
public:
    TPicture() {
        Device.SetBrushColor(Background);
        Device.Clear();
    }

    void Box(const TRect& R) {
        Device.FillRect({R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1}, Black);
        Device.FillRect(R, Grey);
        Device.FillRect({R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1}, White);
    }
    void Title(TColor Color, const QString& First, const QString& Second = {}) {
        UseFont(Device, QStringLiteral("Tahoma"), 10);
        Device.SetFontColor(Color);
        Device.TextOut(19, 15, First);
        if (!Second.isEmpty())
            Device.TextOut(19, 15 + TitleMetrics().Height(), Second);
    }
    // Row Index of the visible rows in the box whose outer rectangle is Box. Triangles are
    // filled with the face's white and names are written on it.
    void Row(const TRect& Box, int32_t Index, TColor Color, int32_t MarkerStyle,
             const QString& Name) {
        const int32_t L = Box.Left + 1;
        const int32_t Y = 11 + Index * CycleMetrics().Height();
        const int32_t MidY = Y + CycleMetrics().Height() / 2;
        Device.SetBrushColor(White);
        Device.SetPenColor(Color);
        Device.MoveTo(L + 5, MidY);
        Device.LineTo(L + 25, MidY);
        DrawMarker(&Device, L + 15, MidY, MarkerStyle, 2);
        Device.SetBrushColor(White);
        UseFont(Device, QStringLiteral("Arial"), 8);
        Device.SetFontColor(Black);
        Device.TextOut(L + 30, Y, Name);
    }

    TBitmapOutput Device{Width, Height};
};

// The pixels where two pictures differ, with the first few of them named.
testing::AssertionResult SamePicture(const QImage& Actual, const QImage& Expected) {
    int Count = 0;
    std::string First;
    for (int y = 0; y < Actual.height(); ++y) {
        for (int x = 0; x < Actual.width(); ++x) {
            if (Actual.pixel(x, y) == Expected.pixel(x, y))
                continue;
            if (++Count <= 5) {
                First += " (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                         QColor(Actual.pixel(x, y)).name().toStdString() + " for " +
                         QColor(Expected.pixel(x, y)).name().toStdString() + ";";
            }
        }
    }
    if (Count == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Count << " pixels differ:" << First;
}

int CountIn(const QImage& Image, const TRect& R, TColor Color) {
    int Count = 0;
    for (int y = R.Top; y < R.Bottom; ++y) {
        for (int x = R.Left; x < R.Right; ++x)
            Count += Image.pixel(x, y) == Rgb(Color);
    }
    return Count;
}

struct TCycle {
    const char* Name;
    TColor Color;
    int32_t MarkerStyle;
};

// The seven default cycles.
const std::vector<TCycle> DefaultCycles = {
    {"Physical", Red, 4},        {"Sensitivity", DarkGreen, 1}, {"Intellectual", Blue, 2},
    {"Intuitional", Maroon, 10}, {"Aesthetic", Purple, 7},      {"Self-awareness", Teal, 8},
    {"Spiritual", Navy, 9},
};

// A legend alone in a drawer collection over a device of Width × Height pixels.
class BioLegend : public testing::Test {
protected:
    BioLegend() {
        Drawers.Output = &Device;
        Drawers.Scale = {1, 1, 0, 0, double(Width), double(Height), Width, Height};
        Drawers.Add(&Legend);
    }

    TBioLineDrawer& AddCycle(const TCycle& Cycle, bool Visible = true) {
        Lines.push_back(std::make_unique<TBioLineDrawer>());
        TBioLineDrawer& Line = *Lines.back();
        Line.LineColor = Cycle.Color;
        Line.MarkerStyle = Cycle.MarkerStyle;
        Line.Visible = Visible;
        Legend.AddRow(&Line, QString::fromUtf8(Cycle.Name));
        return Line;
    }

    void Paint(bool BlackAndWhite = false) {
        Device.SetBrushColor(Background);
        Device.Clear();
        Drawers.BWColors = BlackAndWhite;
        Drawers.PaintAll();
    }

    QRgb At(int X, int Y) const { return Device.Bitmap().pixel(X, Y); }

    TBitmapOutput Device{Width, Height};
    TGColl Drawers;
    std::vector<std::unique_ptr<TBioLineDrawer>> Lines;
    TBioLegendDrawer Legend;
};

// ---------------------------------------------------------------------------------------
// Title box

TEST_F(BioLegend, OneLineTitleBoxAndAnEmptyCycleBox) {
    Legend.Title = QStringLiteral("Orvel, 12/03/1990");
    Paint();

    const int32_t H = TitleMetrics().Height();
    const TRect Title{10, 10, TitleMetrics().Width(Legend.Title) + 25, H + 20};
    const TRect Cycles = CycleBox(0, 0);
    TPicture Expected;
    Expected.Box(Title);
    Expected.Title(Maroon, Legend.Title);
    Expected.Box(Cycles);
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));

    // The corners, read directly: grey border, black shadow one pixel right and down,
    // untouched beyond, white face.
    EXPECT_EQ(At(10, 10), Rgb(Grey));
    EXPECT_EQ(At(Title.Right - 1, Title.Bottom - 1), Rgb(Grey));
    EXPECT_EQ(At(Title.Right, Title.Bottom), Rgb(Black));
    EXPECT_EQ(At(Title.Right, 10), Rgb(Background));
    EXPECT_EQ(At(10, Title.Bottom), Rgb(Background));
    EXPECT_EQ(At(11, 11), Rgb(White));
    EXPECT_GT(CountIn(Device.Bitmap(), {19, 15, Title.Right - 1, 15 + H}, Maroon), 0);
    // An empty legend still shows a white box one row high at the top right.
    EXPECT_EQ(CountIn(Device.Bitmap(), {Cycles.Left + 1, 6, Width - 6, Cycles.Bottom - 1}, White),
              (Cycles.Right - Cycles.Left - 2) * (Cycles.Bottom - Cycles.Top - 2));
    EXPECT_EQ(At(Width - 5, Cycles.Bottom), Rgb(Black));
}

TEST_F(BioLegend, TwoLineTitleBoxIsAsWideAsItsLongerLine) {
    const std::vector<std::pair<QString, QString>> Titles = {
        {QStringLiteral("Orvel"), QStringLiteral("Second person, 01/02/1985")},
        {QStringLiteral("A rather long first title"), QStringLiteral("Ann")},
    };
    for (const auto& [First, Second] : Titles) {
        SCOPED_TRACE(First.toStdString());
        Legend.Title = First;
        Legend.SecondTitle = Second;
        Paint();
        const TMetrics& M = TitleMetrics();
        const TRect Title{10, 10, std::max(M.Width(First), M.Width(Second)) + 25,
                          2 * M.Height() + 20};
        TPicture Expected;
        Expected.Box(Title);
        Expected.Title(Maroon, First, Second);
        Expected.Box(CycleBox(0, 0));
        EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
        EXPECT_GT(CountIn(Device.Bitmap(), {19, 15 + M.Height(), Title.Right - 1, Title.Bottom - 1},
                          Maroon),
                  0);
    }
}

// With a second person beside the first, each title line starts with a stroke in its curves'
// style: solid for the first person, dash-dot for the second. A single title stays as it was.
TEST_F(BioLegend, MarkedTitlesTellTheSecondPersonsCurvesApart) {
    Legend.Title = QStringLiteral("Orvel");
    Legend.SecondTitle = QStringLiteral("Ann, 01/02/1985");
    Legend.MarkTitles = true;
    Paint();

    const TMetrics& M = TitleMetrics();
    const TRect Title{10, 10, M.Width(Legend.SecondTitle) + 25 + 30, 2 * M.Height() + 20};
    const int32_t FirstY = 15 + M.Height() / 2;
    const int32_t SecondY = 15 + M.Height() + M.Height() / 2;
    TPicture Expected;
    Expected.Box(Title);
    UseFont(Expected.Device, QStringLiteral("Tahoma"), 10);
    Expected.Device.SetFontColor(Maroon);
    Expected.Device.TextOut(49, 15, Legend.Title);
    Expected.Device.TextOut(49, 15 + M.Height(), Legend.SecondTitle);
    Expected.Device.SetPenColor(Black);
    Expected.Device.MoveTo(19, FirstY);
    Expected.Device.LineTo(43, FirstY);
    Expected.Device.SetLineStyle(LineDashDot);
    Expected.Device.MoveTo(19, SecondY);
    Expected.Device.LineTo(43, SecondY);
    Expected.Device.SetLineStyle(LineSolid);
    Expected.Box(CycleBox(0, 0));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));

    // Read directly: the first stroke is whole, the second broken, and they differ.
    const int Solid = CountIn(Device.Bitmap(), {19, FirstY, 43, FirstY + 1}, Black);
    const int Broken = CountIn(Device.Bitmap(), {19, SecondY, 43, SecondY + 1}, Black);
    EXPECT_EQ(Solid, 24);
    EXPECT_GT(Broken, 0);
    EXPECT_LT(Broken, 24);

    // On the dark chart the strokes take the legend's light text colour, so that they stay
    // visible on its dark face.
    Legend.Colors = ChartColors({TChartTheme::Dark, TChartPalette::Classic});
    Paint();
    const TColor Light = Legend.Colors.LegendText;
    EXPECT_EQ(CountIn(Device.Bitmap(), {19, FirstY, 43, FirstY + 1}, Light), 24);
    EXPECT_GT(CountIn(Device.Bitmap(), {19, SecondY, 43, SecondY + 1}, Light), 0);
    EXPECT_EQ(CountIn(Device.Bitmap(), {19, FirstY, 43, SecondY + 1}, Black), 0);
    Legend.Colors = ChartColors({});

    // One title alone has nothing to tell apart.
    Legend.SecondTitle.clear();
    Paint();
    TPicture Single;
    Single.Box({10, 10, M.Width(Legend.Title) + 25, M.Height() + 20});
    Single.Title(Maroon, Legend.Title);
    Single.Box(CycleBox(0, 0));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Single.Device.Bitmap()));
}

TEST_F(BioLegend, NoTitleMeansNoTitleBoxEvenWithASecondTitle) {
    Legend.SecondTitle = QStringLiteral("Ann");
    AddCycle(DefaultCycles[0]);
    Paint();
    TPicture Expected;
    const TRect Cycles = CycleBox(CycleMetrics().Width(QStringLiteral("Physical")), 1);
    Expected.Box(Cycles);
    Expected.Row(Cycles, 0, Red, 4, QStringLiteral("Physical"));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
    EXPECT_EQ(At(10, 10), Rgb(Background));
}

// ---------------------------------------------------------------------------------------
// Cycle box

TEST_F(BioLegend, ListsTheVisibleRowsInOrderWithoutGaps) {
    AddCycle(DefaultCycles[0]);
    AddCycle(DefaultCycles[1], false);
    AddCycle(DefaultCycles[2]);
    TBioLineDrawer& NoMarker = AddCycle(DefaultCycles[3]);
    NoMarker.MarkerSize = 0;
    Paint();

    const TMetrics& M = CycleMetrics();
    int32_t MaxWidth = 0;
    for (int i = 0; i < 4; ++i)
        MaxWidth = std::max(MaxWidth, M.Width(QString::fromUtf8(DefaultCycles[i].Name)));
    const TRect Box = CycleBox(MaxWidth, 3);
    TPicture Expected;
    Expected.Box(Box);
    Expected.Row(Box, 0, Red, 4, QStringLiteral("Physical"));
    Expected.Row(Box, 1, Blue, 2, QStringLiteral("Intellectual"));
    Expected.Row(Box, 2, Maroon, MarkerNone, QStringLiteral("Intuitional"));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));

    // Read directly: the first stroke runs from L + 5 to L + 24 with a square of half-size 2
    // round L + 15; the hidden row's colour shows nowhere; the marker-less row is a stroke only.
    const int32_t L = Box.Left + 1;
    const int32_t MidY = 11 + M.Height() / 2;
    EXPECT_EQ(At(L + 5, MidY), Rgb(Red));
    EXPECT_EQ(At(L + 24, MidY), Rgb(Red));
    EXPECT_EQ(At(L + 25, MidY), Rgb(White));
    EXPECT_EQ(At(L + 13, MidY - 2), Rgb(Red));
    EXPECT_EQ(At(L + 17, MidY + 2), Rgb(Red));
    const QImage& Image = Device.Bitmap();
    EXPECT_EQ(CountIn(Image, {0, 0, Width, Height}, DarkGreen), 0);
    const int32_t ThirdMid = MidY + 2 * M.Height();
    EXPECT_EQ(CountIn(Image, {L, ThirdMid - 2, L + 30, ThirdMid + 3}, Maroon), 20);
    EXPECT_EQ(CountIn(Image, {L, ThirdMid, L + 30, ThirdMid + 1}, Maroon), 20);
}

TEST_F(BioLegend, AHiddenRowWithTheLongestNameStillWidensTheBox) {
    const TCycle Long{"A hidden cycle with a very long name", DarkGreen, 1};
    AddCycle(DefaultCycles[0]);
    AddCycle(Long, false);
    Paint();
    const TRect Box = CycleBox(CycleMetrics().Width(QString::fromUtf8(Long.Name)), 1);
    ASSERT_GT(CycleMetrics().Width(QString::fromUtf8(Long.Name)),
              CycleMetrics().Width(QStringLiteral("Physical")));
    EXPECT_EQ(At(Box.Left, 20), Rgb(Grey));
    EXPECT_EQ(At(Box.Left - 1, 20), Rgb(Background));
    TPicture Expected;
    Expected.Box(Box);
    Expected.Row(Box, 0, Red, 4, QStringLiteral("Physical"));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
}

TEST_F(BioLegend, WithNoVisibleRowTheBoxIsEmptyAndOneRowHigh) {
    AddCycle(DefaultCycles[4], false);
    AddCycle(DefaultCycles[2], false);
    Paint();
    TPicture Expected;
    Expected.Box(CycleBox(CycleMetrics().Width(QStringLiteral("Intellectual")), 0));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
}

TEST_F(BioLegend, SevenVisibleCyclesGiveABoxEightRowsHigh) {
    for (const TCycle& Cycle : DefaultCycles)
        AddCycle(Cycle);
    Paint();

    const TMetrics& M = CycleMetrics();
    int32_t MaxWidth = 0;
    for (const QString& Name : Legend.Names())
        MaxWidth = std::max(MaxWidth, M.Width(Name));
    const TRect Box = CycleBox(MaxWidth, 7);
    EXPECT_EQ(Box.Bottom, 5 + 8 * M.Height());
    // The rectangle ends at Width − 5, its shadow one pixel further right.
    EXPECT_EQ(At(Width - 6, 30), Rgb(Grey));
    EXPECT_EQ(At(Width - 5, 30), Rgb(Black));
    EXPECT_EQ(At(Width - 4, 30), Rgb(Background));
    EXPECT_EQ(At(Width - 5, 5), Rgb(Background));
    EXPECT_EQ(At(Width - 5, Box.Bottom), Rgb(Black));

    TPicture Expected;
    Expected.Box(Box);
    for (int i = 0; i < 7; ++i) {
        const TCycle& C = DefaultCycles[size_t(i)];
        Expected.Row(Box, i, C.Color, C.MarkerStyle, QString::fromUtf8(C.Name));
    }
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
    // The eighth row is left empty.
    const int32_t Last = 11 + 7 * M.Height();
    EXPECT_EQ(CountIn(Device.Bitmap(), {Box.Left + 1, Last, Width - 6, Box.Bottom - 1}, White),
              (Width - 6 - Box.Left - 1) * (Box.Bottom - 1 - Last));
}

// A filled square is filled through the canvas brush, which text and triangles use too:
// the name beside it and the triangle below must still be on the white face, also in black
// and white, where a black name on a black box would vanish.
TEST_F(BioLegend, NamesAndTrianglesAfterAFilledSquareStayOnTheWhiteFace) {
    AddCycle(DefaultCycles[6]);
    AddCycle(DefaultCycles[4]);
    const TMetrics& M = CycleMetrics();
    const TRect Box = CycleBox(
        std::max(M.Width(QStringLiteral("Spiritual")), M.Width(QStringLiteral("Aesthetic"))), 2);
    const int32_t L = Box.Left + 1;
    const int32_t MidY = 11 + M.Height() / 2;
    for (const bool BlackAndWhite : {false, true}) {
        SCOPED_TRACE(BlackAndWhite ? "black and white" : "colour");
        Paint(BlackAndWhite);
        TPicture Expected;
        Expected.Box(Box);
        Expected.Row(Box, 0, BlackAndWhite ? Black : Navy, 9, QStringLiteral("Spiritual"));
        Expected.Row(Box, 1, BlackAndWhite ? Black : Purple, 7, QStringLiteral("Aesthetic"));
        EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));

        const QImage& Image = Device.Bitmap();
        const TRect Name{L + 30, 11, L + 30 + M.Width(QStringLiteral("Spiritual")),
                         11 + M.Height()};
        EXPECT_GT(CountIn(Image, Name, White), 0);
        EXPECT_GT(CountIn(Image, Name, Black), 0);
        if (!BlackAndWhite) {
            // Navy only in the first stroke and its square.
            EXPECT_EQ(CountIn(Image, {L + 5, MidY - 2, L + 25, MidY + 3}, Navy),
                      CountIn(Image, {0, 0, Width, Height}, Navy));
        }
    }
}

TEST_F(BioLegend, BlackAndWhiteDrawsTextStrokesAndMarkersBlack) {
    Legend.Title = QStringLiteral("Orvel");
    for (const TCycle& Cycle : DefaultCycles)
        AddCycle(Cycle);
    Paint(true);
    const QImage& Image = Device.Bitmap();
    int Others = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const QRgb P = Image.pixel(x, y);
            // Antialiased black text adds greys between black and the face.
            Others += P != Rgb(Background) && !(qRed(P) == qGreen(P) && qGreen(P) == qBlue(P));
        }
    }
    EXPECT_EQ(Others, 0);

    const TMetrics& T = TitleMetrics();
    TPicture Expected;
    Expected.Box({10, 10, T.Width(Legend.Title) + 25, T.Height() + 20});
    Expected.Title(Black, Legend.Title);
    int32_t MaxWidth = 0;
    for (const QString& Name : Legend.Names())
        MaxWidth = std::max(MaxWidth, CycleMetrics().Width(Name));
    const TRect Box = CycleBox(MaxWidth, 7);
    Expected.Box(Box);
    for (int i = 0; i < 7; ++i) {
        const TCycle& C = DefaultCycles[size_t(i)];
        Expected.Row(Box, i, Black, C.MarkerStyle, QString::fromUtf8(C.Name));
    }
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
    EXPECT_EQ(At(Box.Left + 1 + 5, 11 + CycleMetrics().Height() / 2), Rgb(Black));
}

// ---------------------------------------------------------------------------------------
// Names and rows

TEST_F(BioLegend, GermanTranslatorShowsTranslatedNamesFromTheResource) {
    TLang Translator;
    Translator.Resource = QStringLiteral("cust_lng");
    Translator.Lang = QStringLiteral("Deu");
    Legend.Translator = &Translator;
    AddCycle(DefaultCycles[0]);
    AddCycle(DefaultCycles[1]);
    AddCycle(DefaultCycles[2]);
    Paint();

    const QStringList German = {QStringLiteral("Körperlich"), QStringLiteral("Sensibilität"),
                                QStringLiteral("Intellektuell")};
    EXPECT_EQ(Legend.ShownNames(), German);
    EXPECT_FALSE(Legend.NamesChanged);
    // The box is measured on the names as added.
    int32_t MaxWidth = 0;
    for (const QString& Name : Legend.Names())
        MaxWidth = std::max(MaxWidth, CycleMetrics().Width(Name));
    const TRect Box = CycleBox(MaxWidth, 3);
    TPicture Expected;
    Expected.Box(Box);
    for (int i = 0; i < 3; ++i) {
        const TCycle& C = DefaultCycles[size_t(i)];
        Expected.Row(Box, i, C.Color, C.MarkerStyle, German[i]);
    }
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));

    // A new language shows only once the rows change again.
    Translator.Lang = QStringLiteral("Eng");
    Paint();
    EXPECT_EQ(Legend.ShownNames(), German);
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
    AddCycle(DefaultCycles[6]);
    EXPECT_TRUE(Legend.NamesChanged);
    Paint();
    EXPECT_EQ(Legend.ShownNames(),
              (QStringList{QStringLiteral("Physical"), QStringLiteral("Sensitivity"),
                           QStringLiteral("Intellectual"), QStringLiteral("Spiritual")}));
    Translator.Lang = QStringLiteral("Deu");
    Legend.DeleteRow(3);
    Paint();
    EXPECT_EQ(Legend.ShownNames(), German);
}

TEST_F(BioLegend, DeleteRowRemovesTheRowAndItsLine) {
    TBioLineDrawer& Physical = AddCycle(DefaultCycles[0]);
    AddCycle(DefaultCycles[1]);
    TBioLineDrawer& Intellectual = AddCycle(DefaultCycles[2]);
    Paint();
    Legend.DeleteRow(1);
    EXPECT_TRUE(Legend.NamesChanged);
    ASSERT_EQ(Legend.RowCount(), 2);
    EXPECT_EQ(Legend.Names(),
              (QStringList{QStringLiteral("Physical"), QStringLiteral("Intellectual")}));
    EXPECT_EQ(Legend.Line(0), &Physical);
    EXPECT_EQ(Legend.Line(1), &Intellectual);

    Paint();
    const TMetrics& M = CycleMetrics();
    const TRect Box = CycleBox(M.Width(QStringLiteral("Intellectual")), 2);
    TPicture Expected;
    Expected.Box(Box);
    Expected.Row(Box, 0, Red, 4, QStringLiteral("Physical"));
    Expected.Row(Box, 1, Blue, 2, QStringLiteral("Intellectual"));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
}

TEST_F(BioLegend, DeleteRowOutsideTheRowsChangesNothing) {
    AddCycle(DefaultCycles[0]);
    AddCycle(DefaultCycles[1]);
    Paint();
    for (const int32_t Index : {-1, 2, 100}) {
        SCOPED_TRACE(Index);
        ExpectThrowsWith<EListError>([&] { Legend.DeleteRow(Index); },
                                     "List index out of bounds (" + std::to_string(Index) + ")");
        EXPECT_EQ(Legend.RowCount(), 2);
        EXPECT_EQ(Legend.Line(1), Lines[1].get());
        EXPECT_FALSE(Legend.NamesChanged);
    }
}

// Without a translator, and for rows whose line is missing or gone, the legend still draws:
// the names show as added, and such rows count as hidden but keep their width.
TEST_F(BioLegend, MissingTranslatorAndMissingLines) {
    AddCycle(DefaultCycles[0]);
    Legend.AddRow(nullptr, QStringLiteral("A row without any line at all"));
    AddCycle({"A row whose line is freed before the paint", DarkGreen, 1});
    Lines.back().reset();
    ASSERT_EQ(Legend.Line(2), nullptr);
    Paint();

    EXPECT_EQ(Legend.ShownNames(), Legend.Names());
    int32_t MaxWidth = 0;
    for (const QString& Name : Legend.Names())
        MaxWidth = std::max(MaxWidth, CycleMetrics().Width(Name));
    const TRect Box = CycleBox(MaxWidth, 1);
    TPicture Expected;
    Expected.Box(Box);
    Expected.Row(Box, 0, Red, 4, QStringLiteral("Physical"));
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Expected.Device.Bitmap()));
}

// ---------------------------------------------------------------------------------------
// Paint protocol and the device afterwards

TEST_F(BioLegend, DrawsNothingOutsideAPaintPass) {
    Legend.Title = QStringLiteral("Orvel");
    AddCycle(DefaultCycles[0]);
    Device.SetBrushColor(Background);
    Device.Clear();
    const QImage Before = Device.Bitmap().copy();
    Legend.Output = &Device;
    Legend.SetScale(Drawers.Scale);
    Legend.Draw();
    EXPECT_TRUE(SamePicture(Device.Bitmap(), Before));
    EXPECT_TRUE(Legend.NamesChanged);
    EXPECT_TRUE(Legend.Changed());
}

TEST_F(BioLegend, LeavesTheCycleBoxFontAndBlackTextOnTheDevice) {
    QFont Bold = *Device.GetFont();
    Bold.setBold(true);
    Device.SetFont(Bold);
    Legend.Title = QStringLiteral("Orvel");
    TBioLineDrawer& Line = AddCycle(DefaultCycles[2]);
    Paint();
    ASSERT_NE(Device.GetFont(), nullptr);
    EXPECT_EQ(Device.GetFont()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(Device.GetFont()->pointSize(), 8);
    // Only family and size are the legend's; the rest of the device's font stays.
    EXPECT_TRUE(Device.GetFont()->bold());
    EXPECT_EQ(Device.FontColor(), Black);
    EXPECT_EQ(Device.GetPenColor(), Line.LineColor);
}

// A device without a canvas has no font; the legend lays its boxes out on the device's own
// metrics, in the order shadow, border, face, title box first.
class TRecordingOutput : public TBaseOutput {
public:
    TRecordingOutput() : TBaseOutput(::Width, ::Height) {}
    void FillRect(const TRect& R, TColor Color) override { Fills.push_back({R, Color}); }
    struct TFill {
        TRect R;
        TColor Color;
    };
    std::vector<TFill> Fills;
};

TEST_F(BioLegend, ADeviceWithoutFontGetsBoxesOnItsOwnMetrics) {
    TRecordingOutput Recorder;
    Drawers.Output = &Recorder;
    Legend.Title = QStringLiteral("Orvel");
    AddCycle(DefaultCycles[0]);
    Drawers.PaintAll();
    // Text is 1 × 1 pixels on such a device.
    const std::vector<std::pair<std::array<int32_t, 4>, TColor>> Expected = {
        {{11, 11, 27, 22}, Black},
        {{10, 10, 26, 21}, Grey},
        {{11, 11, 25, 20}, White},
        {{Width - 55, 6, Width - 4, 8}, Black},
        {{Width - 56, 5, Width - 5, 7}, Grey},
        {{Width - 55, 6, Width - 6, 6}, White},
    };
    ASSERT_EQ(Recorder.Fills.size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i) {
        SCOPED_TRACE(i);
        const TRect& R = Recorder.Fills[i].R;
        EXPECT_EQ((std::array<int32_t, 4>{R.Left, R.Top, R.Right, R.Bottom}), Expected[i].first);
        EXPECT_EQ(Recorder.Fills[i].Color, Expected[i].second);
    }
}

}  // namespace
