// The program's other output formats, each read back by a program that did not write it:
// Python's json for JSON, librsvg for SVG, poppler for PDF.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "localzone.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct TRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

TRun RunTool(const QString& Program, const QStringList& Arguments, const QByteArray& Input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(Program, Arguments);
    process.write(Input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << Program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

TRun Trivane(const QStringList& Arguments) {
    return RunTool(TRIVANE_BINARY, Arguments);
}

bool HaveTool(const QString& Name) {
    return !QStandardPaths::findExecutable(Name).isEmpty();
}

// Ann on the afternoon of 16 December 2026: her cycles stand at many different levels.
const QStringList Ann{"--name", "Ann <&> Zoë", "--birth", "1990-05-17", "--now", "2026-12-16T15:00"};
const int AnnAge = 13362;  // days from 1990-05-17 to 2026-12-16

// The report's JSON read by Python: the person, then one line of tab-separated fields per
// cycle. Python checks the types, so the numbers are JSON numbers and the words strings.
const char* const ReadReportJson = R"(
import json, sys
d = json.load(sys.stdin)
assert sorted(d) == ["birth", "cycles", "date", "person"], sorted(d)
print(d["person"]); print(d["birth"]); print(d["date"])
for c in d["cycles"]:
    assert sorted(c) == ["advice", "direction", "level", "name", "percent", "period", "value"]
    assert type(c["period"]) is int and type(c["value"]) in (int, float)
    assert type(c["percent"]) in (int, float)
    assert all(type(c[k]) is str for k in ("name", "level", "direction", "advice"))
    print("\t".join([c["name"], str(c["period"]), repr(float(c["value"])),
                     "%.2f" % c["percent"], c["level"], c["direction"], c["advice"]]))
)";

// The text of an HTML piece without its tags.
QString WithoutTags(QString Html) {
    return Html.remove(QRegularExpression("<[^>]*>"));
}

// Each language's heading and its name of the first cycle, as a reader of it expects them,
// and how it writes the report's day and a decimal number where the user lives, in the United
// States: Spanish as it is written there.
struct TReportWords {
    const char* Lang;
    const char* Heading;
    const char* Physical;
    const char* Day;
    char Decimal;
};

const TReportWords ReportWords[] = {
    {"Eng", "Explanation of the biorhythm state at", "Physical", "12/16/2026", '.'},
    {"Deu", "Erläuterung des Biorhythmus-Zustands am", "Körperlich", "16.12.2026", ','},
    {"Spa", "Explicación del estado del biorritmo el", "Físico", "16/12/2026", '.'},
    {"Por", "Explicação do estado do biorritmo em", "Físico", "16/12/2026", ','},
    {"Fra", "Explication de l'état du biorythme au", "Physique", "16/12/2026", ','},
    {"Ita", "Spiegazione dello stato del bioritmo al", "Fisico", "16/12/2026", ','},
    {"Nld", "Toelichting bij de stand van het bioritme op", "Fysiek", "16-12-2026", ','},
};

TEST(CommandLineFormats, ReportJsonHasTheFiguresAndWordsOfTheHtmlPage) {
    QStringList englishAdvice;
    for (const TReportWords& language : ReportWords) {
        const QString lang = QString::fromLatin1(language.Lang);
        SCOPED_TRACE(lang.toStdString());
        const TRun json = Trivane(QStringList{"--report", "--format", "json", "--lang", lang} + Ann);
        ASSERT_EQ(json.ExitCode, 0) << json.Err.constData();
        const TRun html = Trivane(QStringList{"--report", "--lang", lang} + Ann);
        ASSERT_EQ(html.ExitCode, 0) << html.Err.constData();
        const QString page = QString::fromUtf8(html.Out);

        const TRun read = RunTool("/usr/bin/python3", {"-c", ReadReportJson}, json.Out);
        ASSERT_EQ(read.ExitCode, 0) << read.Err.constData();
        const QStringList lines = QString::fromUtf8(read.Out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3 + 7);
        EXPECT_EQ(lines[0], QString::fromUtf8("Ann <&> Zoë"));
        EXPECT_TRUE(page.contains("Ann &lt;&amp;&gt; Zo\u00EB<br>"));
        EXPECT_EQ(lines[1], "1990-05-17");
        EXPECT_EQ(lines[2], "2026-12-16");
        EXPECT_TRUE(page.contains("\r\n" + QString::fromUtf8(language.Heading) + "  " +
                                  QString::fromLatin1(language.Day) + " \r\n"))
            << html.Out.left(600).constData();
        EXPECT_TRUE(lines[3].startsWith(QString::fromUtf8(language.Physical) + "\t23\t"))
            << lines[3].toStdString();

        QStringList adviceTexts;
        for (const QString& line : lines.mid(3)) {
            const QStringList f = line.split('\t');
            ASSERT_EQ(f.size(), 7) << line.toStdString();
            SCOPED_TRACE(f[0].toStdString());
            // Today's value, from the cycle formula at the start of the day.
            const int period = f[1].toInt();
            const double expected = 10 * std::sin(2 * std::numbers::pi * AnnAge / period);
            EXPECT_NEAR(f[2].toDouble(), expected, 1e-5);
            // The bar of the cycle on the page shows the same percentage.
            const qsizetype bar = page.indexOf("<b> " + f[0] + ": </b></td><td><table");
            ASSERT_GE(bar, 0);
            const qsizetype barEnd = page.indexOf("</table>", bar);
            // The JSON's number in the language's own form.
            EXPECT_TRUE(page.mid(bar, barEnd - bar)
                            .contains("&nbsp;&nbsp;" + QString(f[3]).replace('.', QChar(language.Decimal)) + "%"));
            // The trend row says the level and the direction, the next row the advice.
            const qsizetype trend = page.indexOf("<b> " + f[0] + ": </b></td><td><b>");
            ASSERT_GE(trend, 0);
            const QString trendRow = WithoutTags(page.mid(trend, page.indexOf("</tr>", trend) - trend));
            QString words = f[4];
            if (!f[4].isEmpty() && !f[5].isEmpty())
                words += ", ";
            EXPECT_TRUE(trendRow.endsWith(": " + words + f[5])) << trendRow.toStdString();
            const qsizetype advice = page.indexOf("</tr>", trend);
            const QString adviceRow = page.mid(advice, page.indexOf("</tr>", advice + 5) - advice);
            EXPECT_TRUE(adviceRow.contains(f[6] + "<p>")) << adviceRow.toStdString();
            adviceTexts.append(f[6]);
        }
        // The advice is the language's own: a phrase it lacked would read in English.
        if (lang == QLatin1String("Eng"))
            englishAdvice = adviceTexts;
        for (qsizetype i = 0; lang != QLatin1String("Eng") && i < adviceTexts.size(); ++i)
            EXPECT_NE(adviceTexts[i], englishAdvice.value(i)) << adviceTexts[i].toStdString();
    }
}

TEST(CommandLineFormats, ReportWordsFollowTheLanguage) {
    const TRun eng = Trivane(QStringList{"--report", "--format", "json"} + Ann);
    const TRun deu = Trivane(QStringList{"--report", "--format=JSON", "--lang", "deu"} + Ann);
    ASSERT_EQ(deu.ExitCode, 0) << deu.Err.constData();
    EXPECT_TRUE(eng.Out.contains("\"name\": \"Physical\""));
    EXPECT_FALSE(deu.Out.contains("\"name\": \"Physical\""));
    EXPECT_TRUE(deu.Out.contains("\"period\": 23"));
    // The HTML default is the page it always was: the same bytes with and without --format.
    EXPECT_EQ(Trivane(QStringList{"--report", "--format", "html", "--lang", "Eng"} + Ann).Out,
              Trivane(QStringList{"--report"} + Ann).Out);
}

// Whether A is Colour, give or take what smoothing the edges of a one-pixel line blends in.
bool NearColour(QRgb A, QRgb Colour, int Tolerance = 64) {
    return std::abs(qRed(A) - qRed(Colour)) <= Tolerance &&
           std::abs(qGreen(A) - qGreen(Colour)) <= Tolerance &&
           std::abs(qBlue(A) - qBlue(Colour)) <= Tolerance;
}

// Counts the pixels near Colour, channel by channel within Tolerance.
int CountNear(const QImage& Picture, QRgb Colour, int Tolerance) {
    int count = 0;
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x) {
            const QRgb c = Picture.pixel(x, y);
            count += std::abs(qRed(c) - qRed(Colour)) <= Tolerance &&
                     std::abs(qGreen(c) - qGreen(Colour)) <= Tolerance &&
                     std::abs(qBlue(c) - qBlue(Colour)) <= Tolerance;
        }
    }
    return count;
}

