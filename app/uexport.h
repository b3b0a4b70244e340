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

enum class TChartFormat { Png, Jpeg, Svg };
enum class TReportFormat { Html, Pdf };

// The format a file name's suffix asks for, in any letter case: .png, .jpg or .jpeg, .svg;
// none for another suffix.
std::optional<TChartFormat> ChartFormatOf(const QString& Path);
// .html or .htm, .pdf; none for another suffix.
std::optional<TReportFormat> ReportFormatOf(const QString& Path);

// The chart of the inputs at Inputs.Size pixels, as the bytes of a file of that format. An
// SVG draws the same chart as lines, shapes and text at the same places, at the same size
// in pixels, which it scales without showing them. Throws std::bad_alloc when the picture
// cannot be had.
QByteArray ChartBytes(const TChartInputs& Inputs, TChartFormat Format);

// Today's report page as HTML, lines ending in CR LF. Throws EExport when the template is
// missing from the build.
QString ReportPage(const TReportRequest& Request);
// Lays the report page out on Device's pages, its coloured bars included.
void PaintReport(const TReportRequest& Request, QPagedPaintDevice& Device);
// The report as a PDF file of A4 pages.
QByteArray ReportPdf(const TReportRequest& Request);

// The chart drawn at Inputs.Size and scaled to fit Device's page, keeping its proportions.
void PaintChart(const TChartInputs& Inputs, QPagedPaintDevice& Device);

// Writes the chart or the report to Path in the format its suffix asks for, whole or not at
// all. Throws EExport for another suffix (nothing is written) and ESaveFile for a file that
// cannot be written (the old one stays).
void ExportChart(const TChartInputs& Inputs, const QString& Path);
void ExportReport(const TReportRequest& Request, const QString& Path);
