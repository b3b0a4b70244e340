#include "app/cli/uexport.h"

#include "app/cli/ureportpaper.h"
#include "app/settings/usavefile.h"
#include "bio/umainbio.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utext.h"
#include "plot/udscene.h"
#include "plot/uoutput.h"
#include "plot/usvgdevice.h"
#include "plot/uvectoroutput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <new>

namespace {

// The pixels of Picture as an image of their own that shares them: an image that a painter
// draws on is copied whole by whoever takes it, the encoders included, and a picture of
// 8192 × 8192 pixels takes 256 MiB. It is valid as long as Picture's pixels are.
QImage SharedPixels(const QImage& Picture) {
    QImage pixels(Picture.constBits(), Picture.width(), Picture.height(), Picture.bytesPerLine(),
                  Picture.format());
    pixels.setDotsPerMeterX(Picture.dotsPerMeterX());
    pixels.setDotsPerMeterY(Picture.dotsPerMeterY());
    pixels.setDevicePixelRatio(Picture.devicePixelRatio());
    return pixels;
}

// Draws the chart as the Cycles tab does, straight into a bitmap of the requested size, and
// encodes the bitmap's own pixels.
QByteArray EncodedChart(const TChartInputs& Inputs, const char* Format, int Quality) {
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    TBitmapOutput bitmap(Inputs.Size.width(), Inputs.Size.height(), Inputs.Scale);
    chart.Scene()->RenderPicture(bitmap, Inputs.Size.width(), Inputs.Size.height());
    const QImage picture = SharedPixels(bitmap.Bitmap());
    if (picture.isNull())
        throw std::bad_alloc();
    // Encoded in memory first: libpng reports a failed write on standard error by itself,
    // and a full disk deserves one line of ours only.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, Format, Quality))
        throw std::bad_alloc();
    return bytes;
}

// The chart at Inputs.Size pixels as shapes and text through a vector device, scaled to
// fit Target and centred in it, its proportions kept. Clipped, nothing of it reaches past
// the chart's own rectangle.
void DrawChartShapes(const TChartInputs& Inputs, QPainter& Painter, const QRectF& Target,
                     bool Clipped) {
    const int w = Inputs.Size.width();
    const int h = Inputs.Size.height();
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    const QSizeF fitted = QSizeF(w, h).scaled(Target.size(), Qt::KeepAspectRatio);
    Painter.save();
    Painter.translate(Target.center() - QPointF(fitted.width(), fitted.height()) / 2);
    Painter.scale(fitted.width() / w, fitted.height() / h);
    if (Clipped)
        Painter.setClipRect(QRectF(0, 0, w, h));
    {
        TVectorOutput canvas(&Painter, w, h);
        chart.Scene()->RenderPicture(canvas, w, h);
    }
    Painter.restore();
}

// The same drawing as the bitmap's, as shapes and text that an SVG records. The chart's
// pixels are the drawing's units.
QByteArray ChartSvg(const TChartInputs& Inputs) {
    const QSize size = Inputs.Size;
    // Nothing lays the title out beside other text, so it carries no direction marks.
    TSvgDevice drawing(size, MarkupSafe(PlainChartTitle(Inputs.Person)));
    QPainter painter(&drawing);
    // The view box shows the chart alone; a clip would only add to the file.
    DrawChartShapes(Inputs, painter, QRectF(QPointF(0, 0), QSizeF(size)), false);
    painter.end();
    if (drawing.Svg().isEmpty())
        throw std::bad_alloc();
    return drawing.Svg();
}

// The page of a chart's PDF: the chart's own size, a pixel being a 96th of an inch as on a
// screen, or a sheet of paper across with a margin of a centimetre.
QPageLayout ChartPageLayout(const TChartInputs& Inputs, TChartPage Page) {
    if (Page == TChartPage::Chart) {
        const QSizeF size = QSizeF(Inputs.Size) * 25.4 / 96;
        return QPageLayout(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF());
    }
    const QPageSize paper(Page == TChartPage::Letter ? QPageSize::Letter : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QByteArray ChartPdf(const TChartInputs& Inputs, TChartPage Page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ChartPageLayout(Inputs, Page));
        writer.setTitle(PlainChartTitle(Inputs.Person));
        writer.setCreator(QStringLiteral("Trivane"));
        QPainter painter(&writer);
        DrawChartShapes(Inputs, painter, QRectF(0, 0, writer.width(), writer.height()), true);
    }
    if (bytes.isEmpty())
        throw std::bad_alloc();
    return bytes;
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
    if (suffix == QLatin1String("pdf"))
        return TChartFormat::Pdf;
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

QByteArray ChartBytes(const TChartInputs& Inputs, TChartFormat Format, TChartPage Page) {
    switch (Format) {
        case TChartFormat::Svg:
            return ChartSvg(Inputs);
        case TChartFormat::Pdf:
            return ChartPdf(Inputs, Page);
        case TChartFormat::Jpeg:
            return EncodedChart(Inputs, "JPG", 90);
        case TChartFormat::Png:
            break;
    }
    // Qt maps quality 50 to zlib level 4, which saves a chart in little more than half the
    // time of the default level for a slightly larger file; the pixels are the same.
    constexpr int PngQuality = 50;
    return EncodedChart(Inputs, "PNG", PngQuality);
}

namespace {

// The template's own words in the report's language: the title, the language the page
// declares and the footer. The phrase file holds them beside the report's other phrases.
void SpeakTemplate(QStringList& Lines, const QString& Lang) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = Lang;
    phrases.Fallback = ReportLang;
    const TLanguage* language = LanguageOf(Lang);
    const QString iso = QString::fromLatin1(language ? language->Iso : "en");
    for (QString& line : Lines) {
        for (const QString& words :
             {QStringLiteral("Trivane Report"), QStringLiteral("Generated by Trivane")}) {
            if (line.contains(words))
                line.replace(words, phrases.Lookup(words).toHtmlEscaped());
        }
        line.replace(QStringLiteral("content=\"en-us\""),
                     QStringLiteral("content=\"%1\"").arg(iso));
    }
}

}  // namespace

QString ReportPage(const TReportRequest& Request) {
    QStringList lines = LoadReportTemplate();
    if (lines.isEmpty())
        throw EExport("the report template is missing from this build");
    BuildReport(lines, Request);
    SpeakTemplate(lines, Request.Lang);
    return JoinReport(lines);
}

void PaintReport(const TReportRequest& Request, QPagedPaintDevice& Device) {
    PrintReportPage(ReportPage(Request), Device);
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
    QPainter painter(&Device);
    DrawChartShapes(Inputs, painter, QRectF(0, 0, Device.width(), Device.height()), true);
}

void ExportChart(const TChartInputs& Inputs, const QString& Path) {
    const std::optional<TChartFormat> format = ChartFormatOf(Path);
    if (!format)
        throw EExport("a chart is saved as .png, .jpg, .jpeg, .svg or .pdf");
    SaveFileWhole(Path, ChartBytes(Inputs, *format));
}

void ExportReport(const TReportRequest& Request, const QString& Path) {
    const std::optional<TReportFormat> format = ReportFormatOf(Path);
    if (!format)
        throw EExport("a report is saved as .html, .htm or .pdf");
    SaveFileWhole(Path, *format == TReportFormat::Pdf ? ReportPdf(Request)
                                                     : ReportPage(Request).toUtf8());
}
