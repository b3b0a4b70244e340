#include "report/ureport.h"

#include "bio/ubiocoll.h"
#include "lang/ulang.h"

#include <QLocale>
#include <QRegularExpression>

#include <vector>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

// Places the report a number of whole days after the birth, or before it when negative, plus a
// time of day. Dividing by 24.0 keeps the fraction: hour 9 adds 0.375 of a day, where integer
// division would add nothing.
TReportRequest RequestAtAge(int days, int hour = 9) {
    TReportRequest request;
    request.BirthDate = EncodeDateTime(2000, 1, 1);
    request.Today = request.BirthDate + days + hour / 24.0;
    request.PersonName = QStringLiteral("Ann");
    return request;
}

// Builds one coloured word as the trend line writes it. The first of two words passes ", </font>"
// as its closing, because the comma belongs inside the coloured part.
QString Word(const char* colour, const char* word, const char* closing = "</font>") {
    return QStringLiteral("<font color=\"#%1\">%2%3").arg(colour, word, closing);
}

// One cycle on one day with what each part of the report has to say about it. Period and Age are
// in days, and Trend is the HTML that follows the "Trend: " label.
struct TCycleCase {
    int Period;
    int Age;
    int Squares;
    const char* Percentage;
    QString Trend;
    const char* AdviceKey;
};

// The phrase file answers with its keys when no language is chosen, which shows
// exactly which phrase each part of the report asked for.
class ReportCycle : public testing::TestWithParam<TCycleCase> {
protected:
    void SetUp() override {
        Keys.Resource = QStringLiteral("rep_lng");
        Keys.Lang.clear();
    }
    TLang Keys;
};

TEST_P(ReportCycle, BarTrendAndAdvice) {
    const TCycleCase& c = GetParam();
    const TReportRequest request = RequestAtAge(c.Age);

    const QString bar = ValueBar(request, c.Period, QStringLiteral("EA1010"));
    EXPECT_EQ(bar.count(QStringLiteral("&#9632;")), c.Squares);
    // The leading spaces are part of the match so that the whole figure is compared: a bare
    // "0.63%" would also be found inside "10.63%".
    EXPECT_TRUE(bar.contains(QStringLiteral("&nbsp;&nbsp;%1</font><br>").arg(c.Percentage)))
        << qPrintable(bar);

    EXPECT_EQ(TrendText(Keys, request, c.Period), QStringLiteral("Trend: ") + c.Trend);
    // Trend and advice cut the same value into different bands, so the key does not follow from
    // the trend word. A 43-day cycle at age 3 is High in the trend but asks for a5_43, while a
    // 23-day cycle at age 7, High as well, asks for p5_23. The key ends in the period.
    EXPECT_EQ(AdviceText(Keys, request, c.Period), QString(c.AdviceKey) + "<p>");
}

const char* const Red = "A01010";
const char* const Green = "10A010";

