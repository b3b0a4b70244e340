// The command line's status line: the person it tells about, its figures against values
// computed apart from the program, its three formats, and bad input.

#include "app/cli/ucommandline.h"
#include "app/cli/ustatusmodes.h"
#include "app/settings/usettings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commandlinetesting.h"
#include "confighometesting.h"
#include "qtprinters.h"

#include <string>
#include <vector>

namespace {

// Stands in for the clock that runs would otherwise read, so a run without --now tells about 20
// December 2026. That is also the day of the first table case, which is why later tests can expect
// the same "Ann 80%" without giving a date.
TDateTime FixedClock() {
    return EncodeDateTime(2026, 12, 20, 15, 30, 0);
}

// The runs share one settings file in the fixture's configuration home. Tests change it through
// TSettings between runs and look at Conf() to see whether a run touched it.
class StatusTest : public ConfigHomeTest {
protected:
    static TOutcome Run(const QStringList& Arguments) { return RunCaptured(Arguments, FixedClock); }
    // Parses a run's output after checking that it is a single line, since the object must be
    // compact JSON with one line break at its end. The checks do not stop the test: output that is
    // no object gives an empty one, and the lookups that follow then fail on their own values.
    static QJsonObject Json(const TOutcome& Outcome) {
        EXPECT_EQ(std::count(Outcome.Out.begin(), Outcome.Out.end(), '\n'), 1) << Outcome.Out;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(Outcome.Out));
        EXPECT_TRUE(document.isObject()) << Outcome.Out;
        return document.object();
    }
};

// The colours and summaries were computed by tests/e2e/daystate.py from the definitions
// alone; the percent is Round((summary + 1) × 50).
TEST_F(StatusTest, FiguresAgreeWithAComputationApart) {
    // The percent maps a summary from -1 to 1 onto 0 to 100: 0.6019 gives 1.6019 × 50 = 80.095, so
    // 80, and -0.4455 gives 27.7, so 28. In the last case the critical day takes the place of
    // good, neutral or bad as the class.
    const struct {
        QStringList Person;
        // Either a bare date or one with a time. The case at 23:59 must still be told as 5
        // January, not as the day after.
        const char* Now;
        const char* Cycles;
        const char* Color;
        double Summary;
        int Percent;
        const char* Class;
        QStringList Critical;
        // The whole of standard output in the text format, line break included. The waybar text is
        // compared with it too.
        const char* Text;
    } Cases[] = {
        {{"--name", "Ann", "--birth", "1990-05-17"}, "2026-12-20", "0,1,2", "#33CC00", 0.6019, 80,
         "good", {}, "Ann 80%\n"},
        {{"--name", "Ann", "--birth", "1990-05-17"}, "2027-01-05T23:59", "0,1,2", "#B84700",
         -0.4455, 28, "bad", {}, "Ann 28%\n"},
        {{"--name", "Ann", "--birth", "1990-05-17"}, "2026-12-29", "0,1,2", "#8C7300", -0.1013, 45,
         "neutral", {}, "Ann 45%\n"},
        {{"--name", "Ann", "--birth", "1990-05-17"}, "2026-12-20", "spiritual", "#06F900", 0.9473,
         97, "good", {}, "Ann 97%\n"},
        // Eleven days after the birth the 23-day cycle crosses zero.
        {{"--name", "Cy", "--birth", "2026-12-07"}, "2026-12-18", "0,1,2", "#46B900", 0.4489, 72,
         "critical", {"Physical"}, "Cy 72% ◆ Physical\n"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Now);
        // The day comes from --now here, so the fixed clock has no part in these figures. The
        // three formats run from the same base and must agree.
        const QStringList base = QStringList{"--status", "--now", c.Now, "--cycles", c.Cycles} + c.Person;
        const TOutcome text = Run(base);
        ASSERT_EQ(text.Status, ExitOk) << text.Err;
        EXPECT_EQ(text.Out, c.Text);
        EXPECT_EQ(text.Err, "");

        const QJsonObject json = Json(Run(base + QStringList{"--format", "json"}));
        EXPECT_EQ(json.value("person").toString(), c.Person.at(1));
        // Ten characters keep the date and drop a time: "2027-01-05T23:59" becomes "2027-01-05".
        EXPECT_EQ(json.value("date").toString(), QString::fromLatin1(c.Now).left(10));
        // The expected summaries have four decimals, so rounding alone can put them 0.00005 off;
        // the tolerance is just above that.
        EXPECT_NEAR(json.value("summary").toDouble(), c.Summary, 0.00006);
        // The default of -1 keeps a missing or non-numeric percent from passing as a real 0.
        EXPECT_EQ(json.value("percent").toInt(-1), c.Percent);
        EXPECT_EQ(json.value("colour").toString(), c.Color);
        EXPECT_EQ(json.value("critical").toVariant().toStringList(), c.Critical);

        // Upper case on purpose: the name of a format is accepted whatever its case.
        const QJsonObject waybar = Json(Run(base + QStringList{"--format", "WAYBAR"}));
        EXPECT_EQ(waybar.value("text").toString() + '\n', QString::fromUtf8(c.Text));
        EXPECT_EQ(waybar.value("class").toString(), c.Class);
        EXPECT_EQ(waybar.value("percentage").toInt(-1), c.Percent);
        // The tooltip names the day and each chosen cycle's figure, then a critical day's kind.
        const QStringList tip = waybar.value("tooltip").toString().split('\n');
        // One line for the day, one for each chosen cycle and one more on a critical day: Cy's
        // case gives 1 + 3 + 1 = 5, the spiritual one 1 + 1 = 2.
        EXPECT_EQ(tip.size(), qsizetype(1 + QString(c.Cycles).split(',').size() + (c.Critical.isEmpty() ? 0 : 1)))
            << tip.join("|").toStdString();
        EXPECT_TRUE(tip.front().startsWith(c.Person.at(1) + " — ")) << tip.front().toStdString();
    }
}

