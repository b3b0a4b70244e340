#include "app/window/ucompare.h"

#include "app/window/udatefield.h"
#include "bio/ubio.h"
#include "datefieldtesting.h"
#include "plot/uotherpanels.h"
#include "report/ureport.h"
#include "windowtesting.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>
#include <vector>

namespace {

const DayNumber Today = EncodeDayNumber(2026, 12, 16);
const DayNumber FirstBirth = EncodeDayNumber(2000, 1, 1);

class CompareTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowActive();
        Control<QDateEdit>("DateBorn")->setDate(CalendarDate(FirstBirth));
    }

    TCompareBar* Bar() const { return Control<TCompareBar>("CompareWith"); }
    QLineEdit* SecondName() const { return Control<QLineEdit>("SecondName"); }
    TDateField* SecondBirth() const { return Control<TDateField>("SecondBirth"); }
    QLabel* Line() const { return Control<QLabel>("CompatibilityLine"); }
    QLabel* Missing() const { return Control<QLabel>("CompareMissing"); }
    // The second person's birth date as the chart uses it.
    std::optional<QDate> ComparedBirth() const {
        const std::optional<TPerson> second = Window->ChartInputs().Second;
        return second ? std::optional(CalendarDate(second->Birth)) : std::nullopt;
    }
    // Replaces the second person's name as a user does: selects it, erases it, types anew.
    void TypeName(const char* Name) {
        SecondName()->setFocus();
        QTest::keyClick(SecondName(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(SecondName(), Qt::Key_Backspace);
        QTest::keyClicks(SecondName(), Name);
    }
    TStdPanel* View() const { return Control<TStdPanel>("ChartView"); }
    TBioEntry& Entry(int Cycle) const { return Window->Chart()->Catalogue()->Entry(Cycle); }

    // The box's tick, as the keyboard gives it.
    void Tick() {
        Bar()->setFocus();
        QTest::keyClick(Bar(), Qt::Key_Space);
    }
    // Ticks the box and types a second person born 14 days after the first.
    void CompareWithBo() {
        Tick();
        TypeName("Bo");
        TypeIntoFocusedField(SecondBirth(), "1/15/2000");
    }
    // A cycle's value on today's column, the x of today in a 30-day window.
    static double ValueToday(const TBioLineDrawer& Line) { return Line.Points().Y(15); }
};

// Side by side: the second person's curves beside the first's for the shown cycles, a
// legend that tells them apart, and the compatibility under the chart. Unticking gives the
// one-person chart back, pixel for pixel.
TEST_F(CompareTest, SideBySideDrawsTheSecondPersonAndTheirCompatibility) {
    const QImage alone = View()->Bitmap().Bitmap().copy();
    EXPECT_FALSE(Line()->isVisible());
    EXPECT_FALSE(Window->Chart()->Legend()->MarkTitles);

    CompareWithBo();
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Bo", "1/15/2000"));
    EXPECT_TRUE(Window->Chart()->Legend()->MarkTitles);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Entry(i).SecondLine->Visible, i < 3);
    }
    const DayNumber second = EncodeDayNumber(2000, 1, 15);
    EXPECT_NEAR(ValueToday(*Entry(0).SecondLine), CycleValue(Today, second, 23), 1e-9);
    EXPECT_NEAR(ValueToday(*Entry(0).Line), CycleValue(Today, FirstBirth, 23), 1e-9);
    EXPECT_TRUE(Line()->isVisible());
    EXPECT_EQ(Line()->text(), "Compatibility: Physical (23) 11.21%, Sensitivity (28) 0.00%, "
                              "Intellectual (33) 5.56%; Overall 5.59%");
    EXPECT_NE(View()->Bitmap().Bitmap(), alone);

    // Under the mouse, today's values of both people, each under their name.
    const TDrawScale scale = View()->Drawers()->Scale;
    QTest::mouseMove(View(), QPoint(View()->BorderWidth() + int(std::lround((15 - scale.X0) * scale.Kx)),
                                    View()->BorderWidth() + int(std::lround((scale.Y1 - 3) * scale.Ky))));
    const auto percent = [](DayNumber Birth, int Period) {
        TReportRequest request;
        request.BirthDate = Birth - DayNumberOffset;
        request.Today = Today - DayNumberOffset;
        return QLocale().toString(ReportPercent(request, Period), 'f', 2) + u'%';
    };
    const QStringList lines = View()->toolTip().split(u'\n');
    ASSERT_EQ(lines.size(), 9) << qPrintable(View()->toolTip());
    EXPECT_EQ(lines[0], "12/16/2026");
    EXPECT_EQ(lines[1], "Orvel");
    EXPECT_EQ(lines[2], "Physical: " + percent(FirstBirth, 23));
    EXPECT_EQ(lines[5], "Bo");
    EXPECT_EQ(lines[6], "Physical: " + percent(second, 23));
    EXPECT_EQ(lines[8], "Intellectual: " + percent(second, 33));
    EXPECT_NE(lines[2], lines[6]);
    // A screen reader hears both too.
    EXPECT_TRUE(View()->accessibleDescription().contains("Biorhythm of Bo on 12/16/2026: Physical " +
                                                         percent(second, 23)))
        << qPrintable(View()->accessibleDescription());

    // A cycle ticked in the list is compared too.
    QListWidget* list = Control<QListWidget>("bv");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(6)).center());
    EXPECT_TRUE(Entry(6).SecondLine->Visible);
    EXPECT_TRUE(Line()->text().endsWith("Spiritual (53) 45.56%; Overall 15.58%"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(6)).center());

    Tick();
    EXPECT_FALSE(Bar()->isChecked());
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_FALSE(Entry(0).SecondLine->Visible);
    EXPECT_FALSE(Line()->isVisible());
    // The view takes the line's room back once the page lays itself out again.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRect page = View()->parentWidget()->rect();
        return View()->geometry() == QRect(0, 0, page.width(), page.height() - Bar()->height());
    }));
    EXPECT_EQ(View()->Bitmap().Bitmap(), alone);
}

