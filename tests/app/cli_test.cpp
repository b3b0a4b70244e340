/*
 * Runs the built program as a child process and judges it from outside, by its exit code, its two
 * output streams and the files it leaves. Each run goes through Trivane(), which returns these as
 * a TRun, while Contents() reads back what was written to disk. Report checks fix the clock with
 * --now, so that the expected text stays the same from day to day. The last test feeds in faulty
 * arguments and checks that files and folders stay as they were.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

struct TRun {
    // Stays -1 when the process did not exit normally, so a crash can't pass for an exit code of 0
    // or 2.
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

TRun Trivane(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed locale keeps the caller's language settings out of the compared text. With both
    // display variables gone, the report has to work without a window system.
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(TRIVANE_BINARY, arguments);
    // EXPECT rather than ASSERT, because ASSERT's bare return doesn't compile in a function that
    // returns a value.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Gives empty bytes both for an empty file and for one that can't be opened, so a caller that
// cares about the difference needs a further check.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Birth date and clock fall on the same day, so the report is for day zero of the life. The name
// sits at index 2, which another test overwrites; keep that position when adding arguments.
const QStringList BirthDay{"--report", "--name",          "Ann", "--birth", "2000-01-01",
                           "--now",    "2000-01-01T09:00"};

TEST(CommandLine, BirthDayReport) {
    const TRun run = Trivane(BirthDay);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
    EXPECT_TRUE(run.Err.isEmpty());
    const QString page = QString::fromUtf8(run.Out);

    EXPECT_TRUE(page.startsWith("<html>\r\n\r\n<head>\r\n"));
    EXPECT_TRUE(page.endsWith("</html>\r\n"));
    // Counts line ends over the whole page, so a line added to or dropped from the report shows up
    // here even if no other check mentions it.
    EXPECT_EQ(page.count("\r\n"), 47);
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains("\r\nExplanation of the biorhythm state at  1/1/2000 \r\n"));
    EXPECT_TRUE(page.contains("\r\nAnn<br>( 1/1/2000 )<br><br><br><p>\r\n"));

    const qsizetype physical = page.indexOf(R"(color="#EA1010">)");
    ASSERT_GE(physical, 0);
    // Cuts the page from the first use of this colour to the next table end, so that the squares
    // and the percentage are counted for this one bar and not for the others.
    const QString bar = page.mid(physical, page.indexOf("</table>", physical) - physical);
    EXPECT_EQ(bar.count("&#9632;"), 15);
    EXPECT_TRUE(bar.contains("&nbsp;&nbsp;56.74%"));
    EXPECT_EQ(
        page.count(
            R"(Trend: <font color="#A01010">Critical, </font><font color="#108010">Increasing</font>)"),
        7);
    EXPECT_EQ(page.count(R"(Advice:<br><br></b></td><td valign="top">)"), 7);
    EXPECT_TRUE(page.contains("Uncertain, tend to be flimsy.<p>"));
}

TEST(CommandLine, OutputFileMatchesStandardOutputAndIsUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.html");
    QStringList arguments = BirthDay;
    // A letter outside ASCII, so that the encoding shows in the bytes: ë must come out as the two
    // bytes C3 AB.
    arguments[2] = QStringLiteral("Zoë");
    const TRun toStdout = Trivane(arguments);
    const TRun toFile = Trivane(arguments + QStringList{"--output", path});
    ASSERT_EQ(toFile.ExitCode, 0) << toFile.Err.constData();
    EXPECT_TRUE(toFile.Out.isEmpty());
    EXPECT_EQ(Contents(path), toStdout.Out);
    // Also proves that the file was there and readable, which the comparison above can't do alone,
    // since Contents() answers empty for a missing file.
    EXPECT_TRUE(Contents(path).contains("Zo\xc3\xab<br>"));
    // Nothing but the report is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.html"});
}

TEST(CommandLine, DefaultsAreOrvelBornTodayAtTheClock) {
    // Uses the joined form --now=value, where the other tests pass option and value as two
    // arguments. Without --birth the date of --now is taken, hence 12/16/2026.
    const TRun run = Trivane({"--report", "--now=2026-12-16T08:30:15"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.contains("Orvel<br>( 12/16/2026 )"));
    EXPECT_EQ(run.Out.count("Critical, </font><font color=\"#108010\">Increasing"), 7);
    // Here the real clock is read, so the text changes daily and only the exit code can be
    // compared.
    EXPECT_EQ(Trivane({"--report"}).ExitCode, 0);
}

TEST(CommandLine, HelpAndVersion) {
    const TRun help = Trivane({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.contains("--report"));
    const TRun version = Trivane({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.startsWith("trivane "));
}

struct TBadInput {
    QStringList Arguments;
    // A fragment looked for anywhere in standard error, so a case may give just the part of the
    // message that matters.
    const char* Message;
};

TEST(CommandLine, BadInputChangesNothing) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("existing.html");
    {
        // The inner scope closes the file, which flushes the text to disk before the program is
        // started on it.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString fresh = dir.filePath("fresh.html");
    const QString missingFolder = dir.filePath("no/such/folder/report.html");
    // The dates cover wrong form as well as wrong value: 2023-1-1 lacks the padding zeros,
    // full-width digits are not accepted as digits, and 2023-02-30 has the right form but names no
    // day.
    const TBadInput cases[] = {
        {{"--report", "--bogus"}, "unknown option '--bogus'"},
        {{"--report", "stray"}, "unexpected argument 'stray'"},
        {{"--report", "--name"}, "option --name needs a value"},
        {{"--report", "--report=yes"}, "option --report takes no value"},
        {{"--report", "--name", "a", "--name", "b"}, "option --name given twice"},
        {{"--report", "--birth", "2023-02-30"}, "the date '2023-02-30' does not exist"},
        {{"--report", "--birth", "0000-01-01"}, "year of '0000-01-01' is outside 1..9999"},
        {{"--report", "--birth", "10000-01-01"},
         "'10000-01-01' is not a date of the form YYYY-MM-DD"},
        {{"--report", "--birth", "2023-13-01"}, "month of '2023-13-01' is outside 1..12"},
        {{"--report", "--birth", "2023-1-1"}, "'2023-1-1' is not a date of the form YYYY-MM-DD"},
        {{"--report", "--birth", "２０２３-01-01"}, "is not a date of the form YYYY-MM-DD"},
        {{"--report", "--now", "2023-01-01"}, "is not a moment of the form YYYY-MM-DDTHH:MM[:SS]"},
        {{"--report", "--now", "2023-01-01T24:00"},
         "the time of '2023-01-01T24:00' does not exist"},
        {{"--report", "--now", "2023-01-01T12:60:00"}, "the time of"},
        {{"--report", "--now", "2023-02-29T12:00"}, "does not exist"},
        {{"--report", "--name", QString(256, u'n')}, "the name is longer than 255 characters"},
        {{"--report", "--output", dir.path()}, "is a folder, not a file"},
        {{"--report", "--output", missingFolder}, "cannot write"},
        {{"--report", "--output", ""}, "option --output needs a file name"},
        {{"--name", "Ann"}, "nothing to do: give --report"},
    };
    for (const TBadInput& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        for (const QString& output : {existing, fresh}) {
            QStringList arguments = c.Arguments;
            // Put in front, so that the faulty argument stays last: with --output appended, the
            // case ending in --name would no longer lack a value at the end. Cases that bring
            // their own --output are left alone, so that it isn't given twice.
            if (!arguments.contains("--output"))
                arguments = QStringList{"--output", output} + arguments;
            const TRun run = Trivane(arguments);
            EXPECT_EQ(run.ExitCode, 2);
            EXPECT_TRUE(run.Out.isEmpty());
            EXPECT_TRUE(run.Err.startsWith("trivane: ")) << run.Err.constData();
            EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.constData();
            EXPECT_EQ(run.Err.count('\n'), 1);
        }
        // The old text must survive, so the output file may not be emptied before the arguments
        // have been found good.
        EXPECT_EQ(Contents(existing), "keep me");
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_FALSE(QFile::exists(missingFolder));
    }
    // Catches leftovers under other names too, such as a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"existing.html"});
}

}  // namespace
