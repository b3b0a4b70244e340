// The "Best days" part of the window's "Critical days" page: the people ticked, the span and
// the number of days shown decide the list, which is what --best-days gives for the same
// group; the order of ticking changes nothing, no listed day is critical for a member, and
// a line says why there is no list.

#include "app/window/ubestdayspart.h"

#include "app/window/ucriticalpage.h"
#include "app/window/udatefield.h"
#include "app/window/ulanguagebox.h"
#include "bio/ucritical.h"
#include "commandlinetesting.h"
#include "datefieldtesting.h"
#include "windowtesting.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <vector>

namespace {

const DayNumber Today = EncodeDayNumber(2026, 12, 16);

const TPerson Ann{"Ann", EncodeDayNumber(1990, 5, 17)};
const TPerson Bob{"Bob", EncodeDayNumber(1985, 1, 2)};
const TPerson Cy{"Cy", EncodeDayNumber(2000, 2, 29)};
// The saved people as the window gives them, ordered by name.
const std::vector<TPerson> Saved{Ann, Bob, Cy};

class BestDaysTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowActive();
        Control<QTabWidget>("PageControl1")->setCurrentWidget(Window->CriticalPage());
        // What the window does whenever its saved people change.
        Window->CriticalPage()->SetPeople(Saved);
    }

    TBestDaysPart* Part() const { return Window->CriticalPage()->BestDays(); }
    QListWidget* People() const { return Control<QListWidget>("BestDaysPeople"); }
    QTableWidget* Table() const { return Control<QTableWidget>("BestDaysTable"); }
    TDateField* From() const { return Control<TDateField>("BestDaysFrom"); }
    QSpinBox* Span() const { return Control<QSpinBox>("BestDaysSpan"); }
    QSpinBox* Top() const { return Control<QSpinBox>("BestDaysTop"); }

    // Ticks or unticks the person in Row with the keyboard.
    void ToggleWithKey(int Row) {
        People()->setFocus();
        People()->setCurrentRow(Row);
        QTest::keyClick(People(), Qt::Key_Space);
    }
    // Clicks the person's check box with the mouse.
    void ClickBox(int Row) {
        const QRect rect = People()->visualItemRect(People()->item(Row));
        QTest::mouseClick(People()->viewport(), Qt::LeftButton, {},
                          {rect.left() + rect.height() / 2, rect.center().y()});
    }
    // Types a number into a box as a user does, replacing what it held.
    static void TypeNumber(QSpinBox* Box, const QString& Number) {
        Box->setFocus();
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Box, Number);
        QTest::keyClick(Box, Qt::Key_Return);
    }
    // Every cell of the table, row by row, and its column headers.
    QStringList Shown() const {
        QStringList cells;
        for (int column = 0; column < Table()->columnCount(); ++column)
            cells.append(Table()->horizontalHeaderItem(column)->text());
        for (int row = 0; row < Table()->rowCount(); ++row) {
            for (int column = 0; column < Table()->columnCount(); ++column)
                cells.append(Table()->item(row, column)->text());
        }
        return cells;
    }
    // The best days as --best-days writes them in JSON for the same people and span.
    static QJsonArray CommandLineBest(const std::vector<TPerson>& Members, DayNumber From, int Days,
                                      int Top, const QString& Cycles = QStringLiteral("0,1,2")) {
        QStringList arguments{"--best-days", "--from", IsoDate(From), "--days", QString::number(Days),
                              "--top", QString::number(Top), "--cycles", Cycles, "--format", "json"};
        for (const TPerson& member : Members)
            arguments << "--name" << member.Name << "--birth" << IsoDate(member.Birth);
        const TOutcome outcome = RunCaptured(arguments, [] { return EncodeDateTime(2026, 12, 16, 9); });
        EXPECT_EQ(outcome.Status, ExitOk) << outcome.Err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(outcome.Out)).object().value("best").toArray();
    }
    // The part's list is the command line's, and the table shows it.
    void ExpectCommandLineList(const std::vector<TPerson>& Members, int Days, int Top,
                               const QString& Cycles = QStringLiteral("0,1,2")) const {
        const TBestDaysList& list = Part()->List();
        const QJsonArray expected = CommandLineBest(Members, list.From, Days, Top, Cycles);
        ASSERT_EQ(qsizetype(list.Best.size()), expected.size());
        ASSERT_EQ(Table()->rowCount(), expected.size());
        ASSERT_EQ(Table()->columnCount(), qsizetype(Members.size()) + 2);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const QJsonObject day = expected.at(i).toObject();
            const TBestDay& listed = list.Best[size_t(i)];
            EXPECT_EQ(IsoDate(listed.Day), day.value("date").toString());
            // The JSON writes the single-precision figures as the shortest text that reads back as them.
            EXPECT_EQ(listed.Score, float(day.value("score").toDouble()));
            EXPECT_EQ(Table()->item(int(i), 0)->text(), DayString(listed.Day));
            EXPECT_EQ(Table()->item(int(i), 1)->text(),
                      QStringLiteral("%1%").arg(qRound((double(listed.Score) + 1) * 50)));
            const QJsonArray members = day.value("members").toArray();
            for (qsizetype m = 0; m < members.size(); ++m) {
                EXPECT_EQ(Table()->horizontalHeaderItem(int(m) + 2)->text(),
                          members.at(m).toObject().value("name").toString());
                EXPECT_EQ(listed.Summaries[size_t(m)],
                          float(members.at(m).toObject().value("summary").toDouble()));
            }
        }
    }
};

