#include "app/cli/uexport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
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

// A word of a PDF as poppler reads it, in points from the page's top-left corner.
struct TWord {
    int Page = 0;
    QString Text;
    QRectF Box;
};

std::vector<TWord> WordsOf(const QString& Pdf) {
    const QString page = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")}));
    static const QRegularExpression Item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<TWord> words;
    int pages = 0;
    for (const QRegularExpressionMatch& m : Item.globalMatch(page)) {
        if (m.captured(0) == QLatin1String("<page ")) {
            ++pages;
            continue;
        }
        const double left = m.captured(1).toDouble(), top = m.captured(2).toDouble();
        words.push_back(
            {pages, m.captured(5),
             QRectF(left, top, m.captured(3).toDouble() - left, m.captured(4).toDouble() - top)});
    }
    return words;
}

int PagesOf(const std::vector<TWord>& Words) {
    int pages = 0;
    for (const TWord& word : Words)
        pages = std::max(pages, word.Page);
    return pages;
}

// The words on the line of Word, left to right.
QStringList LineOf(const std::vector<TWord>& Words, const TWord& Word) {
    std::vector<TWord> line;
    for (const TWord& other : Words) {
        if (other.Page == Word.Page && std::abs(other.Box.center().y() - Word.Box.center().y()) < 3)
            line.push_back(other);
    }
    std::sort(line.begin(), line.end(),
              [](const TWord& A, const TWord& B) { return A.Box.left() < B.Box.left(); });
    QStringList texts;
    for (const TWord& word : line)
        texts.append(word.Text);
    return texts;
}

// The report's bars as poppler reads them: a word of squares each, in the report's order.
std::vector<TWord> BarsOf(const std::vector<TWord>& Words) {
    static const QRegularExpression Squares(QStringLiteral("^\u25A0+$"));
    std::vector<TWord> bars;
    for (const TWord& word : Words) {
        if (Squares.match(word.Text).hasMatch())
            bars.push_back(word);
    }
    return bars;
}

// Every bar is one line of as many squares as its percentage asks for, its figure beside it.
void ExpectWholeBars(const std::vector<TWord>& Words, const TReportRequest& Request) {
    const std::vector<TWord> bars = BarsOf(Words);
    const std::vector<TReportCycleInfo> cycles = ReportCycleList();
    ASSERT_EQ(bars.size(), cycles.size());
    for (size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(cycles[i].NameKey.toStdString());
        const float percent = ReportPercent(Request, cycles[i].Period);
        EXPECT_EQ(bars[i].Text.size(), int(std::nearbyint(percent)) / 4 + 1);
        const QStringList line = LineOf(Words, bars[i]);
        ASSERT_GE(line.size(), 3);
        EXPECT_TRUE(line.back().endsWith(u'%')) << line.join(' ').toStdString();
    }
}

// The fonts of a PDF that are not in it.
QStringList FontsLeftOut(const QString& Pdf) {
    QStringList missing;
    const QStringList lines = QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {Pdf}))
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        if (line.mid(line.indexOf(QStringLiteral(" Identity-H ")) + 12).simplified().left(3) !=
            QLatin1String("yes"))
            missing.append(line);
    }
    return missing;
}

// Ann's report, in language Lang, on a day when her Spiritual bar stands at almost 100 %.
TReportRequest AnnsReport(const QString& Lang) {
    TReportRequest request;
    request.PersonName = QStringLiteral("Ann");
    request.BirthDate = EncodeDayNumber(1990, 5, 17) - DayNumberOffset;
    request.Today = request.BirthDate + 13.5;
    request.Lang = Lang;
    return request;
}

}  // namespace