// The percentages fit the mean of the sine at the start and at the end of the day, moved from
// -1..1 to 0..100. For 23 days at age 0 that is (sin 0 + sin(2π/23)) / 2 = 0.1349, and (1 +
// 0.1349) / 2 gives 56.74%, not 50%. The 33-day cycle does show 50.00% at age 16, because that
// day's two ends lie evenly around the half period of 16.5. Even 0.58% still draws one square.
INSTANTIATE_TEST_SUITE_P(
    Phases, ReportCycle,
    testing::Values(
        // Birth day: every cycle rises through zero.
        TCycleCase{23, 0, 15, "56.74%",
                   Word(Red, "Critical", ", </font>") + Word("108010", "Increasing"), "c5_23"},
        TCycleCase{28, 7, 25, "99.37%",
                   Word(Green, "High", ", </font>") + Word("10E010", "Maximum"), "p5_28"},
        TCycleCase{28, 21, 1, "0.63%", Word(Red, "Low", ", </font>") + Word(Red, "Minimum"),
                   "m5_28"},
        TCycleCase{33, 16, 13, "50.00%",
                   Word(Red, "Critical", ", </font>") + Word("801010", "Decreasing"), "c5_33"},
        TCycleCase{23, 1, 18, "69.73%",
                   Word(Red, "Medium", ", </font>") + Word("108010", "Increasing"), "a5_23"},
        TCycleCase{23, 7, 24, "93.98%",
                   Word(Green, "High", ", </font>") + Word("801010", "Decreasing"), "p5_23"},
        // Just above −9.8: still a direction, not the minimum.
        TCycleCase{23, 18, 1, "3.33%", Word(Red, "Low", ", </font>") + Word("108010", "Increasing"),
                   "m5_23"},
        // Before birth the formula runs backwards like any other day count.
        TCycleCase{23, -6, 1, "0.58%", Word(Red, "Low", ", </font>") + Word(Red, "Minimum"),
                   "m5_23"},
        TCycleCase{38, 100, 3, "10.68%",
                   Word(Red, "Low", ", </font>") + Word("801010", "Decreasing"), "m5_38"},
        TCycleCase{53, 13, 26, "99.89%",
                   Word(Green, "High", ", </font>") + Word("10E010", "Maximum"), "p5_53"},
        // Critical for the trend but not for the advice, whose band is narrower.
        TCycleCase{53, 1, 15, "58.83%",
                   Word(Red, "Critical", ", </font>") + Word("108010", "Increasing"), "a5_53"},
        TCycleCase{43, 3, 19, "74.41%",
                   Word(Green, "High", ", </font>") + Word("108010", "Increasing"), "a5_43"}));

// The colour is passed without its # and has to turn up twice, on the squares and on the figure
// beside them.
TEST(ValueBar, ExactFragments) {
    EXPECT_EQ(
        ValueBar(RequestAtAge(21), 28, QStringLiteral("10AA10")),
        R"(<table bgcolor="#FFFFFF" cellspacing="0" cellpadding="2" border="0" style="border-collapse: collapse" bordercolor="#111111"><tr><td width="300">)"
        R"(<font size="4" face="Tahoma" color="#10AA10">&#9632;</font></td><td width="90"><font color="#10AA10" size="4">&nbsp;&nbsp;0.63%</font><br></td></tr></table>)");
}

class Report : public testing::Test {
protected:
    // Loads a new template for each page, since BuildReport overwrites the token lines in place
    // and a filled page has no tokens left to fill.
    QStringList Build(const TReportRequest& request) {
        QStringList lines = LoadReportTemplate();
        BuildReport(lines, request);
        return lines;
    }
};

// Every phrase of the page in the asked language; the template and the figures stay.
TEST_F(Report, SpeaksTheRequestedLanguage) {
    TReportRequest request = RequestAtAge(0);
    const QStringList english = Build(request);
    request.Lang = QStringLiteral("Deu");
    const QStringList german = Build(request);
    ASSERT_EQ(german.size(), english.size());
    EXPECT_NE(german[16], english[16]);
    EXPECT_TRUE(german[31].contains(QString::fromUtf8(" Körperlich: ")));
    EXPECT_FALSE(german[31].contains(" Physical: "));
    for (int i = 0; i < german.size(); ++i) {
        // The person's line, 24, is compared too: it holds a name and a date but no phrase, and
        // the date follows the locale rather than Lang.
        if (i != 16 && i != 31) {
            EXPECT_EQ(german[i], english[i]) << i;
        }
    }
    // The percentages are the same figures in either language.
    const QRegularExpression percent(QStringLiteral("[0-9.]+%"));
    // The pattern knows only a decimal point. Should the language ever change the separator,
    // "56,74%" would yield just "74%" and the two lists would differ.
    QStringList englishFigures, germanFigures;
    for (auto it = percent.globalMatch(english[31]); it.hasNext();)
        englishFigures << it.next().captured();
    for (auto it = percent.globalMatch(german[31]); it.hasNext();)
        germanFigures << it.next().captured();
    EXPECT_EQ(germanFigures, englishFigures);
    // One percentage for each of the seven cycles; this also keeps two empty lists from passing as
    // equal.
    EXPECT_EQ(englishFigures.size(), 7);
}

TEST_F(Report, TemplateIsCompiledIn) {
    const QStringList lines = LoadReportTemplate();
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.first(), "<html>");
    EXPECT_EQ(lines[16], "      %DESC%");
    EXPECT_EQ(lines.last(), "</html>");
}

