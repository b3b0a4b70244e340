// The command line as the built program runs it: what it writes and where, the language of
// its words, and that bad input, a full disk or a stream that cannot be written changes
// nothing and says so in one line.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>
#include <map>
#include <optional>

#include "programtesting.h"
#include "qtprinters.h"

namespace {

// A FIFO stands for every target that is not a plain file: saving must never rename a
// new file over it.
QString MakeFifo(const QTemporaryDir& Dir) {
    const QString path = Dir.filePath("fifo");
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

bool IsFifo(const QString& Path) {
    struct stat status {};
    return lstat(QFile::encodeName(Path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

QByteArray Contents(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList BirthDay{"--report", "--name",          "Ann", "--birth", "2000-01-01",
                           "--now",    "2000-01-01T09:00"};

TEST(CommandLine, BirthDayReport) {
    const TRun run = Trivane(BirthDay);
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    EXPECT_TRUE(run.Err.isEmpty());
    const QString page = QString::fromUtf8(run.Out);

    EXPECT_TRUE(page.startsWith("<html>\r\n\r\n<head>\r\n"));
    EXPECT_TRUE(page.endsWith("</html>\r\n"));
    EXPECT_EQ(page.count("\r\n"), 47);
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains("\r\nExplanation of the biorhythm state at  1/1/2000 \r\n"));
    EXPECT_TRUE(page.contains("\r\nAnn<br>( 1/1/2000 )<br><br><br><p>\r\n"));

    const qsizetype physical = page.indexOf(R"(color="#EA1010">)");
    ASSERT_GE(physical, 0);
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
    arguments[2] = QStringLiteral("Zoë");
    const TRun toStdout = Trivane(arguments);
    const TRun toFile = Trivane(arguments + QStringList{"--output", path});
    ASSERT_EQ(toFile.Status, 0) << toFile.Err.constData();
    EXPECT_TRUE(toFile.Out.isEmpty());
    EXPECT_EQ(Contents(path), toStdout.Out);
    EXPECT_TRUE(Contents(path).contains("Zo\xc3\xab<br>"));
    // Nothing but the report is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.html"});

    // A link is followed, whether its file exists or not; the link stays a link.
    const QString made = dir.filePath("made.html");
    for (const QString& target : {path, made}) {
        SCOPED_TRACE(target.toStdString());
        const QString link = dir.filePath("link.html");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_EQ(Trivane(BirthDay + QStringList{"--output", link}).Status, 0);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(Contents(target), Trivane(BirthDay).Out);
    }
}

TEST(CommandLine, DefaultsAreOrvelBornTodayAtTheClock) {
    const TRun run = Trivane({"--report", "--now=2026-12-16T08:30:15"});
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.contains("Orvel<br>( 12/16/2026 )"));
    EXPECT_EQ(run.Out.count("Critical, </font><font color=\"#108010\">Increasing"), 7);
    EXPECT_EQ(Trivane({"--report"}).Status, 0);
}

// Each in its long and its short form, the same words either way, and nothing on standard
// error.
TEST(CommandLine, HelpAndVersion) {
    const TRun help = Trivane({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains("--report"));
    EXPECT_TRUE(help.Out.contains("--lang Eng|Deu|Spa|Por|Fra|Ita|Nld "));
    const TRun h = Trivane({"-h"});
    EXPECT_EQ(h.Status, 0);
    EXPECT_EQ(h.Out, help.Out);
    for (const char* option : {"--format", "--lang", ".svg", ".pdf", "--page a4|letter", "-h, --help",
                               "-v, --version"})
        EXPECT_TRUE(h.Out.contains(option)) << option;

    const TRun version = Trivane({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.startsWith("trivane "));
    const TRun v = Trivane({"-v"});
    EXPECT_EQ(v.Status, 0);
    EXPECT_EQ(v.Out, version.Out);
    EXPECT_TRUE(v.Err.isEmpty());
}

// The help in each language, the desktop's or --lang's: its own first words and its own
// words for the options' meaning, the options themselves as they are typed.
TEST(CommandLine, HelpIsInTheLanguage) {
    struct TCase {
        std::map<QString, std::optional<QString>> Environment;
        QStringList Arguments;
        const char* Start;
        const char* Lang;
    };
    const std::vector<TCase> cases = {
        {{}, {}, "Usage: trivane ", "the language of the words"},
        {{}, {"--lang", "Deu"}, "Aufruf: trivane ", "die Sprache der Wörter"},
        {{{"LC_ALL", "es_ES.UTF-8"}}, {}, "Uso: trivane ", "el idioma de las palabras"},
        {{{"LANGUAGE", "pt_BR"}}, {}, "Uso: trivane ", "o idioma das palavras"},
        {{}, {"--lang=fra"}, "Usage : trivane ", "la langue des mots"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {"--lang", "Ita"}, "Uso: trivane ", "la lingua delle parole"},
        {{{"LC_ALL", "nl_BE.UTF-8"}}, {}, "Gebruik: trivane ", "de taal van de woorden"},
    };
    QSet<QByteArray> helps;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Start);
        const TRun run =
            Trivane(c.Arguments + QStringList{"--help"}, {.Environment = c.Environment});
        ASSERT_EQ(run.Status, 0) << run.Err.constData();
        EXPECT_TRUE(run.Out.startsWith(c.Start)) << run.Out.left(200).constData();
        EXPECT_TRUE(QString::fromUtf8(run.Out).simplified().contains(QString::fromUtf8(c.Lang)))
            << run.Out.constData();
        EXPECT_TRUE(run.Out.contains("--lang Eng|Deu|Spa|Por|Fra|Ita|Nld "));
        helps.insert(run.Out);
    }
    // Spanish and Portuguese both begin with "Uso:"; no two languages' helps are alike.
    EXPECT_EQ(helps.size(), qsizetype(cases.size()));
}

// A mistake is told in the language too, --lang's even when the mistake comes before it, and
// still changes nothing and ends with status 2.
TEST(CommandLine, MistakesAreToldInTheLanguage) {
    struct TCase {
        std::map<QString, std::optional<QString>> Environment;
        QStringList Arguments;
        const char* Message;
    };
    const std::vector<TCase> cases = {
        {{},
         {"--report", "--birth", "1990-13-01"},
         "trivane: month of '1990-13-01' is outside 1..12\n"},
        {{},
         {"--birth", "1990-13-01", "--report", "--lang", "Deu"},
         "trivane: der Monat von '1990-13-01' liegt außerhalb von 1..12\n"},
        {{{"LC_ALL", "fr_FR.UTF-8"}}, {"--bogus"}, "trivane: option inconnue '--bogus'\n"},
        {{}, {"--lang=nld", "extra"}, "trivane: onverwacht argument 'extra'\n"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", std::nullopt}},
         {"--critical", "--days", "0"},
         "trivane: '0' no es un número de días en 1..3660\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        const TRun run = Trivane(c.Arguments, {.Environment = c.Environment});
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(QString::fromUtf8(run.Err), QString::fromUtf8(c.Message));
        EXPECT_TRUE(run.Out.isEmpty());
    }
}

// Without --lang the words are the desktop's language when Trivane has it; --lang wins.
TEST(CommandLine, LanguageIsTheDesktopsUnlessGiven) {
    struct TCase {
        std::map<QString, std::optional<QString>> Environment;
        QStringList Arguments;
        const char* Heading;
    };
    const std::vector<TCase> cases = {
        {{{"LC_ALL", std::nullopt}, {"LANG", "it_IT.UTF-8"}}, {}, "Spiegazione dello stato"},
        {{{"LANGUAGE", "sv:nl:de"}}, {}, "Toelichting bij de stand"},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}, "Explanation of the biorhythm"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {"--lang", "fra"}, "Explication de l'état"},
        {{{"LC_ALL", "sv_SE.UTF-8"}}, {}, "Explanation of the biorhythm"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Heading);
        const TRun run = Trivane(BirthDay + c.Arguments, {.Environment = c.Environment});
        ASSERT_EQ(run.Status, 0) << run.Err.constData();
        EXPECT_TRUE(QString::fromUtf8(run.Out).contains("\r\n" + QString::fromUtf8(c.Heading)))
            << run.Out.constData();
    }
}

struct TBadInput {
    QStringList Arguments;
    const char* Message;
};

TEST(CommandLine, BadInputChangesNothing) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("existing.html");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString fresh = dir.filePath("fresh.html");
    const QString missingFolder = dir.filePath("no/such/folder/report.html");
    const QString fifo = MakeFifo(dir);
    const QString loop = dir.filePath("loop.html");
    ASSERT_TRUE(QFile::link(dir.filePath("loop2.html"), loop));
    ASSERT_TRUE(QFile::link(loop, dir.filePath("loop2.html")));
    const QString linked = dir.filePath("linked.html");
    ASSERT_TRUE(QFile::copy(existing, linked));
    ASSERT_EQ(link(QFile::encodeName(linked).constData(),
                   QFile::encodeName(dir.filePath("second-name.html")).constData()),
              0);
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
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
        {{"--report", "--now", "2023-01-01T"}, "is not a moment of the form YYYY-MM-DDTHH:MM[:SS]"},
        {{"--report", "--now", "2023-02-29"}, "the date '2023-02-29' does not exist"},
        {{"--report", "--format", "xml"}, "format 'xml' is not one of html, json, pdf"},
        {{"--report", "--format", "ics"}, "format 'ics' is not one of html, json, pdf"},
        {{"--report", "--lang", "Tlh"}, "language 'Tlh' is not one of Eng, Deu, Spa, Por, Fra, Ita, Nld"},
        {{"--report", "--format", "pdf", "--lang", ""}, "language '' is not one of"},
        {{"--report", "--now", "2023-01-01T24:00"},
         "the time of '2023-01-01T24:00' does not exist"},
        {{"--report", "--now", "2023-01-01T12:60:00"}, "the time of"},
        {{"--report", "--now", "2023-02-29T12:00"}, "does not exist"},
        {{"--report", "--name", QString(256, u'n')}, "the name is longer than 255 characters"},
        {{"--report", "--output", dir.path()}, "is a folder, not a file"},
        {{"--report", "--output", missingFolder}, "cannot write"},
        {{"--report", "--output", ""}, "option --output needs a file name"},
        {{"--report", "--output", fifo}, "is not a regular file"},
        {{"--report", "--output", loop}, "is a loop of links"},
        {{"--name", "Ann"}, "nothing to do: give --report, --chart, --critical or --compat"},
        {{"--report", "--period", "30"}, "option --period does not go with --report"},
        {{"--report", "--output", linked}, "has 2 hard links, which replacing it would split"},
        // Characters as a reader counts them: 256 thumbs-up with a skin tone are too many.
        {{"--report", "--name", thumb.repeated(256)}, "the name is longer than 255 characters"},
        // What the user typed is quoted, control characters made visible.
        {{"--report", "--now", "2024-01-01T12:00\n"}, "'2024-01-01T12:00\\n' is not a moment"},
        {{"--report", "\x1b[31mRED"}, "unexpected argument '\\e[31mRED'"},
        // Qt's own options are nobody's here.
        {{"--report", "-reverse"}, "unknown option '-reverse'"},
        {{"--report", "--reverse"}, "unknown option '--reverse'"},
        {{"--report", "-platform", "xcb"}, "unknown option '-platform'"},
        // A mode or a flag given twice is refused as a value given twice is.
        {{"--report", "--report"}, "option --report given twice"},
        {{"--report", "--bw", "--bw"}, "option --bw given twice"},
        {{"--report", "-h", "--help"}, "option --help given twice"},
        // A huge value is cut to a line that can be read, its beginning and its end kept.
        {{"--report", "--birth", "2024-01-01" + QString(100000, u'x') + "\n"},
         "'2024-01-01xxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\n' is not a date"},
        {{"--report", "--output", dir.filePath(QString(100000, u'o'))}, "o\u2026o"},
    };
    for (const TBadInput& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        for (const QString& output : {existing, fresh}) {
            QStringList arguments = c.Arguments;
            if (!arguments.contains("--output"))
                arguments = QStringList{"--output", output} + arguments;
            const TRun run = Trivane(arguments);
            EXPECT_EQ(run.Status, 2);
            EXPECT_TRUE(run.Out.isEmpty());
            EXPECT_TRUE(run.Err.startsWith("trivane: ")) << run.Err.constData();
            EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.constData();
            EXPECT_EQ(run.Err.count('\n'), 1);
            EXPECT_FALSE(run.Err.contains('\x1b'));
            EXPECT_LT(run.Err.size(), 400);
        }
        EXPECT_EQ(Contents(existing), "keep me");
        EXPECT_EQ(Contents(linked), "keep me");
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_FALSE(QFile::exists(missingFolder));
        EXPECT_TRUE(IsFifo(fifo));
        EXPECT_TRUE(QFileInfo(loop).isSymLink());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"existing.html", "linked.html", "second-name.html"}));
}