TEST(Export, FormatsFollowTheSuffixInAnyCase) {
    const std::vector<std::pair<const char*, std::optional<TChartFormat>>> charts = {
        {"a.png", TChartFormat::Png}, {"a.JPG", TChartFormat::Jpeg}, {"a.jpeg", TChartFormat::Jpeg},
        {"a.Svg", TChartFormat::Svg}, {"a.pdf", TChartFormat::Pdf},  {"a.PDF", TChartFormat::Pdf},
        {"a.gif", std::nullopt},      {"pdf", std::nullopt},         {"a.pdf.txt", std::nullopt},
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
    const QString words =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const char* word : {"Ann - ", "Physical", "Sensitivity", "Intellectual", "Dec 2026"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(word))) << word;

    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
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

// The report's PDF is the page as the window shows it: the heading on one line and centred
// like the page, every bar on one line up to its 26 squares, the table across the paper, the
// fonts in the file, on one A4 page.
TEST(Export, TheReportsPdfIsLaidOutLikeThePage) {
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    for (const QString lang : {"Eng", "Deu"}) {
        SCOPED_TRACE(lang.toStdString());
        TReportRequest request = AnnsReport(lang);
        request.Look.Theme = lang == QLatin1String("Deu") ? TChartTheme::Dark : TChartTheme::Light;
        ASSERT_EQ(int(std::nearbyint(ReportPercent(request, 53))) / 4 + 1, 26);
        const QString path = dir.filePath(lang + QStringLiteral(".pdf"));
        ExportReport(request, path);
        EXPECT_TRUE(FontsLeftOut(path).isEmpty()) << FontsLeftOut(path).join('\n').toStdString();

        const std::vector<TWord> words = WordsOf(path);
        ASSERT_GT(words.size(), 100u);
        EXPECT_EQ(PagesOf(words), 1);
        // The heading: its phrase and the date on the first line, centred on the A4 page.
        const QStringList heading = LineOf(words, words.front());
        EXPECT_TRUE(heading.back().endsWith(QStringLiteral("1990")))
            << heading.join(u' ').toStdString();
        double left = 1e9, right = 0;
        for (const TWord& word : words) {
            if (std::abs(word.Box.center().y() - words.front().Box.center().y()) < 3) {
                left = std::min(left, word.Box.left());
                right = std::max(right, word.Box.right());
            }
        }
        EXPECT_NEAR((left + right) / 2, 595.0 / 2, 3);
        ExpectWholeBars(words, request);
        // The table spans most of the paper between its margins of 15 mm (42.5 points).
        double tableLeft = 1e9, tableRight = 0;
        for (const TWord& word : words) {
            if (word.Box.top() > 120) {
                tableLeft = std::min(tableLeft, word.Box.left());
                tableRight = std::max(tableRight, word.Box.right());
            }
        }
        EXPECT_GT(tableRight - tableLeft, 0.8 * (595 - 85));
    }
}

// On pages too short for the report, a page ends between the blocks of the report, never
// between a cycle's trend and its advice; every bar stays whole.
TEST(Export, APageBreakNeverSplitsACyclesBlock) {
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    TReportRequest request = AnnsReport(QStringLiteral("Eng"));
    TCompatTable table;
    table.First = {request.PersonName, DayNumberOf(request.BirthDate)};
    table.Second = {QStringLiteral("Bo"), EncodeDayNumber(1985, 7, 20)};
    for (const TReportCycleInfo& cycle : ReportCycleList())
        table.Cycles.push_back({cycle.NameKey, cycle.Period, 50});
    table.Overall = 50;
    request.Compatibility = table;

    QTemporaryDir dir;
    for (const double height : {90.0, 110.0, 140.0, 297.0}) {
        SCOPED_TRACE(height);
        const QString path = dir.filePath(QStringLiteral("short.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(210, height), QPageSize::Millimeter),
                                             QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                             QPageLayout::Millimeter));
            PaintReport(request, writer);
        }
        const std::vector<TWord> words = WordsOf(path);
        const int pages = PagesOf(words);
        EXPECT_GE(pages, height < 297 ? 3 : 2);
        int trends = 0, advice = 0;
        for (int page = 1; page <= pages; ++page) {
            int pageTrends = 0, pageAdvice = 0;
            for (const TWord& word : words) {
                if (word.Page != page)
                    continue;
                pageTrends += word.Text == QLatin1String("Trend:");
                pageAdvice += word.Text == QLatin1String("Advice:");
            }
            EXPECT_EQ(pageTrends, pageAdvice) << "page " << page;
            trends += pageTrends;
            advice += pageAdvice;
        }
        EXPECT_EQ(trends, 7);
        EXPECT_EQ(advice, 7);
        ExpectWholeBars(words, request);
        const auto compatibility = std::count_if(words.begin(), words.end(), [](const TWord& word) {
            return word.Text == QLatin1String("Compatibility:");
        });
        EXPECT_EQ(compatibility, 1);
    }
}
