#include "app/uexport.h"

#include "app/usavefile.h"
#include "app/usvgtidy.h"
#include "bio/umainbio.h"
#include "lang/utext.h"
#include "plot/udscene.h"
#include "plot/uoutput.h"
#include "plot/uvectoroutput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextDocument>

#include <new>

namespace {

// Draws the chart as the Cycles tab does, straight into a bitmap of the requested size.
QImage ChartPicture(const TChartInputs& Inputs) {
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    TBitmapOutput bitmap(Inputs.Size.width(), Inputs.Size.height(), Inputs.Scale);
    chart.Scene()->RenderPicture(bitmap, Inputs.Size.width(), Inputs.Size.height());
    QImage picture = bitmap.Bitmap();
    if (picture.isNull())
        throw std::bad_alloc();
    // The bitmap has the requested size times the scale already; the picture outlives the
    // device.
    return picture;
}

QByteArray EncodedPicture(const QImage& Picture, const char* Format, int Quality) {
    // Encoded in memory first: libpng reports a failed write on standard error by itself,
    // and a full disk deserves one line of ours only.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !Picture.save(&buffer, Format, Quality))
        throw std::bad_alloc();
    return bytes;
}

// The same drawing as the bitmap's, as shapes and text that an SVG records. The chart's
// pixels are the drawing's units.
QByteArray ChartSvg(const TChartInputs& Inputs) {
    const int w = Inputs.Size.width();
    const int h = Inputs.Size.height();
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(w, h));
    generator.setViewBox(QRect(0, 0, w, h));
    generator.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
    // The generator writes the title into the file as it is given: a name with '<' or '&'
    // would leave the file unreadable. Nothing lays the title out beside other text, so it
    // carries no direction marks.
    generator.setTitle(HtmlEscaped(MarkupSafe(PlainChartTitle(Inputs.Person))));
    QPainter painter(&generator);
    {
        TVectorOutput canvas(&painter, w, h);
        chart.Scene()->RenderPicture(canvas, w, h);
    }
    painter.end();
    if (bytes.isEmpty())
        throw std::bad_alloc();
    return PixelSizedSvg(ShortSvgPaths(bytes), QSize(w, h));
}

}  // namespace

std::optional<TChartFormat> ChartFormatOf(const QString& Path) {
    const QString suffix = QFileInfo(Path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TChartFormat::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return TChartFormat::Jpeg;
    if (suffix == QLatin1String("svg"))
        return TChartFormat::Svg;
    return std::nullopt;
}

std::optional<TReportFormat> ReportFormatOf(const QString& Path) {
    const QString suffix = QFileInfo(Path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return TReportFormat::Html;
    if (suffix == QLatin1String("pdf"))
        return TReportFormat::Pdf;
    return std::nullopt;
}

QByteArray ChartBytes(const TChartInputs& Inputs, TChartFormat Format) {
    switch (Format) {
        case TChartFormat::Svg:
            return ChartSvg(Inputs);
        case TChartFormat::Jpeg:
            return EncodedPicture(ChartPicture(Inputs), "JPG", 90);
        case TChartFormat::Png:
            break;
    }
    // Qt maps quality 50 to zlib level 4, which saves a chart in little more than half the
    // time of the default level for a slightly larger file; the pixels are the same.
    constexpr int PngQuality = 50;
    return EncodedPicture(ChartPicture(Inputs), "PNG", PngQuality);
}

QString ReportPage(const TReportRequest& Request) {
    QStringList lines = LoadReportTemplate();
    if (lines.isEmpty())
        throw EExport("the report template is missing from this build");
    BuildReport(lines, Request);
    return JoinReport(lines);
}

void PaintReport(const TReportRequest& Request, QPagedPaintDevice& Device) {
    QTextDocument document;
    document.setHtml(ReportPage(Request));
    document.print(&Device);
}

QByteArray ReportPdf(const TReportRequest& Request) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(Request.PersonName);
        writer.setCreator(QStringLiteral("Trivane"));
        PaintReport(Request, writer);
    }
    if (bytes.isEmpty())
        throw std::bad_alloc();
    return bytes;
}

void PaintChart(const TChartInputs& Inputs, QPagedPaintDevice& Device) {
    const QImage picture = ChartPicture(Inputs);
    QPainter painter(&Device);
    const QRect page = painter.viewport();
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), fitted), picture);
}

void ExportChart(const TChartInputs& Inputs, const QString& Path) {
    const std::optional<TChartFormat> format = ChartFormatOf(Path);
    if (!format)
        throw EExport("a chart is saved as .png, .jpg, .jpeg or .svg");
    SaveFileWhole(Path, ChartBytes(Inputs, *format));
}

void ExportReport(const TReportRequest& Request, const QString& Path) {
    const std::optional<TReportFormat> format = ReportFormatOf(Path);
    if (!format)
        throw EExport("a report is saved as .html, .htm or .pdf");
    SaveFileWhole(Path, *format == TReportFormat::Pdf ? ReportPdf(Request)
                                                     : ReportPage(Request).toUtf8());
}