TEST_F(BestDaysTest, TickingPeopleChangesTheList) {
    EXPECT_EQ(People()->count(), 3);
    EXPECT_EQ(People()->item(0)->text(), "Ann");
    // Nobody ticked yet: a line instead of a list.
    EXPECT_EQ(Part()->Message(), "Tick at least one person to find the best days.");
    EXPECT_TRUE(Part()->List().Best.empty());
    EXPECT_FALSE(Table()->isVisible());

    ToggleWithKey(0);
    EXPECT_EQ(Part()->Message(), "");
    EXPECT_TRUE(Table()->isVisible());
    EXPECT_EQ(Part()->List().From, Today);
    EXPECT_EQ(Part()->List().Days, 30);
    ExpectCommandLineList({Ann}, 30, 5);
    const QStringList alone = Shown();

    ClickBox(2);
    EXPECT_EQ(People()->item(2)->checkState(), Qt::Checked);
    ExpectCommandLineList({Ann, Cy}, 30, 5);
    EXPECT_NE(Shown(), alone);
    EXPECT_EQ(Table()->horizontalHeaderItem(3)->text(), "Cy");

    // Unticked again, the list is that of Ann alone once more.
    ClickBox(2);
    EXPECT_EQ(Shown(), alone);
    ToggleWithKey(0);
    EXPECT_EQ(Part()->Message(), "Tick at least one person to find the best days.");
}

// The group is the same whatever order its members were ticked in, or the window listed them in.
TEST_F(BestDaysTest, ShufflingTheTickedOrderChangesNothing) {
    ToggleWithKey(2);
    ToggleWithKey(0);
    ToggleWithKey(1);
    const QStringList ticked = Shown();
    const std::vector<TBestDay> best = Part()->List().Best;
    ASSERT_EQ(best.size(), 5u);

    for (const int row : {1, 0, 2})
        ToggleWithKey(row);
    ASSERT_EQ(Part()->Message(), "Tick at least one person to find the best days.");
    for (const int row : {1, 2, 0})
        ToggleWithKey(row);
    EXPECT_EQ(Part()->List().Best, best);
    EXPECT_EQ(Shown(), ticked);

    // The same people listed the other way round keep their ticks and their days.
    Window->CriticalPage()->SetPeople({Cy, Bob, Ann});
    EXPECT_EQ(People()->item(0)->text(), "Cy");
    EXPECT_EQ(Part()->List().Best, best);
    EXPECT_EQ(Shown(), ticked);
    ExpectCommandLineList({Ann, Bob, Cy}, 30, 5);
}

// Over a whole year and for every cycle choice, no listed day is critical for any member in a
// cycle the chart shows, and the list is what the command line ranks.
TEST_F(BestDaysTest, NoListedDayIsCriticalForAnyMember) {
    for (const int row : {0, 1, 2})
        ToggleWithKey(row);
    TypeNumber(Span(), "366");
    TypeNumber(Top(), "40");
    EXPECT_EQ(Part()->List().Days, 366);
    ASSERT_EQ(Part()->List().Best.size(), 40u);
    ExpectCommandLineList(Saved, 366, 40);

    auto* cycles = Control<QListWidget>("bv");
    const struct {
        int Toggle;
        std::vector<int32_t> Periods;
        const char* Cycles;
    } Cases[] = {
        {-1, {23, 28, 33}, "0,1,2"},
        // Physical hidden.
        {0, {28, 33}, "1,2"},
        // A cycle further down the catalogue shown.
        {6, {28, 33, 53}, "1,2,6"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Cycles);
        if (c.Toggle >= 0) {
            cycles->setFocus();
            cycles->setCurrentRow(c.Toggle);
            QTest::keyClick(cycles, Qt::Key_Space);
        }
        const TBestDaysList& list = Part()->List();
        ASSERT_FALSE(list.Best.empty());
        for (const TBestDay& day : list.Best) {
            for (const TPerson& member : Saved) {
                for (const int32_t period : c.Periods)
                    EXPECT_FALSE(IsCriticalDay(member.Birth, day.Day, period)) << DayString(day.Day).toStdString();
            }
        }
        ExpectCommandLineList(Saved, 366, 40, QString::fromLatin1(c.Cycles));
    }
}