TEST(CommandLineFormats, ReportPdfHasTheTextAndTheColouredBars) {
    if (!HaveTool("pdftotext") || !HaveTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    const TRun run = Trivane(QStringList{"--report", "--format", "pdf", "--output", pdf} + Ann);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
    // On standard output the same document.
    EXPECT_TRUE(Trivane(QStringList{"--report", "--format", "pdf"} + Ann).Out.startsWith("%PDF-"));

    const TRun text = RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(text.ExitCode, 0) << text.Err.constData();
    const QString words = QString::fromUtf8(text.Out);
    EXPECT_TRUE(words.contains(QString::fromUtf8("Ann <&> Zoë")));
    for (const char* cycle : {"Physical", "Sensitivity", "Intellectual", "Intuitional", "Aesthetic",
                              "Self-awareness", "Spiritual"})
        EXPECT_TRUE(words.contains(cycle)) << cycle;
    EXPECT_TRUE(words.contains("43.26%"));

    ASSERT_EQ(RunTool("pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", pdf, dir.filePath("page")})
                  .ExitCode,
              0);
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    // The bars of Physical, Sensitivity and Intellectual keep their colours.
    for (const QRgb colour : {0xEA1010u, 0x10AA10u, 0x1010AAu})
        EXPECT_GT(CountNear(page, colour, 24), 100) << std::hex << colour;
    // One page, as the seven cycles fit on it, and every bar on one line: its squares and
    // its figure in its colour lie in a band a line high, Sensitivity's 25 squares too.
    EXPECT_TRUE(QString::fromUtf8(RunTool("pdfinfo", {pdf}).Out)
                    .contains(QRegularExpression("Pages: +1\\n")));
    for (const QRgb colour : {0xEA1010u, 0x10AA10u, 0x1010AAu, 0x000080u, 0x800080u, 0x008080u,
                              0x800000u}) {
        int top = page.height(), bottom = -1;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (NearColour(page.pixel(x, y), colour, 4)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GE(bottom, top) << std::hex << colour;
        EXPECT_LT(bottom - top, 16) << std::hex << colour;
    }

    // German words in the German report.
    const QString deu = dir.filePath("deu.pdf");
    ASSERT_EQ(Trivane(QStringList{"--report", "--format=pdf", "--lang", "Deu", "--output", deu} + Ann)
                  .ExitCode,
              0);
    const QString german = QString::fromUtf8(RunTool("pdftotext", {"-enc", "UTF-8", deu, "-"}).Out);
    EXPECT_FALSE(german.contains("Physical"));
    // German numbers and dates.
    EXPECT_TRUE(german.contains("43,26%"));
    EXPECT_TRUE(german.contains("16.12.2026"));
}

// The pixels of Picture near Colour that have no pixel near it within one pixel in Other.
int Unmatched(const QImage& Picture, const QImage& Other, QRgb Colour, int Tolerance, int& Seen) {
    int unmatched = 0;
    for (int y = 1; y + 1 < Picture.height(); ++y) {
        for (int x = 1; x + 1 < Picture.width(); ++x) {
            if (!NearColour(Picture.pixel(x, y), Colour, Tolerance))
                continue;
            ++Seen;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = NearColour(Other.pixel(x + dx, y + dy), Colour);
            unmatched += !found;
        }
    }
    return unmatched;
}

// The SVG is a drawing, not a picture of pixels: a handful of rectangles, and every curve a
// path of a point per day in the curve's colour. Per stroke colour, the most coordinates
// one path holds, and the number of rectangles.
const char* const ReadSvgShapes = R"py(
import re, sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
print(root.get("width"), root.get("height"), root.get("viewBox"))
most = {}
count = {}
for g in root.iter(ns + "g"):
    for e in g:
        tag = e.tag[len(ns):]
        count[tag] = count.get(tag, 0) + 1
        if tag == "path" and g.get("stroke") not in (None, "none"):
            numbers = len(re.findall(r"-?(?:\d+\.?\d*|\.\d+)", e.get("d")))
            most[g.get("stroke")] = max(most.get(g.get("stroke"), 0), numbers)
print(" ".join("%s=%d" % kv for kv in sorted(count.items())))
for colour, numbers in sorted(most.items()):
    print(colour, numbers)
)py";