TEST_F(Report, BirthDayPage) {
    const QStringList lines = Build(RequestAtAge(0));
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[16], "Explanation of the biorhythm state at  1/1/2000 ");
    EXPECT_EQ(lines[24], "Ann<br>( 1/1/2000 )<br><br><br><p>");

    // The table replaces its whole line, the cell tags around the token included.
    const QString& table = lines[31];
    EXPECT_TRUE(table.startsWith(
        R"(<tr><td width="150" bgcolor="#FFFFFF"><b> Physical: </b></td><td><table)"));
    EXPECT_EQ(table.count("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>"), 3);
    // At age 0 even the fastest cycle, 23 days, has risen only to 56.74%, so all seven share the
    // same pair of trend words.
    EXPECT_EQ(
        table.count(
            R"(<font color="#A01010">Critical, </font><font color="#108010">Increasing</font>)"),
        7);
    EXPECT_TRUE(table.contains(
        R"(<tr><td valign="top"><b> Advice:<br><br></b></td><td valign="top">Uncertain, tend to be flimsy.<p></td></tr>)"));
    EXPECT_TRUE(table.contains(R"(<tr><td><b> Self-awareness: </b></td><td><b>Trend: <font)"));
    EXPECT_TRUE(table.endsWith("</td></tr>"));
    for (const char* token : {"%DESC%", "%PERSON%", "%table%"}) {
        EXPECT_FALSE(JoinReport(lines).contains(token)) << token;
    }
}

TEST_F(Report, OrderOfCyclesIsFixed) {
    const QString table = Build(RequestAtAge(0))[31];
    qsizetype at = 0;
    for (const char* name : {"Physical", "Sensitivity", "Intellectual", "Intuitional", "Aesthetic",
                             "Self-awareness", "Spiritual"}) {
        // Each search starts where the previous row was found, so a row out of order gives -1 and
        // fails the check below. The text up to the nested table matches a cycle's bar row and not
        // its trend row.
        const qsizetype next =
            table.indexOf(QStringLiteral("<b> %1: </b></td><td><table").arg(name), at);
        ASSERT_GE(next, at) << name;
        at = next;
    }
    for (const char* colour :
         {"EA1010", "10AA10", "1010AA", "800000", "800080", "008080", "000080"}) {
        EXPECT_EQ(table.count(QStringLiteral("#%1").arg(colour)), 2) << colour;
    }
}

// The chart keeps a colour as 0x00BBGGRR, a page as #RRGGBB: a cycle whose bar was meant to
// wear the chart's colour must not show its bytes the wrong way round.
TEST_F(Report, LastFourBarsWearTheChartsColors) {
    const QString table = Build(RequestAtAge(0))[31];
    for (size_t i = 3; i < DefaultCycles.size(); ++i) {
        const TDefaultCycle& cycle = DefaultCycles[i];
        SCOPED_TRACE(cycle.Name);
        // Takes the lowest byte first, as red: 0x00000080 becomes "800000". Two digits per byte
        // keep the zeros.
        const QString chart = QString::asprintf("%02X%02X%02X", cycle.Color & 0xFF,
                                                (cycle.Color >> 8) & 0xFF,
                                                (cycle.Color >> 16) & 0xFF);
        const qsizetype row =
            table.indexOf(QStringLiteral("<b> %1: </b></td><td><table").arg(cycle.Name));
        ASSERT_GE(row, 0);
        const QString opening = QStringLiteral(R"(face="Tahoma" color="#)");
        // Searching from the cycle's own row finds the colour of its bar and not that of an
        // earlier cycle.
        const qsizetype colour = table.indexOf(opening, row) + opening.size();
        EXPECT_EQ(table.mid(colour, 6), chart);
    }
}

TEST_F(Report, TimeOfDayDoesNotMatter) {
    // At hour 23 the age is about 1000.96 days. Rounding it to the nearest day would give 1001 and
    // other figures, so the fraction has to be dropped.
    EXPECT_EQ(Build(RequestAtAge(1000, 0)), Build(RequestAtAge(1000, 23)));
}

TEST_F(Report, NameIsTextNotMarkup) {
    TReportRequest request = RequestAtAge(0);
    request.PersonName = QStringLiteral(R"(<b>Tom & "Jerry's"</b>)");
    // An ampersand from the name is escaped once, and those of the inserted entities not again: a
    // wrong order of replacements would turn "&lt;" into "&amp;lt;".
    EXPECT_EQ(
        Build(request)[24],
        "&lt;b&gt;Tom &amp; &quot;Jerry&#39;s&quot;&lt;/b&gt;<br>( 1/1/2000 )<br><br><br><p>");

    request.PersonName.clear();
    EXPECT_TRUE(Build(request)[24].startsWith("<br>("));
}

TEST_F(Report, InsertedTextIsNotSearchedForTokens) {
    TReportRequest request = RequestAtAge(0);
    request.PersonName = QStringLiteral("%table% %DESC%");
    const QStringList lines = Build(request);
    // A second pass over the filled lines would replace this name by the heading or the table.
    EXPECT_EQ(lines[24], "%table% %DESC%<br>( 1/1/2000 )<br><br><br><p>");
    EXPECT_TRUE(lines[16].startsWith("Explanation"));
    EXPECT_TRUE(lines[31].startsWith("<tr>"));
}

// First refers to the order %DESC%, %PERSON%, %table%, not to the place in the line: %DESC% wins
// over a %PERSON% to its left, and %PERSON% over a %table% to its left. The winner replaces the
// whole line, other text and tokens included.
TEST_F(Report, FirstTokenOfALineDecidesAndOtherLinesStay) {
    QStringList lines{"a %PERSON% b %DESC%", "%table%%PERSON%", "plain", "%desc%"};
    BuildReport(lines, RequestAtAge(0));
    EXPECT_TRUE(lines[0].startsWith("Explanation of the biorhythm state at"));
    EXPECT_TRUE(lines[1].startsWith("Ann<br>("));
    EXPECT_EQ(lines[2], "plain");
    EXPECT_EQ(lines[3], "%desc%");  // tokens are case-sensitive
}

TEST_F(Report, LongNamesAreCutBetweenCharacters) {
    // One short of the limit, so that exactly one more character fits, however many UTF-16 units
    // it takes.
    const QString x254(PersonNameCapacity - 1, u'x');
    // A thumbs-up with a skin tone: four UTF-16 units, one character.
    const QString thumb = QStringLiteral(u"\U0001F44D\U0001F3FD");
    struct TCase {
        const char* What;
        QString Name;
        QString Shown;
    };
    // The limit counts characters as a reader sees them. In the last case the kept name is
    // therefore four times PersonNameCapacity in UTF-16 units.
    const std::vector<TCase> cases = {
        {"plain letters", QString(300, u'x'), QString(PersonNameCapacity, u'x')},
        {"an emoji across the cut", x254 + thumb + "yy", x254 + thumb},
        {"a letter and its accent", x254 + QStringLiteral(u"e\u0301z"),
         x254 + QStringLiteral(u"e\u0301")},
        {"emojis only", thumb.repeated(300), thumb.repeated(PersonNameCapacity)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TReportRequest request = RequestAtAge(0);
        request.PersonName = c.Name;
        EXPECT_EQ(Build(request)[24], c.Shown + "<br>( 1/1/2000 )<br><br><br><p>");
    }
}

// Characters that HTML and XML forbid would make the page unreadable to strict readers.
TEST_F(Report, NameLosesCharactersThatPagesForbid) {
    TReportRequest request = RequestAtAge(0);
    request.PersonName = QStringLiteral(u"a\u0001b\u001Fc\rd\te\nf\uFFFEg\uFFFF<h") +
                         QChar(0xD800) + QStringLiteral("i");
    EXPECT_EQ(Build(request)[24],
              QStringLiteral(u"a\uFFFDb\uFFFDc\uFFFDd\te\nf\uFFFDg\uFFFD&lt;h\uFFFDi") +
                  "<br>( 1/1/2000 )<br><br><br><p>");
}

TEST_F(Report, FollowsTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList lines = Build(RequestAtAge(0));
    // The default locale belongs to the whole process, so it is put back before the checks and
    // later tests get their usual date and number formats.
    QLocale::setDefault(previous);
    EXPECT_EQ(lines[16], "Explanation of the biorhythm state at  01.01.2000 ");
    EXPECT_TRUE(lines[31].contains("&nbsp;&nbsp;56,74%"));
}

// The heading names the report's own day, whichever day that is.
TEST_F(Report, HeadingNamesTheDayOfTheReport) {
    const std::vector<std::pair<TDateTime, const char*>> days = {
        {EncodeDateTime(2026, 12, 17, 9), "Explanation of the biorhythm state at  12/17/2026 "},
        {EncodeDateTime(1850, 3, 4, 18), "Explanation of the biorhythm state at  3/4/1850 "},
    };
    for (const auto& [day, heading] : days) {
        SCOPED_TRACE(heading);
        TReportRequest request = RequestAtAge(0);
        request.Today = day;
        EXPECT_EQ(Build(request)[16], heading);
    }
}

// With a second person the table ends with their compatibility: a heading row naming both,
// a row per compared cycle and the overall figure, to two decimals. The rest stays.
TEST_F(Report, ComparedPeopleEndTheTableWithTheirCompatibility) {
    const TReportRequest plain = RequestAtAge(0);
    TReportRequest request = plain;
    TCompatTable table;
    table.First = {QStringLiteral("Ann"), EncodeDayNumber(2000, 1, 1)};
    table.Second = {QStringLiteral("<Bo & Jo>"), EncodeDayNumber(2000, 1, 15)};
    // The second figure is just under half a hundredth and has to come out as 0.00%.
    table.Cycles = {{QStringLiteral("Physical"), 23, 11.214859},
                    {QStringLiteral("Sensitivity"), 28, 0.004999}};
    table.Overall = 5.609929;
    request.Compatibility = table;

    const QStringList lines = Build(request);
    const QStringList before = Build(plain);
    ASSERT_EQ(lines.size(), before.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i != 31) {
            EXPECT_EQ(lines[i], before[i]) << i;
        }
    }
    // The addition must come strictly after the unchanged table; only then does cutting off the
    // old length below leave exactly the new rows.
    ASSERT_TRUE(lines[31].startsWith(before[31]));
    EXPECT_EQ(lines[31].mid(before[31].size()),
              QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>").repeated(3) +
                  R"(<tr><td colspan="2"><b>Compatibility: Ann (1/1/2000) and )"
                  R"(&lt;Bo &amp; Jo&gt; (1/15/2000)</b></td></tr>)"
                  R"(<tr><td><b> Physical (23): </b></td><td>11.21%</td></tr>)"
                  R"(<tr><td><b> Sensitivity (28): </b></td><td>0.00%</td></tr>)"
                  R"(<tr><td><b> Overall: </b></td><td>5.61%</td></tr>)");

    // No cycle compared gives no overall figure rather than 0 %; a person without a name is
    // named by the birth date.
    table.Cycles.clear();
    table.Overall.reset();
    table.Second.Name.clear();
    request.Compatibility = table;
    const QString empty = Build(request)[31];
    EXPECT_TRUE(empty.contains("Ann (1/1/2000) and 1/15/2000</b>"));
    EXPECT_TRUE(empty.endsWith(R"(<tr><td><b> Overall: </b></td><td>-</td></tr>)"));
}

TEST(ReportText, JoinEndsEveryLineWithCrLf) {
    // The empty line and the last line get their line ending too.
    EXPECT_EQ(JoinReport({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

}  // namespace
