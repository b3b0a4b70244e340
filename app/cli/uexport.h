#pragma once

// The chart and today's report as files and on paper. The command line and the window's
// Export and Print commands go through these functions, so a file looks the same whichever
// made it.

#include "bio/uchartinputs.h"
#include "report/ureport.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

class QPagedPaintDevice;

// A chart or report that cannot be made in the asked form; the message is one line for the
// user.
class EExport : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TChartFormat { Png, Jpeg, Svg, Pdf };
// The page of a chart's PDF: one of the chart's own size, or a sheet of paper across.
enum class TChartPage { Chart, A4, Letter };
enum class TReportFormat { Html, Pdf };

// The format a file name's suffix asks for, in any letter case: .png, .jpg or .jpeg, .svg,
// .pdf; none for another suffix.
std::optional<TChartFormat> ChartFormatOf(const QString& Path);
// .html or .htm, .pdf; none for another suffix.
std::optional<TReportFormat> ReportFormatOf(const QString& Path);

// The chart of the inputs at Inputs.Size pixels, as the bytes of a file of that format. An
// SVG or a PDF draws the same chart as lines, shapes and text at the same places, which it
// scales without showing pixels: an SVG of the same size in pixels, a PDF on Page, where a
// pixel is a 96th of an inch on a page of the chart's size and the chart is scaled to fit a
// sheet of paper. Throws std::bad_alloc when the picture cannot be had.
QByteArray ChartBytes(const TChartInputs& Inputs, TChartFormat Format,
                      TChartPage Page = TChartPage::Chart);

// Today's report page as HTML, lines ending in CR LF. Throws EExport when the template is
// missing from the build.
QString ReportPage(const TReportRequest& Request);
// Lays the report page out on Device's pages, its coloured bars included.
void PaintReport(const TReportRequest& Request, QPagedPaintDevice& Device);
// The report as a PDF file of A4 pages.
QByteArray ReportPdf(const TReportRequest& Request);

// The chart laid out at Inputs.Size, drawn as shapes and text at the device's own resolution,
// scaled to fit Device's page and centred on it, keeping its proportions.
void PaintChart(const TChartInputs& Inputs, QPagedPaintDevice& Device);

// Writes the chart or the report to Path in the format its suffix asks for, whole or not at
// all; a chart's PDF has a page of the chart's size. Throws EExport for another suffix
// (nothing is written) and ESaveFile for a file that cannot be written (the old one stays).
void ExportChart(const TChartInputs& Inputs, const QString& Path);
void ExportReport(const TReportRequest& Request, const QString& Path);
