#include "app/uexport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace {

// Ann's chart on the afternoon of 16 December 2026.
TChartInputs AnnsChart() {
    TChartInputs inputs;
    inputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
    inputs.Now = EncodeDayNumber(2026, 12, 16) - DayNumberOffset + 0.625;
    return inputs;
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QByteArray RunTool(const QString& Program, const QStringList& Arguments) {
    QProcess process;
    process.start(Program, Arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << Program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

// The smallest rectangle round every pixel that is not white.
QRect Inked(const QImage& Page) {
    QRect inked;
    for (int y = 0; y < Page.height(); ++y) {
        for (int x = 0; x < Page.width(); ++x) {
            if ((Page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

}  // namespace

TEST(Export, FormatsFollowTheSuffixInAnyCase) {
    const std::vector<std::pair<const char*, std::optional<TChartFormat>>> charts = {
        {"a.png", TChartFormat::Png},  {"a.JPG", TChartFormat::Jpeg}, {"a.jpeg", TChartFormat::Jpeg},
        {"a.Svg", TChartFormat::Svg},  {"a.pdf", TChartFormat::Pdf},  {"a.PDF", TChartFormat::Pdf},
        {"a.gif", std::nullopt},       {"pdf", std::nullopt},         {"a.pdf.txt", std::nullopt},
    };
    for (const auto& [path, format] : charts)
        EXPECT_EQ(ChartFormatOf(QString::fromLatin1(path)), format) << path;
}

// A chart saved as PDF: one page of the chart's size, a pixel a 96th of an inch, drawn as
// shapes and text, with no picture of pixels in it.
TEST(Export, AChartsPdfIsAPageOfItsSize) {
    QTemporaryDir dir;
    TChartInputs inputs = AnnsChart();
    inputs.Size = QSize(960, 480);
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    ExportChart(inputs, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n"), 1);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 720.000000 360.000000]"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    // Across A4 instead.
    const QByteArray sheet = ChartBytes(inputs, TChartFormat::Pdf, TChartPage::A4);
    EXPECT_TRUE(sheet.contains("/MediaBox [0 0 842.000000 595.000000]"));
}

// Printing lays the chart out at its pixels and draws it as shapes at the printer's own
// resolution, fitted to the page and centred on it: no picture of pixels is scaled up.
TEST(Export, APrintedChartIsShapesFittedToThePage) {
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPdfWriter printer(path);
        printer.setResolution(1200);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        PaintChart(AnnsChart(), printer);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    const QString words = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const char* word : {"Ann - ", "Physical", "Sensitivity", "Intellectual", "Dec 2026"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(word))) << word;

    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), QSize(595, 842));
    const QRect inked = Inked(page);
    // 20 mm are 57 points; the 800 × 400 chart fills the width between the margins.
    EXPECT_NEAR(inked.left(), 57, 2);
    EXPECT_NEAR(page.width() - 1 - inked.right(), 57, 2);
    EXPECT_NEAR(double(inked.width()) / inked.height(), 2.0, 0.02);
    EXPECT_NEAR(inked.top() + inked.bottom(), page.height() - 1, 3);
}
