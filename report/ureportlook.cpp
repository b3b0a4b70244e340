#include "report/ureportlook.h"

namespace {

// The cycles of the report run in the catalogue's order, so the chart's colours of a look
// serve the bars as they are and one cycle wears one colour in both.
std::array<QString, 7> ChartCycles(TChartLook Look) {
    std::array<QString, 7> colours;
    const TChartColors& chart = ChartColors(Look);
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = HexColor(chart.Cycles[i]);
    return colours;
}

// The page as it always was; its bars keep their own colours for the first three cycles.
TReportColors LightClassic() {
    const std::array<QString, 7> bars{"EA1010", "10AA10", "1010AA", "800000",
                                      "800080", "008080", "000080"};
    return {.Page = "FFFFFF", .Text = "000000", .HeadingFill = "CCF4FF", .Border = "111111",
            .Footer = "008000", .Bars = bars, .Figures = bars, .Decreasing = "801010",
            .Increasing = "108010", .Maximum = "10E010", .Bad = "A01010", .Good = "10A010"};
}

// Light text on the chart's dark background; the trend's reds and greens lightened to match.
TReportColors DarkClassic() {
    const TChartLook look{TChartTheme::Dark, TChartPalette::Classic};
    const std::array<QString, 7> bars = ChartCycles(look);
    return {.Page = HexColor(ChartColors(look).Background), .Text = "E0E0E0",
            .HeadingFill = "173A45", .Border = "808080", .Footer = "70C070", .Bars = bars,
            .Figures = bars, .Decreasing = "FF8080", .Increasing = "70D070",
            .Maximum = "40FF40", .Bad = "FF6060", .Good = "50D050"};
}

// Orange for what reads as bad and blue for what reads as good, instead of red and green. A
// figure is text, so where a bar's colour is too faint for text on white its figure takes a
// deeper tone of the same hue.
TReportColors LightSafe() {
    TReportColors colours = LightClassic();
    colours.Bars = ChartCycles({TChartTheme::Light, TChartPalette::Safe});
    colours.Figures = {"B34F00", "00805D", colours.Bars[2], colours.Bars[3],
                       colours.Bars[4], colours.Bars[5], "2F74A6"};
    colours.Decreasing = "9A4A00";
    colours.Increasing = "005A9C";
    colours.Maximum = "0072B2";
    colours.Bad = "A65200";
    colours.Good = "0066AA";
    return colours;
}

// The same on the dark background, with lighter tones where a figure would be too dim.
TReportColors DarkSafe() {
    TReportColors colours = DarkClassic();
    colours.Bars = ChartCycles({TChartTheme::Dark, TChartPalette::Safe});
    colours.Figures = colours.Bars;
    colours.Figures[0] = "F07830";
    colours.Figures[6] = "3D95D6";
    colours.Decreasing = "F0A040";
    colours.Increasing = "80C0FF";
    colours.Maximum = "56B4E9";
    colours.Bad = "E69F00";
    colours.Good = "60A8FF";
    return colours;
}

}  // namespace

const TReportColors& ReportColors(TChartLook Look) {
    static const TReportColors Light = LightClassic();
    static const TReportColors Dark = DarkClassic();
    static const TReportColors SafeLight = LightSafe();
    static const TReportColors SafeDark = DarkSafe();
    const bool dark = Look.Theme == TChartTheme::Dark;
    if (Look.Palette == TChartPalette::Safe)
        return dark ? SafeDark : SafeLight;
    return dark ? Dark : Light;
}

QString HexColor(TColor Color) {
    return QString::asprintf("%02X%02X%02X", Color & 0xFF, (Color >> 8) & 0xFF,
                             (Color >> 16) & 0xFF);
}

QString RecolouredTemplateLine(const QString& Line, TChartLook Look) {
    if (Look == TChartLook{})
        return Line;
    const TReportColors& colours = ReportColors(Look);
    const auto attribute = [](const char* Name, const QString& Color) {
        return QStringLiteral("%1=\"#%2\"").arg(QLatin1String(Name), Color);
    };
    QString line = Line;
    // The body's text colour too, on a dark page the default black would not show: as an
    // attribute for browsers and as a style for Qt's rich text, which draws the PDF and
    // ignores the attribute.
    line.replace(QLatin1String("bgcolor=white"),
                 attribute("bgcolor", colours.Page) + u' ' + attribute("text", colours.Text) +
                     QStringLiteral(" style=\"color: #%1\"").arg(colours.Text));
    line.replace(QLatin1String(R"(bgcolor="#CCF4FF")"), attribute("bgcolor", colours.HeadingFill));
    line.replace(QLatin1String(R"(bordercolor="#111111")"), attribute("bordercolor", colours.Border));
    line.replace(QLatin1String(R"( color="#008000")"), u' ' + attribute("color", colours.Footer));
    return line;
}