TEST_F(BestDaysTest, SpanAndNumberOfDaysAreTheUsers) {
    ToggleWithKey(1);
    TypeIntoFocusedField(From(), "3/1/2027");
    TypeNumber(Span(), "60");
    TypeNumber(Top(), "3");
    EXPECT_EQ(Part()->List().From, EncodeDayNumber(2027, 3, 1));
    ExpectCommandLineList({Bob}, 60, 3);

    // A year at most: the box takes no more.
    TypeNumber(Span(), "367");
    EXPECT_LE(Span()->value(), 366);
    EXPECT_LE(Part()->List().Days, 366);

    // The calendar's last day ends the span.
    TypeIntoFocusedField(From(), "12/30/9999");
    EXPECT_EQ(Part()->List().Days, 2);
    EXPECT_LE(Part()->List().Best.size(), 2u);

    // A first day the user picked stays at midnight; today's moves on with the day.
    Now = EncodeDateTime(2026, 12, 17, 0, 0, 2);
    Window->ShowWindow();
    EXPECT_EQ(From()->date(), QDate(9999, 12, 30));
    TypeIntoFocusedField(From(), "12/17/2026");
    Now = EncodeDateTime(2026, 12, 18, 0, 0, 2);
    Window->ShowWindow();
    EXPECT_EQ(From()->date(), QDate(2026, 12, 18));
    EXPECT_EQ(Part()->List().From, Today + 2);
}

// Why there is no list, said in a line: nobody saved, nobody ticked, no cycle shown, no day
// left in the span.
TEST_F(BestDaysTest, ALineSaysWhyNoDayIsListed) {
    auto* message = Control<QLabel>("BestDaysMessage");
    Window->CriticalPage()->SetPeople({});
    EXPECT_EQ(Part()->Message(), "Save people to find the days that are good for all of them.");
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(Table()->isVisible());

    Window->CriticalPage()->SetPeople(Saved);
    EXPECT_EQ(Part()->Message(), "Tick at least one person to find the best days.");
    ToggleWithKey(0);
    EXPECT_FALSE(message->isVisible());

    // Ann's birthday begins every cycle: one day that is critical in all of them.
    TypeIntoFocusedField(From(), "5/17/1990");
    TypeNumber(Span(), "1");
    const QString none = "No day of the span qualifies: each is critical for someone or comes before a birth.";
    EXPECT_EQ(Part()->Message(), none);
    EXPECT_TRUE(Part()->List().Best.empty());
    // A span before anyone was born.
    TypeIntoFocusedField(From(), "1/1/1900");
    TypeNumber(Span(), "366");
    EXPECT_EQ(Part()->Message(), none);

    TypeIntoFocusedField(From(), "1/1/2027");
    EXPECT_EQ(Part()->Message(), "");
    auto* cycles = Control<QListWidget>("bv");
    cycles->setFocus();
    for (const int row : {0, 1, 2}) {
        cycles->setCurrentRow(row);
        QTest::keyClick(cycles, Qt::Key_Space);
    }
    EXPECT_EQ(Part()->Message(), "Show at least one cycle to rank the days.");
}

TEST_F(BestDaysTest, WordsFollowTheLanguage) {
    ToggleWithKey(0);
    const struct {
        int Steps;
        const char* Title;
        const char* Date;
        const char* Score;
        const char* Tick;
    } Cases[] = {
        {1, "Beste Tage", "Datum", "Wert", "Kreuzen Sie mindestens eine Person an, um die besten Tage zu finden."},
        {1, "Mejores días", "Fecha", "Puntuación", "Marque al menos una persona para buscar los mejores días."},
        {1, "Melhores dias", "Data", "Pontuação", "Marque pelo menos uma pessoa para procurar os melhores dias."},
        {-3, "Best days", "Date", "Score", "Tick at least one person to find the best days."},
    };
    TLanguageBox* box = Window->LanguageBox();
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Title);
        box->setFocus();
        for (int i = 0; i < std::abs(c.Steps); ++i)
            QTest::keyClick(box, c.Steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(Part()->title(), QString::fromUtf8(c.Title));
        EXPECT_EQ(Part()->List().Lang, box->Lang());
        EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.Date));
        EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), QString::fromUtf8(c.Score));
        ToggleWithKey(0);
        EXPECT_EQ(Part()->Message(), QString::fromUtf8(c.Tick));
        ToggleWithKey(0);
    }
}

// Tab walks from the list of people through every control of the part, each named for
// screen readers in the page's language.
TEST_F(BestDaysTest, EveryControlIsReachedByKeyAndNamed) {
    const std::vector<QWidget*> chain{People(), From(), Span(), Top()};
    People()->setFocus();
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), chain[i]) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), chain.back());
    ToggleWithKey(0);
    Top()->setFocus();
    QTest::keyClick(Top(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Table());

    const struct {
        QWidget* Control;
        const char* Name;
    } Names[] = {
        {Part(), "Best days"},
        {People(), "Saved people"},
        {From(), "From"},
        {Span(), "Days to rank"},
        {Top(), "Days to show"},
        {Table(), "Best days of the ticked people"},
    };
    for (const auto& n : Names) {
        EXPECT_EQ(n.Control->accessibleName(), n.Name) << n.Control->objectName().toStdString();
        EXPECT_FALSE(n.Control->toolTip().isEmpty() && n.Control != Part()) << n.Name;
    }
}

}  // namespace