// Help and version too: a script that saves them must learn that they were not written.
TEST(CommandLine, StandardOutputThatCannotBeWrittenIsAnError) {
    if (!QFileInfo("/dev/full").isWritable())
        GTEST_SKIP() << "no /dev/full";
    for (const QStringList& arguments : {BirthDay, QStringList{"--help"}, QStringList{"--version"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TRun run = Trivane(arguments, {.StandardOutput = "/dev/full"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "trivane: cannot write to standard output: No space left on device\n");
    }
}

// A chart of 30 days around the afternoon of 16 December 2026.
const QStringList Chart{"--name", "Ann", "--birth", "1990-05-17", "--now", "2026-12-16T15:00"};

// In the child, before the program starts: Path opened as Flags (appending, or read-only)
// at descriptor Fd, as a shell's `Fd>>Path` or `Fd<Path` would hand it over.
std::function<void()> OpenAt(const QString& Path, int Flags, int Fd) {
    const QByteArray name = QFile::encodeName(Path);
    return [name, Flags, Fd] {
        const int opened = open(name.constData(), Flags);
        if (opened != Fd) {
            dup2(opened, Fd);
            close(opened);
        }
    };
}

ino_t InodeOf(const QString& Path) {
    struct stat status {};
    return stat(QFile::encodeName(Path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The names of the standard streams and of descriptors write to the stream as it is open:
// after what a log held, never in place of the log.
TEST(CommandLineStreams, OutputToAStreamAppendsWhereTheStreamAppends) {
    QTemporaryDir dir;
    const QString log = dir.filePath("log");
    const QStringList json = BirthDay + QStringList{"--format", "json"};
    const QByteArray report = Trivane(json).Out;
    ASSERT_FALSE(report.isEmpty());
    struct TCase {
        const char* Target;
        int Fd;
    };
    const TCase cases[] = {{"-", 1},         {"/dev/stdout", 1}, {"/dev/fd/1", 1},
                           {"/proc/self/fd/1", 1}, {"/dev/stderr", 2}, {"/dev/fd/2", 2},
                           {"/dev/fd/5", 5}, {"/proc/self/fd/5", 5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Target);
        QFile::remove(log);
        {
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("line1\n");
        }
        const ino_t before = InodeOf(log);
        const TRun run =
            Trivane(json + QStringList{"--output", c.Target},
                    {.Child = OpenAt(log, O_WRONLY | O_APPEND, c.Fd)});
        EXPECT_EQ(run.Status, 0) << run.Err.constData();
        EXPECT_EQ(Contents(log), "line1\n" + report);
        EXPECT_EQ(InodeOf(log), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log"});
        EXPECT_TRUE(run.Err.isEmpty());
        if (c.Fd != 1) {
            EXPECT_TRUE(run.Out.isEmpty());
        }
    }
}

// Into a pipe the output goes as it would without --output, for every mode that takes it.
TEST(CommandLineStreams, OutputToAPipeIsWhatStandardOutputGets) {
    const QStringList modes[] = {
        BirthDay,
        {"--critical", "--name", "Ann", "--birth", "1990-05-17", "--now", "2026-12-16"},
        {"--compat", "--second", "1985-01-02", "--birth", "1990-05-17", "--format", "json"},
    };
    for (const QStringList& mode : modes) {
        const QByteArray expected = Trivane(mode).Out;
        ASSERT_FALSE(expected.isEmpty());
        for (const char* target : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
            SCOPED_TRACE(mode.first().toStdString() + " --output " + target);
            const TRun run = Trivane(mode + QStringList{"--output", target});
            EXPECT_EQ(run.Status, 0) << run.Err.constData();
            EXPECT_EQ(run.Out, expected);
            EXPECT_TRUE(run.Err.isEmpty());
        }
    }
    EXPECT_FALSE(QFile::exists("-"));
}

// A descriptor that is not open, or not for writing, is bad input like a missing folder:
// one line, status 2, nothing written anywhere.
TEST(CommandLineStreams, AStreamThatCannotBeWrittenIsSaidPlainly) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    struct TCase {
        QStringList Arguments;
        TSetup Setup;
        int Status;
        QByteArray Message;
    };
    const TCase cases[] = {
        {BirthDay + QStringList{"--output", "/dev/fd/9"}, {}, 2,
         "trivane: option --output names descriptor 9, which is not open\n"},
        {BirthDay + QStringList{"--output", "/dev/fd/999999999"}, {}, 2,
         "trivane: option --output names descriptor 999999999, which is not open\n"},
        {BirthDay + QStringList{"--output", "/dev/stdout"}, {.Child = [] { close(1); }}, 2,
         "trivane: option --output names standard output, which is not open\n"},
        {BirthDay + QStringList{"--output", "/dev/fd/5"},
         {.Child = OpenAt(kept, O_RDONLY, 5)}, 2,
         "trivane: option --output names descriptor 5, which is not open for writing\n"},
        {{"--critical", "--output", "/dev/stdin"}, {.Child = OpenAt(kept, O_RDONLY, 0)}, 2,
         "trivane: option --output names standard input, which is not open for writing\n"},
        {{"--compat", "--second", "1985-01-02", "--output", "-"},
         {.StandardOutput = "/dev/full"}, 1,
         "trivane: cannot write to standard output: No space left on device\n"},
        {BirthDay + QStringList{"--output", "/dev/stderr"}, {.Child = OpenAt("/dev/full", O_WRONLY, 2)}, 1,
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TRun run = Trivane(c.Arguments, c.Setup);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err, c.Message);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_EQ(Contents(kept), "keep me");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
}

// A chart is a file whose suffix says its format; the names of streams have none, and the
// file behind standard output stays as it was.
TEST(CommandLineStreams, ChartIsNeverWrittenToAStream) {
    QTemporaryDir dir;
    const QString log = dir.filePath("log");
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("line1\n");
    }
    for (const char* target : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(target);
        const TRun run = Trivane(QStringList{"--chart", target} + Chart,
                                 {.Child = OpenAt(log, O_WRONLY | O_APPEND, 1)});
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "trivane: the chart goes to a file, not to standard output: give one "
                           "that ends in .png, .jpg, .jpeg, .svg or .pdf\n");
        EXPECT_EQ(Contents(log), "line1\n");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log"});
}

TEST(CommandLine, ChartIsAPngOfTheRequestedSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    const TRun run = Trivane(QStringList{"--chart", path, "--size", "640x300"} + Chart);
    ASSERT_EQ(run.Status, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.isEmpty());

    const QImage picture(path);
    ASSERT_EQ(picture.size(), QSize(640, 300));
    // Today lies 15 days after the start of a 30-day window: its column is silver.
    const int todayX = 640 * 15 / 30 + 640 / 30 / 2;
    EXPECT_EQ(picture.pixel(todayX, 150) & 0xFFFFFF, 0xC0C0C0u);
    // Physical is drawn in red and the picture is not blank.
    bool red = false;
    for (int y = 0; y < picture.height() && !red; ++y) {
        for (int x = 0; x < picture.width() && !red; ++x)
            red = (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.png"});
}

TEST(CommandLine, ChartOptionsChangeThePicture) {
    QTemporaryDir dir;
    const auto draw = [&dir](const QString& Name, const QStringList& Extra) {
        const QString path = dir.filePath(Name);
        const TRun run = Trivane(QStringList{"--chart=" + path} + Chart + Extra);
        EXPECT_EQ(run.Status, 0) << run.Err.constData();
        return QImage(path);
    };
    const QImage plain = draw("plain.png", {});
    EXPECT_EQ(plain.size(), QSize(800, 400));
    EXPECT_EQ(draw("again.png", {}), plain);
    EXPECT_EQ(draw("named.png", {"--cycles", "physical,1,INTELLECTUAL"}), plain);
    EXPECT_NE(draw("all.png", {"--cycles", "0,1,2,3,4,5,6", "--period", "365"}), plain);
    EXPECT_NE(draw("second.png", {"--second", "1985-01-02", "--second-name", "Bo"}), plain);
    EXPECT_NE(draw("combined.png", {"--second", "1985-01-02", "--combine"}), plain);

    // Black and white leaves only greys.
    const QImage bw = draw("bw.png", {"--bw"});
    for (int y = 0; y < bw.height(); ++y) {
        for (int x = 0; x < bw.width(); ++x) {
            const QRgb c = bw.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
        }
    }
}

// --scale draws the same chart at S times the pixels; --theme and --palette recolour it, and
// the defaults are the picture as it always was.
TEST(CommandLine, ScaleThemeAndPaletteChangeThePictureAsAsked) {
    QTemporaryDir dir;
    const auto draw = [&dir](const QString& Name, const QStringList& Extra) {
        const QString path = dir.filePath(Name);
        const TRun run = Trivane(QStringList{"--chart", path, "--size", "400x200"} + Chart + Extra);
        EXPECT_EQ(run.Status, 0) << run.Err.constData();
        return QImage(path);
    };
    const QImage plain = draw("plain.png", {});
    EXPECT_EQ(draw("light.png", {"--theme", "LIGHT", "--palette", "classic", "--scale", "1"}), plain);
    for (const int scale : {2, 4}) {
        const QImage big = draw(QStringLiteral("big%1.png").arg(scale), {"--scale", QString::number(scale)});
        EXPECT_EQ(big.size(), QSize(400, 200) * scale);
        // Today's column is as wide, in its own pixels, as at scale 1 times the scale.
        const auto silverRun = [](const QImage& Image, int Y) {
            int count = 0;
            for (int x = 0; x < Image.width(); ++x)
                count += (Image.pixel(x, Y) & 0xFFFFFF) == 0xC0C0C0u;
            return count;
        };
        EXPECT_EQ(silverRun(big, 100 * scale), scale * silverRun(plain, 100));
    }
    const QImage dark = draw("dark.png", {"--theme", "dark"});
    EXPECT_EQ(dark.size(), plain.size());
    EXPECT_EQ(dark.pixel(2, 100) & 0xFFFFFF, 0x1E1E1Eu);
    const QImage safe = draw("safe.png", {"--palette", "safe"});
    EXPECT_NE(safe, plain);
    // Physical in vermillion instead of red.
    bool vermillion = false;
    for (int y = 0; y < safe.height() && !vermillion; ++y)
        for (int x = 0; x < safe.width() && !vermillion; ++x)
            vermillion = (safe.pixel(x, y) & 0xFFFFFF) == 0xD55E00u;
    EXPECT_TRUE(vermillion);
    // The chart's options are the chart's alone.
    for (const char* option : {"--scale", "--theme", "--palette"}) {
        const TRun run = Trivane({"--critical", option, "2"});
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.contains(QStringLiteral("option %1 does not go with --critical").arg(option).toUtf8()))
            << run.Err.constData();
    }
}

TEST(CommandLine, BadChartInputChangesNothing) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("existing.png");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString fresh = dir.filePath("fresh.png");
    const TBadInput cases[] = {
        {{"--period", "12"}, "period '12' is not one of 10, 15, ..., 365 days"},
        {{"--period", "5"}, "is not one of"},
        {{"--period", "370"}, "is not one of"},
        {{"--period", "thirty"}, "is not one of"},
        {{"--size", "49x400"}, "size '49x400' is outside 50..8192 each way"},
        {{"--size", "800x8193"}, "is outside 50..8192"},
        {{"--size", "800*400"}, "'800*400' is not a size of the form WIDTHxHEIGHT"},
        {{"--cycles", "0,7"}, "unknown cycle '7'"},
        {{"--cycles", "Physical,Mood"}, "unknown cycle 'Mood'"},
        {{"--cycles", "0,,1"}, "unknown cycle ''"},
        {{"--combine"}, "option --combine needs --second"},
        {{"--second-name", "Bo"}, "option --second-name needs --second"},
        {{"--second", "1985-02-30"}, "the date '1985-02-30' does not exist"},
        {{"--birth", "1990-5-17"}, "is not a date of the form"},
        // A final line feed is no part of a date, a moment, a period or a size.
        {{"--birth", "1990-05-17\n"}, "is not a date of the form"},
        {{"--now", "2026-12-16T15:00\n"}, "is not a moment of the form"},
        {{"--period", "30\n"}, "is not one of"},
        {{"--size", "800x400\n"}, "is not a size of the form"},
        {{"--scale", "0"}, "scale '0' is not a whole number 1..4"},
        {{"--scale", "5"}, "scale '5' is not a whole number 1..4"},
        {{"--scale", "1.5"}, "is not a whole number 1..4"},
        {{"--scale", "2", "--size", "4097x400"},
         "size 4097x400 at scale 2 is more than 8192 pixels each way"},
        {{"--theme", "grey"}, "theme 'grey' is not light or dark"},
        {{"--palette", "vivid"}, "palette 'vivid' is not classic or safe"},
        {{"--output", "x.html"}, "option --output does not go with --chart"},
        {{"--format", "svg"}, "option --format does not go with --chart"},
        {{"--lang", "English"}, "language 'English' is not one of Eng, Deu, Spa, Por, Fra, Ita, Nld"},
        {{"--report"}, "give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person"},
        {{"--now", "0001-01-05T12:00"},
         "a window of 30 days around '0001-01-05T12:00' starts before the year 1"},
        // Qt's own options are nobody's here; a value that looks like one is a value.
        {{"-style", "windows"}, "unknown option '-style'"},
        {{"-qwindowgeometry", "10x10"}, "unknown option '-qwindowgeometry'"},
        {{"-plugin", "evdevmouse"}, "unknown option '-plugin'"},
        {{"--name", "-reverse", "-reverse"}, "unknown option '-reverse'"},
    };
    for (const TBadInput& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        for (const QString& path : {existing, fresh}) {
            const TRun run = Trivane(QStringList{"--chart", path} + c.Arguments);
            EXPECT_EQ(run.Status, 2);
            EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.constData();
        }
        EXPECT_EQ(Contents(existing), "keep me");
        EXPECT_FALSE(QFile::exists(fresh));
    }
    const TRun folder = Trivane({"--chart", dir.path()});
    EXPECT_EQ(folder.Status, 2);
    EXPECT_TRUE(folder.Err.contains("is a folder, not a file"));
    const TRun missing = Trivane({"--chart", dir.filePath("none/chart.png")});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.contains("the folder does not exist"));
    const QString fifo = MakeFifo(dir);
    const TRun special = Trivane({"--chart", fifo});
    EXPECT_EQ(special.Status, 2);
    EXPECT_TRUE(special.Err.contains("is not a regular file")) << special.Err.constData();
    EXPECT_TRUE(IsFifo(fifo));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"existing.png"});
}

// Names are as long as a reader counts them: 255 emoji with a skin tone fit.
TEST(CommandLine, NamesAreCountedInCharacters) {
    QTemporaryDir dir;
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const TRun report = Trivane({"--report", "--name", grin.repeated(128)});
    EXPECT_EQ(report.Status, 0) << report.Err.constData();
    const TRun chart = Trivane(QStringList{"--chart", dir.filePath("c.png"), "--name",
                                           thumb.repeated(255), "--second", "1985-01-02",
                                           "--second-name", thumb.repeated(255)});
    EXPECT_EQ(chart.Status, 0) << chart.Err.constData();
}

// Qt's platform comes from the environment, and the command line must not care: a session
// that names a desktop platform, no display and no runtime folder still give a picture and
// a report, and nothing on standard error. Values that look like Qt's options are values.
TEST(CommandLine, NeedsNoDisplayWhateverTheEnvironmentSays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    for (const char* platform : {"xcb", "wayland", "nosuchplatform"}) {
        SCOPED_TRACE(platform);
        const TSetup setup{.Environment = {{"QT_QPA_PLATFORM", QString(platform)},
                                           {"XDG_RUNTIME_DIR", std::nullopt}}};
        QFile::remove(path);
        const TRun chart = Trivane({"--chart", path, "--name", "-platform", "--bw", "--second",
                                    "1985-01-02", "--second-name", "-reverse"},
                                   setup);
        EXPECT_EQ(chart.Status, 0) << chart.Err.constData();
        EXPECT_TRUE(chart.Err.isEmpty()) << chart.Err.constData();
        EXPECT_EQ(QImage(path).size(), QSize(800, 400));
        const TRun report = Trivane(BirthDay, setup);
        EXPECT_EQ(report.Status, 0);
        EXPECT_TRUE(report.Err.isEmpty()) << report.Err.constData();
    }
}

// A write that fails halfway, here at a file size limit as it would on a full disk, leaves
// the old file or none, says so in one line and ends with status 1.
TEST(CommandLine, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString report = dir.filePath("r.html");
    const QString chart = dir.filePath("c.png");
    const TSetup limited{.Child = [] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
    }};
    const std::pair<QString, QStringList> runs[] = {
        {report, BirthDay + QStringList{"--output", report}},
        {chart, QStringList{"--chart", chart} + Chart},
    };
    for (const bool exists : {true, false}) {
        for (const auto& [path, arguments] : runs) {
            SCOPED_TRACE(arguments.join(' ').toStdString() + (exists ? ", replacing" : ", new"));
            QFile::remove(report);
            QFile::remove(chart);
            if (exists) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("precious");
            }
            const TRun run = Trivane(arguments, limited);
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(run.Err, "trivane: cannot write '" + path.toUtf8() + "': File too large; " +
                                   (exists ? "the file is as it was" : "no file was made") + "\n");
            EXPECT_EQ(QFile::exists(path), exists);
            if (exists) {
                EXPECT_EQ(Contents(path), "precious");
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), exists ? 1 : 0);
        }
    }
}