// Combined: one curve per cycle holding the mean of both people, no second curves, and the
// same compatibility.
TEST_F(CompareTest, CombinedDrawsOneCurveOfBothPeople) {
    CompareWithBo();
    QTest::mouseClick(Control<QRadioButton>("Combined"), Qt::LeftButton);
    EXPECT_TRUE(Window->ChartInputs().Combine);
    const DayNumber second = EncodeDayNumber(2000, 1, 15);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int32_t period = Entry(i).CyclePeriod;
        EXPECT_FALSE(Entry(i).SecondLine->Visible);
        EXPECT_NEAR(ValueToday(*Entry(i).Line),
                    (CycleValue(Today, FirstBirth, period) + CycleValue(Today, second, period)) / 2,
                    1e-9);
    }
    EXPECT_FALSE(Window->Chart()->Legend()->MarkTitles);
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Bo", "1/15/2000"));
    EXPECT_TRUE(Line()->text().endsWith("Overall 5.59%"));

    QTest::mouseClick(Control<QRadioButton>("SideBySide"), Qt::LeftButton);
    EXPECT_FALSE(Window->ChartInputs().Combine);
    EXPECT_TRUE(Entry(0).SecondLine->Visible);
    EXPECT_NEAR(ValueToday(*Entry(0).Line), CycleValue(Today, FirstBirth, 23), 1e-9);
}

// The picker offers the saved people; choosing one brings their birth date along.
TEST_F(CompareTest, ASavedPersonComesWithTheirBirthDate) {
    auto* name = Control<QLineEdit>("Name");
    name->setFocus();
    QTest::keyClicks(name, "Cy");
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    auto* picker = Control<QComboBox>("SecondPicker");
    ASSERT_EQ(picker->count(), 1);
    EXPECT_EQ(picker->itemText(0), "Cy");

    Tick();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(SecondName()->text(), "Cy");
    EXPECT_EQ(SecondBirth()->date(), QDate(2000, 1, 1));
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Cy", "1/1/2000"));
    EXPECT_EQ(Line()->text(), "Compatibility: Physical (23) 100.00%, Sensitivity (28) 100.00%, "
                              "Intellectual (33) 100.00%; Overall 100.00%");
}

