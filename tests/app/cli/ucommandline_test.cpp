#include "app/cli/ucommandline.h"

#include "commandlinetesting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A clock past 31 December 9999 fails as the real one does: the date cannot be made.
TDateTime ClockPastTheLastDay() {
    return EncodeDateTime(10000, 1, 1, 0, 0, 1);
}

TEST(CommandLineClock, PastTheLastDayIsSaidInOneLine) {
    QTemporaryDir Dir;
    const QString Chart = Dir.filePath("chart.png");
    for (const QStringList& Arguments : {QStringList{"--report"}, QStringList{"--chart", Chart}}) {
        SCOPED_TRACE(Arguments.join(' ').toStdString());
        const TOutcome Outcome = RunCaptured(Arguments, ClockPastTheLastDay);
        EXPECT_EQ(Outcome.Status, ExitFailure);
        EXPECT_EQ(Outcome.Err,
                  "trivane: the clock reads a date outside the years 1..9999: give the moment "
                  "with --now\n");
        EXPECT_TRUE(Outcome.Out.empty());
        EXPECT_FALSE(QFile::exists(Chart));
    }
    // With --now the clock is not read.
    const TOutcome Given =
        RunCaptured({"--report", "--now", "9999-12-31T23:59"}, ClockPastTheLastDay);
    EXPECT_EQ(Given.Status, ExitOk) << Given.Err;
    EXPECT_NE(Given.Out.find("</html>"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// What --help says each mode takes, against what each mode's run really lets through.

TDateTime MidJune2024() {
    return EncodeDateTime(2024, 6, 15, 12, 0, 0);
}

using TOptionSet = std::set<std::string>;

std::string Joined(const TOptionSet& Options) {
    std::string text;
    for (const std::string& option : Options)
        text += (text.empty() ? "" : " ") + option;
    return text;
}

// The entries under "The options each mode takes:", up to the next empty line: an entry
// starts with its mode at the margin's two spaces, and its lines that follow are indented
// further.
std::map<std::string, TOptionSet> HelpLists(const QString& Help) {
    std::map<std::string, TOptionSet> lists;
    static const QRegularExpression Option(QStringLiteral("--[a-z][a-z-]*"));
    const QStringList lines = Help.split(u'\n');
    qsizetype at = lines.indexOf(QStringLiteral("The options each mode takes:"));
    if (at < 0)
        return lists;
    std::string mode;
    for (++at; at < lines.size() && !lines[at].isEmpty(); ++at) {
        const QString& line = lines[at];
        auto match = Option.globalMatch(line);
        if (!line.startsWith(QLatin1String("   "))) {
            if (!match.hasNext())
                return {};
            mode = match.next().captured().toStdString();
            lists[mode];
        }
        while (match.hasNext())
            lists[mode].insert(match.next().captured().toStdString());
    }
    return lists;
}

// A mode with the words it runs with alone, and the --format value it takes.
struct TModeRun {
    std::string Mode;
    QStringList Base;
    QString Format;
};

// An option with a value that every mode taking it accepts, and the options it may need
// beside it (tried when it alone fails for another reason than the mode refusing it).
struct TProbe {
    QString Option;
    QStringList Value;
    QStringList Beside;
};

class ModeOptions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files.isValid());
        // A file of people to import, the one saved person as the program writes it.
        const std::string saved = RunIn({"--export-people", People()}).Err;
        ASSERT_TRUE(QFile::exists(People())) << saved;
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    QString People() const { return Files.filePath("people.json"); }

    // Runs the command line with settings of its own that hold the person "Saved", so that
    // a run that saves, removes or imports changes nothing for the next.
    TOutcome RunIn(const QStringList& Arguments) {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const TOutcome saved = RunCaptured(
            {"--add-person", "--name", "Saved", "--birth", "1980-01-02"}, MidJune2024);
        EXPECT_EQ(saved.Status, ExitOk) << saved.Err;
        return RunCaptured(Arguments, MidJune2024);
    }

    QTemporaryDir Files;
};

TEST_F(ModeOptions, HelpListsWhatEachModeTakes) {
    const TOutcome help = RunCaptured({"--help"}, MidJune2024);
    ASSERT_EQ(help.Status, ExitOk);
    const std::map<std::string, TOptionSet> listed = HelpLists(QString::fromStdString(help.Out));

    const QString chart = Files.filePath("chart.pdf");
    const std::vector<TModeRun> modes{
        {"--report", {"--report"}, "html"},
        {"--chart", {"--chart", chart}, "png"},
        {"--critical", {"--critical"}, "text"},
        {"--compat", {"--compat", "--second", "1988-02-29"}, "text"},
        {"--status", {"--status"}, "text"},
        {"--best-days", {"--best-days", "--person", "Saved"}, "text"},
        {"--people", {"--people"}, "text"},
        {"--add-person", {"--add-person", "--name", "Ann", "--birth", "1990-05-17"}, "text"},
        {"--remove-person", {"--remove-person", "--name", "Saved"}, "text"},
        {"--import-people", {"--import-people", People()}, "json"},
        {"--export-people", {"--export-people", Files.filePath("out.vcf")}, "vcf"},
    };
    const QString output = Files.filePath("out.txt");
    const std::vector<TProbe> probes{
        {"--name", {"Ann"}, {"--birth", "1990-05-17"}},
        {"--birth", {"1990-05-17"}, {"--name", "Ann"}},
        {"--person", {"Saved"}, {}},
        {"--now", {"2024-06-15T09:30"}, {}},
        // English, so that a refusal reads as the table expects it.
        {"--lang", {"Eng"}, {}},
        {"--output", {output}, {}},
        {"--format", {}, {}},
        {"--theme", {"dark"}, {"--format", "html"}},
        {"--palette", {"safe"}, {"--format", "html"}},
        {"--cycles", {"0,1,3"}, {}},
        {"--from", {"2024-07-01"}, {}},
        {"--days", {"40"}, {}},
        {"--top", {"3"}, {}},
        {"--period", {"60"}, {}},
        {"--size", {"300x200"}, {}},
        {"--scale", {"2"}, {}},
        {"--bw", {}, {}},
        {"--second", {"1988-02-29"}, {}},
        {"--second-name", {"Ben"}, {"--second", "1988-02-29"}},
        {"--combine", {}, {"--second", "1988-02-29"}},
        {"--page", {"a4"}, {}},
    };

    // Every mode that --help names and no other, and every option that --help lists is one
    // the table tries.
    TOptionSet helpModes, tableModes, tried;
    for (const auto& [mode, options] : listed) {
        helpModes.insert(mode);
        for (const std::string& option : options)
            EXPECT_EQ(std::count_if(probes.begin(), probes.end(),
                                    [&](const TProbe& probe) {
                                        return probe.Option.toStdString() == option;
                                    }),
                      1)
                << option << " of " << mode << " is not among the options tried";
    }
    for (const TModeRun& run : modes)
        tableModes.insert(run.Mode);
    EXPECT_EQ(Joined(helpModes), Joined(tableModes));

    for (const TModeRun& run : modes) {
        SCOPED_TRACE(run.Mode);
        const TOutcome alone = RunIn(run.Base);
        ASSERT_EQ(alone.Status, ExitOk) << alone.Err;
        // What the mode needs it takes; the rest is tried one option at a time.
        TOptionSet taken;
        for (const QString& word : run.Base) {
            if (word.startsWith(QLatin1String("--")) && word.toStdString() != run.Mode)
                taken.insert(word.toStdString());
        }
        for (const TProbe& probe : probes) {
            if (run.Base.contains(probe.Option))
                continue;
            const QStringList value =
                probe.Option == QLatin1String("--format") ? QStringList{run.Format} : probe.Value;
            const std::string refused = "trivane: option " + probe.Option.toStdString() +
                                        " does not go with " + run.Mode + "\n";
            TOutcome outcome = RunIn(run.Base + QStringList{probe.Option} + value);
            if (outcome.Status != ExitOk && outcome.Err != refused && !probe.Beside.isEmpty())
                outcome = RunIn(run.Base + probe.Beside + QStringList{probe.Option} + value);
            if (outcome.Status == ExitOk)
                taken.insert(probe.Option.toStdString());
            else
                EXPECT_EQ(outcome.Err, refused) << "neither taken nor refused";
        }
        EXPECT_EQ(Joined(listed.count(run.Mode) ? listed.at(run.Mode) : TOptionSet{}),
                  Joined(taken))
            << "--help's list of " << run.Mode << " (first) and what it takes (second)";
    }
}

}  // namespace