// Running out of memory is said as such, in one line, with status 1 and no file.
TEST(CommandLine, OutOfMemoryIsSaidPlainly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit leaves";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("big.png");
    // A small chart draws within 100 MiB; this one needs 256 MiB for its picture alone.
    const TSetup limited{.Child = [] {
        const rlimit limit{300 << 20, 300 << 20};
        setrlimit(RLIMIT_AS, &limit);
    }};
    const TRun run = Trivane({"--chart", path, "--size", "8192x8192"}, limited);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "trivane: out of memory; no file was changed\n");
    EXPECT_FALSE(QFile::exists(path));
}

// Root writing a user's file leaves it the user's, with its mode.
TEST(CommandLine, ReplacingKeepsOwnerGroupAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file away needs root";
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.html");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_EQ(Trivane(BirthDay + QStringList{"--output", path}).Status, 0);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(path), Trivane(BirthDay).Out);
}

// The tray program without a display: one line and status 1, never Qt's abort.
TEST(TrayProgram, WithoutADisplaySaysSoInOneLine) {
    const QByteArray none = "trivane: a graphical session is needed (no display found)\n";
    const std::pair<std::map<QString, std::optional<QString>>, QByteArray> cases[] = {
        {{{"QT_QPA_PLATFORM", std::nullopt}}, none},
        {{{"QT_QPA_PLATFORM", "xcb"}}, none},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, none},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4093"}},
         "trivane: a graphical session is needed: cannot connect to the display ':4093'\n"},
        {{{"QT_QPA_PLATFORM", "nosuchplatform"}},
         "trivane: the display platform 'nosuchplatform' could not be started\n"},
    };
    for (const auto& [environment, message] : cases) {
        SCOPED_TRACE(message.constData());
        const TRun run = Trivane({}, {.Environment = environment});
        EXPECT_EQ(run.Status, 1);  // -1 for a crash
        EXPECT_EQ(run.Err, message);
        EXPECT_TRUE(run.Out.isEmpty());
    }
}

}  // namespace

namespace {

// Twenty programs that each save a person at the same moment: each change is made under the
// lock to the file as the others left it, so all twenty are kept.
TEST(CliPeople, TwentyAddsAtOnceKeepEveryPerson) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < 20; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(TRIVANE_BINARY, {"--add-person", "--name", QString("Person %1").arg(i, 2, 10, QChar('0')),
                                        "--birth", QString("19%1-01-01").arg(50 + i)});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const TRun listed = Trivane({"--people"}, {.Environment = {{"XDG_CONFIG_HOME", home.path()}}});
    EXPECT_EQ(listed.Status, 0);
    const QStringList lines = QString::fromUtf8(listed.Out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20) << listed.Out.toStdString();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines[i], QString("19%1-01-01\tPerson %2").arg(50 + i).arg(i, 2, 10, QChar('0')));
}

}  // namespace
