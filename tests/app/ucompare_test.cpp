#include "app/ucompare.h"

#include "bio/ubio.h"
#include "plot/uotherpanels.h"
#include "windowtesting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <vector>

namespace {

QString Titled(const QString& Name, const QString& Date) {
    return QStringLiteral("\u2068") + Name + QStringLiteral("\u2069 - ") + Date;
}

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
    QDateEdit* SecondBirth() const { return Control<QDateEdit>("SecondBirth"); }
    QLabel* Line() const { return Control<QLabel>("CompatibilityLine"); }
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
        SecondName()->setFocus();
        QTest::keyClicks(SecondName(), "Bo");
        SecondBirth()->setDate(QDate(2000, 1, 15));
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
    EXPECT_EQ(Line()->text(), "Compatibility: Physical (23) 11.21 %, Sensitivity (28) 0.00 %, "
                              "Intellectual (33) 5.56 %; Overall 5.59 %");
    EXPECT_NE(View()->Bitmap().Bitmap(), alone);

    // A cycle ticked in the list is compared too.
    QListWidget* list = Control<QListWidget>("bv");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(6)).center());
    EXPECT_TRUE(Entry(6).SecondLine->Visible);
    EXPECT_TRUE(Line()->text().endsWith("Spiritual (53) 45.56 %; Overall 15.58 %"));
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
    EXPECT_TRUE(Line()->text().endsWith("Overall 5.59 %"));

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
    EXPECT_EQ(Line()->text(), "Compatibility: Physical (23) 100.00 %, Sensitivity (28) 100.00 %, "
                              "Intellectual (33) 100.00 %; Overall 100.00 %");
}

// Nothing is compared while the box is unticked, whatever it holds.
TEST_F(CompareTest, AnUntickedBoxComparesNobody) {
    SecondName()->setText(QStringLiteral("Bo"));
    EXPECT_FALSE(Window->ChartInputs().Second.has_value());
    EXPECT_TRUE(Window->Chart()->SecondTitle().isEmpty());
    EXPECT_FALSE(ShownCompatibility(Window->ChartInputs(), *Window->Chart()->Catalogue()));
}

}  // namespace