TEST(CommandLineFormats, SvgChartIsDrawnWhereThePngIs) {
    if (!HaveTool("rsvg-convert"))
        GTEST_SKIP() << "librsvg2-bin is not installed";
    struct TCase {
        QStringList Options;
        QSize Size;
        int Days;
    };
    const std::vector<TCase> cases = {
        {{}, {800, 400}, 30},
        {{"--size", "640x300", "--cycles", "0,1,2,3"}, {640, 300}, 30},
        {{"--period", "90", "--cycles", "0,1,2,3,4,5,6", "--second", "1985-07-20"}, {800, 400}, 90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        QTemporaryDir dir;
        const QStringList chart = c.Options + Ann;
        const QString png = dir.filePath("chart.png");
        const QString svg = dir.filePath("chart.SVG");
        ASSERT_EQ(Trivane(QStringList{"--chart", png} + chart).ExitCode, 0);
        const TRun made = Trivane(QStringList{"--chart", svg} + chart);
        ASSERT_EQ(made.ExitCode, 0) << made.Err.constData();

        const TRun xml = RunTool("/usr/bin/python3", {"-c", ReadSvgShapes, svg});
        ASSERT_EQ(xml.ExitCode, 0) << xml.Err.constData();
        const QStringList lines = QString::fromUtf8(xml.Out).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << xml.Out.constData();
        // Well-formed XML whose root is an svg of the chart's size in pixels.
        EXPECT_EQ(lines[0], QStringLiteral("%1 %2 0 0 %1 %2").arg(c.Size.width()).arg(c.Size.height()));
        // No more rectangles than the days' bars and the boxes round the labels.
        const QRegularExpression rects(QStringLiteral("\\brect=(\\d+)"));
        const QRegularExpressionMatch rectCount = rects.match(lines[1]);
        EXPECT_LE(rectCount.hasMatch() ? rectCount.captured(1).toInt() : 0, c.Days + 10)
            << lines[1].toStdString();
        // Each curve's colour has a path through its days: two numbers a point at least.
        for (const QString colour : {"#ff0000", "#008000", "#0000ff"}) {
            const QStringList stroke = lines.filter(QRegularExpression("^" + colour + " "));
            ASSERT_EQ(stroke.size(), 1) << colour.toStdString();
            EXPECT_GE(stroke[0].section(' ', 1).toInt(), 2 * c.Days) << colour.toStdString();
        }

        const QString drawn = dir.filePath("drawn.png");
        const TRun render = RunTool("rsvg-convert", {"-o", drawn, svg});
        ASSERT_EQ(render.ExitCode, 0) << render.Err.constData();
        const QImage reference(png);
        const QImage picture(drawn);
        ASSERT_EQ(picture.size(), reference.size());
        // The pixels of each curve's colour in the PNG have that colour in the drawn SVG too,
        // give or take a pixel, and the drawn SVG has its strong colours where the PNG has
        // them. The renderer smooths the edges of lines and writes the title in a font of its
        // own, so a few pixels of a colour may differ. Intuitional's maroon is left out: the
        // title's text shares it.
        for (const QRgb curve : {0xFF0000u, 0x008000u, 0x0000FFu}) {
            SCOPED_TRACE(QString::number(curve, 16).toStdString());
            int inPng = 0, inSvg = 0;
            const int missing = Unmatched(reference, picture, curve, 0, inPng);
            const int stray = Unmatched(picture, reference, curve, 24, inSvg);
            EXPECT_GT(inPng, 400);
            EXPECT_LT(missing, inPng / 20) << inPng;
            EXPECT_GT(inSvg, 200);
            EXPECT_LT(stray, inSvg / 50) << inSvg;
        }
    }
    // The SVG is not a picture of another chart: a chart of other cycles has its curves
    // elsewhere.
    QTemporaryDir dir;
    const QString svg = dir.filePath("chart.svg");
    const QString other = dir.filePath("other.png");
    const QString drawn = dir.filePath("drawn.png");
    ASSERT_EQ(Trivane(QStringList{"--chart", svg, "--cycles", "0,1,2"} + Ann).ExitCode, 0);
    ASSERT_EQ(Trivane(QStringList{"--chart", other, "--cycles", "4"} + Ann).ExitCode, 0);
    ASSERT_EQ(RunTool("rsvg-convert", {"-o", drawn, svg}).ExitCode, 0);
    int inOther = 0;
    EXPECT_GT(Unmatched(QImage(drawn), QImage(other), 0xFF0000u, 24, inOther), 100);
}

// A chart's PDF: the chart drawn as shapes and text on a page of its size, a pixel a 96th of
// an inch, or across a sheet of paper; its words are text and its fonts go with it. poppler
// reads it back.
TEST(CommandLineFormats, PdfChartIsTheChartOnAPage) {
    if (!HaveTool("pdftotext") || !HaveTool("pdftoppm") || !HaveTool("pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString png = dir.filePath("chart.png");
    const QString pdf = dir.filePath("chart.Pdf");
    ASSERT_EQ(Trivane(QStringList{"--chart", png} + Ann).ExitCode, 0);
    const TRun made = Trivane(QStringList{"--chart", pdf} + Ann);
    ASSERT_EQ(made.ExitCode, 0) << made.Err.constData();
    EXPECT_TRUE(made.Out.isEmpty());

    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}).Out);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +600 x 300 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8("Title: +Ann <&> Zoë - .*1990"))))
        << info.toStdString();
    // Every font is in the file.
    const QStringList fonts = QString::fromUtf8(RunTool("pdffonts", {pdf}).Out).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (const QString& font : fonts.mid(2))
        EXPECT_EQ(font.mid(font.indexOf(" Identity-H ") + 12).simplified().left(3), "yes") << font.toStdString();
    // Shapes, not a picture of pixels.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));

    const QString words = QString::fromUtf8(RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"}).Out);
    for (const char* word : {"Ann <&> Zoë - ", "Physical", "Sensitivity", "Intellectual",
                             "Dec 2026", "16"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;

    // Drawn at 96 dots per inch, the page is the PNG's picture.
    ASSERT_EQ(RunTool("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, dir.filePath("drawn")}).ExitCode, 0);
    const QImage reference(png);
    const QImage picture(dir.filePath("drawn.png"));
    ASSERT_EQ(picture.size(), reference.size());
    for (const QRgb curve : {0xFF0000u, 0x008000u, 0x0000FFu}) {
        SCOPED_TRACE(QString::number(curve, 16).toStdString());
        int inPng = 0, inPdf = 0;
        const int missing = Unmatched(reference, picture, curve, 0, inPng);
        const int stray = Unmatched(picture, reference, curve, 24, inPdf);
        EXPECT_GT(inPng, 400);
        EXPECT_LT(missing, inPng / 20) << inPng;
        EXPECT_GT(inPdf, 200);
        EXPECT_LT(stray, inPdf / 50) << inPdf;
    }

    // Across a sheet of A4 or letter paper, the chart is centred between the margins.
    struct TPaper {
        const char* Page;
        const char* Size;
    };
    for (const TPaper paper : {TPaper{"a4", "842 x 595 pts (A4)"}, TPaper{"LETTER", "792 x 612 pts (letter)"}}) {
        SCOPED_TRACE(paper.Page);
        const QString sheet = dir.filePath(QStringLiteral("%1.pdf").arg(paper.Page));
        const TRun run = Trivane(QStringList{"--chart", sheet, "--page", paper.Page} + Ann);
        ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
        EXPECT_TRUE(QString::fromUtf8(RunTool("pdfinfo", {sheet}).Out).contains(paper.Size));
        ASSERT_EQ(RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", sheet, dir.filePath("sheet")}).ExitCode, 0);
        const QImage page(dir.filePath("sheet.png"));
        QRect inked;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    inked |= QRect(x, y, 1, 1);
        // Ten millimetres are 28 points; the chart's proportions are 2 to 1.
        EXPECT_NEAR(inked.left(), 28, 2);
        EXPECT_NEAR(page.width() - 1 - inked.right(), 28, 2);
        EXPECT_NEAR(inked.top() + inked.bottom(), page.height() - 1, 3);
        EXPECT_NEAR(double(inked.width()) / inked.height(), 2.0, 0.02);
    }

    // --page belongs to a PDF chart.
    for (const QStringList& wrong : {QStringList{"--chart", png, "--page", "a4"},
                                     QStringList{"--chart", pdf, "--page", "b5"},
                                     QStringList{"--report", "--format", "pdf", "--page", "a4"},
                                     QStringList{"--critical", "--page", "a4"}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        const TRun run = Trivane(wrong + Ann);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.constData();
        EXPECT_TRUE(run.Out.isEmpty());
    }
    EXPECT_TRUE(Trivane(QStringList{"--chart", png, "--page", "a4"} + Ann).Err.contains("--page needs a chart that ends in .pdf"));
}

TEST(CommandLineFormats, ChartFormatFollowsTheSuffix) {
    QTemporaryDir dir;
    for (const QString name : {"a.jpg", "b.JPEG", "c.png", "d.svg", "e.PDF"}) {
        SCOPED_TRACE(name.toStdString());
        const TRun run = Trivane(QStringList{"--chart", dir.filePath(name)} + Ann);
        ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
    }
    EXPECT_EQ(QImage(dir.filePath("a.jpg")).size(), QSize(800, 400));
    QFile jpeg(dir.filePath("b.JPEG"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.read(3) == QByteArray("\xFF\xD8\xFF"));
    QFile svg(dir.filePath("d.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    QFile pdf(dir.filePath("e.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == QByteArray("%PDF-"));

    // Another suffix, or none: one line, status 2, nothing written and the old file kept.
    const QString old = dir.filePath("old.gif");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    for (const QString name : {"chart.gif", "chart", "chart.png.txt", "old.gif"}) {
        SCOPED_TRACE(name.toStdString());
        const TRun run = Trivane(QStringList{"--chart", dir.filePath(name)} + Ann);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Err.contains("must end in .png, .jpg, .jpeg, .svg or .pdf")) << run.Err.constData();
        EXPECT_EQ(run.Err.count('\n'), 1);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"a.jpg", "b.JPEG", "c.png", "d.svg", "e.PDF", "old.gif"}));
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
}

TEST(CommandLineFormats, ChartLegendFollowsTheLanguage) {
    QTemporaryDir dir;
    const auto draw = [&dir](const QString& lang) {
        const QString path = dir.filePath(lang + ".png");
        const TRun run = Trivane(QStringList{"--chart", path, "--lang", lang} + Ann);
        EXPECT_EQ(run.ExitCode, 0) << run.Err.constData();
        return QImage(path);
    };
    const QImage eng = draw("Eng");
    EXPECT_EQ(draw("eng"), eng);
    EXPECT_NE(draw("Deu"), eng);
    EXPECT_EQ(QImage(dir.filePath("eng.png")), eng);
}

TEST(CommandLineFormats, NowMayBeADateAlone) {
    const QStringList report{"--report", "--name", "Ann", "--birth", "1990-05-17"};
    const TRun date = Trivane(report + QStringList{"--now", "2026-12-16"});
    ASSERT_EQ(date.ExitCode, 0) << date.Err.constData();
    EXPECT_EQ(date.Out, Trivane(report + QStringList{"--now", "2026-12-16T00:00"}).Out);
    // The start of the day: a chart's window of an odd period starts a day earlier than at
    // noon.
    QTemporaryDir dir;
    const QStringList chart{"--period", "15", "--birth", "1990-05-17"};
    const auto draw = [&](const QString& now) {
        const QString path = dir.filePath(QString(now).replace(':', '-') + ".png");
        EXPECT_EQ(Trivane(QStringList{"--chart", path, "--now", now} + chart).ExitCode, 0);
        return QImage(path);
    };
    EXPECT_EQ(draw("2026-12-16"), draw("2026-12-16T00:00:00"));
    EXPECT_NE(draw("2026-12-16"), draw("2026-12-16T13:00"));
}

TEST(CommandLineFormats, ShortHelpAndVersion) {
    const TRun help = Trivane({"--help"});
    const TRun h = Trivane({"-h"});
    EXPECT_EQ(h.ExitCode, 0);
    EXPECT_EQ(h.Out, help.Out);
    for (const char* option : {"--format", "--lang", ".svg", ".pdf", "--page a4|letter", "-h, --help",
                               "-v, --version"})
        EXPECT_TRUE(h.Out.contains(option)) << option;
    const TRun v = Trivane({"-v"});
    EXPECT_EQ(v.ExitCode, 0);
    EXPECT_EQ(v.Out, Trivane({"--version"}).Out);
    EXPECT_TRUE(v.Out.startsWith("trivane "));
    EXPECT_TRUE(v.Err.isEmpty());
}

// A --now that a clock change skips still makes a calendar: its stamp is the moment the C
// library gives that wall clock (read with the offset before the change), and Python's
// icalendar reads it back.
TEST(CommandLineFormats, CalendarsMadeInAClockChangeGapAreStamped) {
    struct TGapCase {
        const char* Zone;
        const char* Now;
        const char* Stamp;
    };
    const std::vector<TGapCase> cases = {
        {"America/Sao_Paulo", "2018-11-04", "2018-11-04 03:00:00+00:00"},
        {"Europe/Berlin", "2024-03-31T02:30", "2024-03-31 01:30:00+00:00"},
        {"Pacific/Apia", "2011-12-30", "2011-12-30 10:00:00+00:00"},
        {"Australia/Lord_Howe", "2024-10-06T02:15", "2024-10-05 15:45:00+00:00"},
    };
    const char* const ReadStamps = R"(
import sys, icalendar
events = icalendar.Calendar.from_ical(sys.stdin.buffer.read()).walk("VEVENT")
print(len(events), *sorted({str(e.decoded("DTSTAMP")) for e in events}), sep="\n")
)";
    for (const TGapCase& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Now);
        const TLocalZone zone(c.Zone);
        const TRun run = Trivane({"--critical", "--name", "Ann", "--birth", "1990-05-17",
                                  "--format", "ics", "--days", "60", "--now", c.Now});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.constData();
        const TRun read = RunTool("/usr/bin/python3", {"-c", ReadStamps}, run.Out);
        ASSERT_EQ(read.ExitCode, 0) << read.Err.constData();
        const QList<QByteArray> lines = read.Out.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 2) << read.Out.constData();
        EXPECT_GT(lines[0].toInt(), 3);
        EXPECT_EQ(lines[1], c.Stamp);
    }
}

// Text that no one lays out beside other text carries no invisible direction marks around
// the name: the critical days and the compatibility as text, and the SVG's title. The HTML
// page, laid out by a browser, keeps the name isolated from the date.
TEST(CommandLineFormats, PlainTextCarriesNoDirectionMarks) {
    const QRegularExpression marks(QStringLiteral("[\u2066-\u2069]"));
    const QString name = QStringLiteral("Ann <&> Zoë");
    const TRun critical = Trivane(QStringList{"--critical"} + Ann);
    ASSERT_EQ(critical.ExitCode, 0) << critical.Err.constData();
    const QString text = QString::fromUtf8(critical.Out);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Critical days: ") + name + QStringLiteral(", ")))
        << critical.Out.constData();
    EXPECT_FALSE(text.contains(marks)) << critical.Out.constData();

    const TRun compat = Trivane(QStringList{"--compat", "--second", "1988-12-01", "--second-name",
                                            "Bo"} + Ann);
    ASSERT_EQ(compat.ExitCode, 0) << compat.Err.constData();
    const QString compatText = QString::fromUtf8(compat.Out);
    EXPECT_TRUE(compatText.startsWith(QStringLiteral("Compatibility: ") + name))
        << compat.Out.constData();
    EXPECT_FALSE(compatText.contains(marks)) << compat.Out.constData();

    const TRun html = Trivane(QStringList{"--critical", "--format", "html"} + Ann);
    ASSERT_EQ(html.ExitCode, 0) << html.Err.constData();
    EXPECT_TRUE(QString::fromUtf8(html.Out).contains(QStringLiteral("<p>\u2068Ann &lt;&amp;&gt; Zoë\u2069, ")))
        << html.Out.constData();

    QTemporaryDir dir;
    const QString svg = dir.filePath("chart.svg");
    const TRun chart = Trivane(QStringList{"--chart", svg} + Ann);
    ASSERT_EQ(chart.ExitCode, 0) << chart.Err.constData();
    const char* const ReadTitle = R"(
import sys, xml.etree.ElementTree as ET
title = ET.parse(sys.argv[1]).getroot().find("{http://www.w3.org/2000/svg}title")
sys.stdout.buffer.write(title.text.encode("utf-8"))
)";
    const TRun title = RunTool("/usr/bin/python3", {"-c", ReadTitle, svg});
    ASSERT_EQ(title.ExitCode, 0) << title.Err.constData();
    const QString titleText = QString::fromUtf8(title.Out);
    EXPECT_TRUE(titleText.startsWith(name + QStringLiteral(" - "))) << title.Out.constData();
    EXPECT_FALSE(titleText.contains(marks)) << title.Out.constData();
}

}  // namespace
