// --theme and --palette on the pages of the command line: the report (HTML and PDF) and the
// critical-day HTML page take them; a format without colours and the other modes refuse
// them with status 2 and write nothing.

#include "app/cli/ucommandline.h"

#include "report/ureportlook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commandlinetesting.h"

#include <string>
#include <vector>

namespace {

// No test here gives --now, so the pages are all made for this moment. That lets two runs be
// compared byte for byte, with the look as their only difference.
TDateTime FixedClock() {
    return EncodeDateTime(2026, 12, 16, 9, 0, 0);
}

TOutcome RunCaptured(const QStringList& Arguments) {
    return ::RunCaptured(Arguments, FixedClock);
}

// A file that cannot be opened gives an empty array, so a missing page fails the content checks
// instead of needing its own test.
QByteArray Contents(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Added to each run so that the pages are about the same person and a refusal can only come from
// the options under test.
const QStringList Ann{"--name", "Ann", "--birth", "1990-05-17"};

// The body of a report page in a look, and one of its bars.
QByteArray Body(TChartLook Look) {
    // The default look keeps the plain body tag without any style; the other looks state their
    // page and text colours.
    if (Look == TChartLook{})
        return "<body bgcolor=white>";
    const TReportColors& colours = ReportColors(Look);
    // The text colour fills both places marked %2, the attribute and the style.
    return QStringLiteral("<body bgcolor=\"#%1\" text=\"#%2\" style=\"color: #%2\">").arg(colours.Page, colours.Text).toUtf8();
}
// Matches the colour together with the block character that follows it, so the colour must be used
// on a bar and not just somewhere in the page. The first bar colour stands for the palette.
QByteArray Bar(TChartLook Look) {
    return QStringLiteral("color=\"#%1\">&#9632;").arg(ReportColors(Look).Bars[0]).toUtf8();
}

TEST(PageLook, ReportPagesTakeTheLookAsked) {
    QTemporaryDir dir;
    struct TCase {
        QStringList Arguments;
        TChartLook Look;
    };
    // The first two cases expect the same page: naming the defaults must give what leaving them
    // out gives. "Safe" and "DARK" show that letter case does not matter.
    const std::vector<TCase> cases{
        {{}, {}},
        {{"--theme", "light", "--palette", "classic"}, {}},
        {{"--theme", "dark"}, {TChartTheme::Dark, TChartPalette::Classic}},
        {{"--palette", "Safe"}, {TChartTheme::Light, TChartPalette::Safe}},
        {{"--theme", "DARK", "--palette", "safe", "--format", "html"},
         {TChartTheme::Dark, TChartPalette::Safe}},
    };
    const QString path = dir.filePath("report.html");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        // Each case writes to the same path, so the page read next is this run's only because the
        // status was checked first.
        const TOutcome run = RunCaptured(QStringList{"--report", "--output", path} + Ann + c.Arguments);
        ASSERT_EQ(run.Status, ExitOk) << run.Err;
        const QByteArray page = Contents(path);
        EXPECT_TRUE(page.contains(Body(c.Look))) << page.left(400).constData();
        EXPECT_TRUE(page.contains(Bar(c.Look)));
    }
    // The PDF is drawn from the same page, and differs with it.
    const QString pdf = dir.filePath("report.pdf");
    ASSERT_EQ(RunCaptured(QStringList{"--report", "--format", "pdf", "--output", pdf} + Ann).Status, ExitOk);
    // Must be read before the dark run, which replaces the file at the same path.
    const QByteArray light = Contents(pdf);
    const TOutcome dark =
        RunCaptured(QStringList{"--report", "--format", "pdf", "--theme", "dark", "--output", pdf} + Ann);
    ASSERT_EQ(dark.Status, ExitOk) << dark.Err;
    EXPECT_TRUE(Contents(pdf).startsWith("%PDF-"));
    EXPECT_NE(Contents(pdf), light);
}

TEST(PageLook, CriticalHtmlPageTakesTheTheme) {
    // Without --output the page goes to standard output, so the runs are compared through Out.
    const QStringList critical{"--critical", "--format", "html", "--days", "10"};
    const TOutcome plain = RunCaptured(critical + Ann);
    ASSERT_EQ(plain.Status, ExitOk) << plain.Err;
    const TOutcome safe = RunCaptured(critical + Ann + QStringList{"--palette", "safe"});
    ASSERT_EQ(safe.Status, ExitOk) << safe.Err;
    // The page has no colours for the palette to change.
    EXPECT_EQ(safe.Out, plain.Out);
    const TOutcome dark = RunCaptured(critical + Ann + QStringList{"--theme", "dark"});
    ASSERT_EQ(dark.Status, ExitOk) << dark.Err;
    // The dark background must open the style sheet.
    EXPECT_NE(dark.Out.find("<style>body { background-color: #1E1E1E;"), std::string::npos) << dark.Out;
}

// Bad values, and the look where a page has no colours: status 2, one line, nothing written.
TEST(PageLook, RefusedWhereTheyMeanNothingOrAreWrong) {
    QTemporaryDir dir;
    // Never created beforehand, so its mere existence after a run shows that something was
    // written.
    const QString path = dir.filePath("out");
    struct TCase {
        QStringList Arguments;
        const char* Message;
    };
    // The refusal depends on the option being given, not on its value: "light" and "classic" are
    // refused for JSON although they are the defaults. The message names the format in small
    // letters even when JSON was typed, and says text when --critical was given no format. Where a
    // look is allowed, the value itself is checked instead.
    const std::vector<TCase> cases{
        {{"--report", "--theme", "grey"}, "theme 'grey' is not light or dark"},
        {{"--report", "--format", "pdf", "--palette", "vivid"}, "palette 'vivid' is not classic or safe"},
        {{"--report", "--format", "json", "--theme", "dark"},
         "option --theme does not go with --report --format json"},
        {{"--report", "--format", "JSON", "--palette", "classic"},
         "option --palette does not go with --report --format json"},
        {{"--critical", "--theme", "dark"}, "option --theme does not go with --critical --format text"},
        {{"--critical", "--format", "ics", "--palette", "safe"},
         "option --palette does not go with --critical --format ics"},
        {{"--critical", "--format", "json", "--theme", "light"},
         "option --theme does not go with --critical --format json"},
        {{"--critical", "--format", "html", "--theme", "dim"}, "theme 'dim' is not light or dark"},
        {{"--compat", "--second", "1985-02-03", "--theme", "dark"},
         "option --theme does not go with --compat"},
        {{"--compat", "--second", "1985-02-03", "--palette", "safe"},
         "option --palette does not go with --compat"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TOutcome run = RunCaptured(c.Arguments + Ann + QStringList{"--output", path});
        EXPECT_EQ(run.Status, ExitUsage);
        EXPECT_EQ(run.Err, std::string("trivane: ") + c.Message + "\n");
        EXPECT_TRUE(run.Out.empty());
        // Checked after every case, since one file left behind would also spoil the cases that
        // follow.
        EXPECT_FALSE(QFile::exists(path));
    }
}

}  // namespace