// Without --person or --name the status is of the tray's person, in the tray's cycles and
// colours; the status itself never writes the settings file.
TEST_F(StatusTest, TellsOfThePersonTheTrayShows) {
    // Nothing is saved yet, so there is nobody to fall back on. The message must go to standard
    // error alone, and the failed run must not create the settings file.
    const TOutcome none = Run({"--status"});
    EXPECT_EQ(none.Status, ExitUsage);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, "trivane: no person to tell about: give --person NAME, or --name and "
                        "--birth, or save a person with --add-person\n");
    EXPECT_FALSE(QFileInfo::exists(Conf()));

    {
        // Bob is saved before Ann so that the order of saving and the order of names differ; only
        // the latter makes Ann the first. The block ends the object's life before the next run
        // reads the settings.
        TSettings settings;
        settings.SavePerson({"Bob", EncodeDayNumber(1985, 1, 2)});
        settings.SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    }
    // No choice kept: the first saved person, by name.
    EXPECT_EQ(Run({"--status"}).Out, "Ann 80%\n");
    TSettings().SetValue("window/person", "Bob");
    EXPECT_EQ(Run({"--status"}).Out, "Bob 71%\n");
    // Bob is still the tray's choice here, so this shows that --person goes before it.
    EXPECT_EQ(Run({"--status", "--person", "Ann"}).Out, "Ann 80%\n");
    // A chosen person removed since leaves the first again.
    TSettings().SetValue("window/person", "Cleo");
    // Cleo was never saved, which looks to the status just like a person removed after being
    // chosen: the kept name matches nobody.
    EXPECT_EQ(Run({"--status"}).Out, "Ann 80%\n");

    // One flag for each of the seven cycles, with only the last one set. The colour expected next
    // is that of the "spiritual" case of the table above, for the same person and day.
    TSettings().SetValue("window/cycles", "0000001");
    EXPECT_EQ(Json(Run({"--status", "--format", "json"})).value("colour").toString(), "#06F900");
    // The option wins over the kept cycles: with the first three, the figure is 80 again, not the
    // 97 of the last cycle alone.
    EXPECT_EQ(Run({"--status", "--cycles", "0,1,2"}).Out, "Ann 80%\n");

    // The colour-blind-safe palette of the tray's menu, or of --palette.
    const QString classic = Json(Run({"--status", "--format", "json"})).value("colour").toString();
    TSettings().SetPreference("look/palette", "safe");
    const QString safe = Json(Run({"--status", "--format", "json"})).value("colour").toString();
    // Both colours are of the same person, day and cycle, so only the palette can make them
    // differ.
    EXPECT_NE(safe, classic);
    // The preference still says safe, so getting the classic colour back shows that --palette
    // overrides it.
    EXPECT_EQ(Json(Run({"--status", "--format", "json", "--palette", "classic"})).value("colour").toString(),
              classic);
    // Naming Ann must change nothing, because she is already the one fallen back on while Cleo is
    // kept as the choice.
    EXPECT_EQ(Json(Run({"--status", "--format", "json", "--person", "Ann", "--palette", "safe"}))
                  .value("colour")
                  .toString(),
              safe);

    // Read inside a lambda so that the file is closed again before the status runs.
    const QByteArray before = [this] {
        QFile file(Conf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The output is of no interest here, only what the run does to the settings file.
    Run({"--status", "--format", "waybar"});
    QFile after(Conf());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// A name from a contact file cannot steer a terminal, break the line or inject markup into
// a status bar.
TEST_F(StatusTest, NamesStayOnTheirLineAndOutOfTheMarkup) {
    // The list ends with --name, so whatever is appended first becomes its value.
    const QStringList base{"--status", "--birth", "1990-05-17", "--name"};
    const TOutcome text = Run(base + QStringList{"\x1b[31m<b>A&B</b>\nC"});
    ASSERT_EQ(text.Status, ExitOk) << text.Err;
    // In plain text the escape character turns into a visible \e and the line break into a space,
    // while the angle brackets and the ampersand stay, as they mean nothing to a terminal.
    EXPECT_EQ(text.Out, "\\e[31m<b>A&B</b> C 80%\n");
    const QJsonObject waybar = Json(Run(base + QStringList{"<b>A&B</b>", "--format", "waybar"}));
    // The bar reads its text as markup, so <, > and & must arrive as entities, in the tooltip as
    // well.
    EXPECT_EQ(waybar.value("text").toString(), "&lt;b&gt;A&amp;B&lt;/b&gt; 80%");
    EXPECT_TRUE(waybar.value("tooltip").toString().startsWith("&lt;b&gt;A&amp;B&lt;/b&gt; — "));
    // JSON keeps the name as it is, escaped by JSON alone.
    EXPECT_EQ(Json(Run(base + QStringList{"<b>A&B</b>\nC", "--format", "json"})).value("person").toString(),
              "<b>A&B</b>\nC");
    // The words of --lang.
    EXPECT_EQ(Run({"--status", "--name", "Cy", "--birth", "2026-12-20", "--lang", "Spa"}).Out,
              "Cy 56% ◆ Físico, Sensibilidad, Intelectual\n");
}

TEST_F(StatusTest, BadInputIsOneLineAndStatusTwo) {
    // Nobody is saved in this test, yet --person with --name is refused for the pair of options
    // and not for the unknown Ann: the options are checked before the person is looked up. An
    // empty --cycles is an error too and does not fall back on the tray's cycles.
    const struct {
        QStringList Arguments;
        const char* Message;
    } Cases[] = {
        {{"--name", "Ann"}, "option --name needs --birth beside it with --status"},
        {{"--birth", "1990-05-17"}, "option --birth needs --name beside it with --status"},
        {{"--person", "Nobody"}, "no saved person is called 'Nobody'"},
        {{"--person", "Ann", "--name", "Ann"}, "option --name does not go with --person"},
        {{"--format", "html", "--name", "A", "--birth", "1990-05-17"},
         "format 'html' is not one of text, json, waybar"},
        {{"--cycles", "", "--name", "A", "--birth", "1990-05-17"}, "option --cycles names no cycle"},
        {{"--from", "2026-01-01"}, "option --from does not go with --status"},
        {{"--report"}, "give only one of --report, --chart, --critical, --compat, --people, "
                       "--add-person, --remove-person, --status, --best-days, --import-people and "
                       "--export-people"},
        {{"--name", "A", "--birth", "1990-02-30"}, "the date '1990-02-30' does not exist"},
    };
    for (const auto& c : Cases) {
        // Each case adds its arguments to --status, which is how a lone --report becomes a second
        // mode.
        const TOutcome outcome = Run(QStringList{"--status"} + c.Arguments);
        SCOPED_TRACE(c.Message);
        EXPECT_EQ(outcome.Status, ExitUsage);
        EXPECT_EQ(outcome.Out, "");
        // The whole of standard error is compared, so a second line or any added word fails.
        EXPECT_EQ(outcome.Err, "trivane: " + std::string(c.Message) + "\n");
    }
    EXPECT_FALSE(QFileInfo::exists(Conf()));
}

}  // namespace