// Ticked with nobody given, nothing is compared and the row says what is missing: a person,
// then a birth date for the name typed. Once both are there, the two are compared.
TEST_F(CompareTest, NobodyIsComparedUntilANameAndABirthDateAreGiven) {
    const QImage alone = View()->Bitmap().Bitmap().copy();
    EXPECT_FALSE(SecondBirth()->HasDate());
    EXPECT_EQ(SecondBirth()->text(), "Birth date");
    Tick();
    EXPECT_TRUE(Bar()->isChecked());
    // Without a date the calendar opens on this month.
    QTest::mouseClick(SecondBirth(), Qt::LeftButton, {},
                      QPoint(SecondBirth()->width() - 6, SecondBirth()->height() / 2));
    ASSERT_TRUE(SecondBirth()->calendarWidget()->isVisible());
    EXPECT_EQ(SecondBirth()->calendarWidget()->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(SecondBirth()->calendarWidget()->monthShown(), QDate::currentDate().month());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(SecondBirth()->HasDate());
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_FALSE(Line()->isVisible());
    EXPECT_TRUE(Missing()->isVisible());
    EXPECT_EQ(Missing()->text(), "Choose a second person to compare");
    EXPECT_EQ(View()->Bitmap().Bitmap(), alone);

    TypeName("Bo");
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_EQ(Missing()->text(), "Type a birth date to compare");
    EXPECT_TRUE(Missing()->isVisible());

    // A refused date compares nothing either.
    TypeIntoFocusedField(SecondBirth(), "2/30/2000");
    EXPECT_TRUE(SecondBirth()->EntryInvalid());
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_TRUE(Missing()->isVisible());

    TypeIntoFocusedField(SecondBirth(), "1/15/2000");
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Bo", "1/15/2000"));
    EXPECT_FALSE(Missing()->isVisible());
    EXPECT_TRUE(Line()->isVisible());

    // Emptied, the date is gone again.
    SecondBirth()->setFocus();
    QTest::keyClick(SecondBirth(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(SecondBirth(), Qt::Key_Backspace);
    QTest::keyClick(SecondBirth(), Qt::Key_Return);
    EXPECT_FALSE(SecondBirth()->HasDate());
    EXPECT_EQ(SecondBirth()->text(), "Birth date");
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_EQ(Missing()->text(), "Type a birth date to compare");
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_FALSE(Entry(0).SecondLine->Visible);
    EXPECT_FALSE(Line()->isVisible());
    // An arrow key on the empty field starts from today.
    QTest::keyClick(SecondBirth(), Qt::Key_Up);
    EXPECT_EQ(SecondBirth()->date(), QDate::currentDate());
    EXPECT_EQ(ComparedBirth(), QDate::currentDate());

    // A date without a name compares nothing; unticked, the row says nothing.
    TypeName("");
    TypeIntoFocusedField(SecondBirth(), "1/15/2000");
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_EQ(Missing()->text(), "Choose a second person to compare");
    Tick();
    EXPECT_FALSE(Missing()->isVisible());
}

// A birth date belongs to the name it was given with: a new name typed afterwards starts
// without one, whether the date came with a saved person or was typed. A date typed before
// any name waits for the name.
TEST_F(CompareTest, ANewNameNeverKeepsAnotherPersonsBirthDate) {
    auto* name = Control<QLineEdit>("Name");
    name->setFocus();
    QTest::keyClicks(name, "Cy");
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);

    CompareWithBo();
    ASSERT_EQ(ComparedBirth(), QDate(2000, 1, 15));
    TypeName("Di");
    EXPECT_FALSE(SecondBirth()->HasDate());
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_EQ(Missing()->text(), "Type a birth date to compare");

    auto* picker = Control<QComboBox>("SecondPicker");
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    ASSERT_EQ(SecondName()->text(), "Cy");
    ASSERT_EQ(ComparedBirth(), QDate(2000, 1, 1));
    TypeName("Ed");
    EXPECT_FALSE(SecondBirth()->HasDate());
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());

    TypeName("");
    TypeIntoFocusedField(SecondBirth(), "3/3/1975");
    TypeName("Flo");
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Flo", "3/3/1975"));
    // Left, the name owns the date; a new one after that starts without it.
    SecondBirth()->setFocus();
    TypeName("Gus");
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
}

// The second person's birth date is typed as the first's: that date or refused.
TEST_F(CompareTest, ATypedSecondBirthDateIsThatDateOrRefused) {
    Tick();
    TypeName("Bo");
    std::vector<TTypedDate> rows = TypedDatesOfMarch2027();
    rows.insert(rows.begin(), {{"3 Mar 1975", std::nullopt}, {"3/3/1975", QDate(1975, 3, 3)}});
    ExpectTypedDates(SecondBirth(), rows, [this] { return ComparedBirth(); });
    EXPECT_EQ(Window->Chart()->SecondTitle(), Titled("Bo", "3/6/2027"));
}

// Nothing is compared while the box is unticked, whatever it holds.
TEST_F(CompareTest, AnUntickedBoxComparesNobody) {
    SecondName()->setText(QStringLiteral("Bo"));
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_FALSE(ShownCompatibility(Window->ChartInputs(), *Window->Chart()->Catalogue()));
}

}  // namespace
