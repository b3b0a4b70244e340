#include "windowtesting.h"

#include "app/window/ucriticalpage.h"
#include "app/window/udatefield.h"
#include "app/window/ulanguagebox.h"
#include "app/settings/usettings.h"
#include "bio/ubio.h"
#include "bio/ubioaxes.h"
#include "bio/ubiolegend.h"
#include "bio/ucritical.h"
#include "datefieldtesting.h"
#include "filedialogtesting.h"
#include "plot/uoutput.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

const DayNumber Today = EncodeDayNumber(2026, 12, 16);

// The window, shown on its "Critical days" page, with its own empty settings folder.
class CriticalPageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Active, for the typed dates need the focus.
        ShowActive();
        Tabs()->setCurrentWidget(Page());
    }

    QTabWidget* Tabs() const { return Control<QTabWidget>("PageControl1"); }
    TCriticalPage* Page() const { return Window->CriticalPage(); }
    QTableWidget* Table() const { return Control<QTableWidget>("CriticalTable"); }
    QDateEdit* DateBorn() const { return Control<QDateEdit>("DateBorn"); }
    QListWidget* Cycles() const { return Control<QListWidget>("bv"); }
    TDateField* From() const { return Control<TDateField>("CriticalFrom"); }
    TDateField* To() const { return Control<TDateField>("CriticalTo"); }
    QDate ListEnd() const { return CalendarDate(Page()->List().From + Page()->List().Days - 1); }
    QString Cell(int Row, int Column) const {
        const QTableWidgetItem* item = Table()->item(Row, Column);
        return item ? item->text() : QString();
    }
    void Click(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton); }
    // Steps a combo box with the arrow keys, as a user does without opening it.
    void Step(QComboBox* Box, Qt::Key Key, int Times = 1) {
        for (int i = 0; i < Times; ++i)
            QTest::keyClick(Box, Key);
    }
    // Unticks or ticks a cycle of the cycle list with the keyboard.
    void ToggleCycle(int Row) {
        Cycles()->setCurrentRow(Row);
        QTest::keyClick(Cycles(), Qt::Key_Space);
    }
    std::vector<TCriticalDay> Expected(DayNumber Birth, std::vector<int32_t> Periods,
                                       DayNumber From, int32_t Days) const {
        return CriticalDays(Birth, Periods, From, Days);
    }
};

TEST_F(CriticalPageTest, ThirdTabListsTheDaysOfTheShownCyclesWithTheirKinds) {
    EXPECT_EQ(Tabs()->indexOf(Page()), 2);
    EXPECT_EQ(Tabs()->tabText(2), "Critical days");
    // Born today: every cycle starts at zero, so today is a triple critical day.
    const TCriticalList& list = Page()->List();
    EXPECT_EQ(list.From, Today);
    EXPECT_EQ(list.Days, 30);
    EXPECT_EQ(list.Critical, Expected(Today, {23, 28, 33}, Today, 30));
    EXPECT_EQ(Cell(0, 0), "12/16/2026");
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("◆◆◆ Triple critical day: Physical, Sensitivity, "
                                            "Intellectual"));
    EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), "Date");
    EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), "Kind");

    // A year for someone else: doubles appear, marked and bold; single days are neither.
    DateBorn()->setDate(QDate(1990, 5, 17));
    Step(Control<QComboBox>("CriticalDays"), Qt::Key_Down, 3);
    const DayNumber born = EncodeDayNumber(1990, 5, 17);
    ASSERT_EQ(list.Critical, Expected(born, {23, 28, 33}, Today, 365));
    ASSERT_EQ(Table()->rowCount(), int(list.Critical.size()));
    int doubles = 0;
    for (int row = 0; row < Table()->rowCount(); ++row) {
        const TCriticalDay& day = list.Critical[size_t(row)];
        const bool marked = day.Kind() >= TCriticalKind::Double;
        doubles += day.Kind() == TCriticalKind::Double;
        EXPECT_EQ(Cell(row, 0), DayString(day.Day));
        EXPECT_EQ(Table()->item(row, 1)->font().bold(), marked) << row;
        EXPECT_EQ(Table()->item(row, 0)->font().bold(), marked) << row;
        EXPECT_EQ(Cell(row, 1).startsWith(QChar(0x25C6)), marked) << row;
        EXPECT_TRUE(Cell(row, 1).contains(
            day.Kind() == TCriticalKind::Single ? "Critical day: " : "Double critical day: "))
            << row;
    }
    EXPECT_GT(doubles, 0);
}

TEST_F(CriticalPageTest, CycleListDecidesWhichCyclesCount) {
    ToggleCycle(0);
    EXPECT_EQ(Page()->List().CycleNames, QStringList({"Sensitivity", "Intellectual"}));
    EXPECT_EQ(Page()->List().Critical, Expected(Today, {28, 33}, Today, 30));
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("◆◆ Double critical day: Sensitivity, Intellectual"));

    // A cycle further down the catalogue joins in catalogue order.
    ToggleCycle(6);
    EXPECT_EQ(Page()->List().Critical, Expected(Today, {28, 33, 53}, Today, 30));

    // No cycle at all: nothing is critical, and the page says so.
    ToggleCycle(1);
    ToggleCycle(2);
    ToggleCycle(6);
    EXPECT_TRUE(Page()->List().Critical.empty());
    EXPECT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "None");
}

TEST_F(CriticalPageTest, SpanBetweenTwoDatesKeepsItsEndInReach) {
    auto* from = Control<QDateEdit>("CriticalFrom");
    auto* to = Control<QDateEdit>("CriticalTo");
    Click(Control<QRadioButton>("CriticalBetween"));
    // The dates offered at first are those of the next 30 days.
    EXPECT_EQ(Page()->List().From, Today);
    EXPECT_EQ(Page()->List().Days, 30);

    struct TCase {
        QDate From, To;
        DayNumber ListFrom;
        int32_t Days;
    };
    const TCase cases[] = {
        {QDate(2027, 3, 1), QDate(2027, 3, 1), EncodeDayNumber(2027, 3, 1), 1},
        {QDate(2027, 3, 1), QDate(2027, 4, 29), EncodeDayNumber(2027, 3, 1), 60},
        // An end before the start moves up to it.
        {QDate(2027, 3, 1), QDate(2027, 2, 1), EncodeDayNumber(2027, 3, 1), 1},
        // Ten years at most.
        {QDate(2027, 3, 1), QDate(2045, 1, 1), EncodeDayNumber(2027, 3, 1), 3660},
        // A start later than the end takes the end along.
        {QDate(2030, 1, 1), QDate(2027, 3, 5), EncodeDayNumber(2030, 1, 1), 1},
        // The calendar's last day ends every span.
        {QDate(9999, 12, 1), QDate(9999, 12, 31), EncodeDayNumber(9999, 12, 1), 31},
    };
    for (const TCase& c : cases) {
        from->setDate(c.From);
        to->setDate(c.To);
        EXPECT_EQ(Page()->List().From, c.ListFrom) << c.From.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Page()->List().Days, c.Days) << c.To.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Page()->List().Critical,
                  Expected(Today, {23, 28, 33}, Page()->List().From, Page()->List().Days));
    }

    // Back to the next days from today.
    Click(Control<QRadioButton>("CriticalNext"));
    EXPECT_EQ(Page()->List().From, Today);
    EXPECT_EQ(Page()->List().Days, 30);
}

// Dates that show the span from today move on with the clock at midnight, listed or not;
// dates the user picked stay.
TEST_F(CriticalPageTest, BetweenDatesOfTodayMoveOnAtMidnight) {
    Now = EncodeDateTime(2026, 12, 17, 0, 0, 2);
    // The window checks the day when it is shown, as its midnight timer does.
    Window->ShowWindow();
    EXPECT_EQ(From()->date(), QDate(2026, 12, 17));
    EXPECT_EQ(To()->date(), QDate(2027, 1, 15));

    Click(Control<QRadioButton>("CriticalBetween"));
    EXPECT_EQ(Page()->List().From, Today + 1);
    Now = EncodeDateTime(2026, 12, 18, 0, 0, 2);
    Window->ShowWindow();
    EXPECT_EQ(Page()->List().From, Today + 2);
    EXPECT_EQ(Page()->List().Days, 30);
    EXPECT_EQ(ListEnd(), QDate(2027, 1, 16));

    To()->setDate(QDate(2027, 2, 1));
    Now = EncodeDateTime(2026, 12, 19, 0, 0, 2);
    Window->ShowWindow();
    EXPECT_EQ(From()->date(), QDate(2026, 12, 18));
    EXPECT_EQ(To()->date(), QDate(2027, 2, 1));
    EXPECT_EQ(Page()->List().From, Today + 2);
}

// Typed dates are those dates or refused, for the start and for the end; the end lies
// neither before the start nor more than ten years after it, and a typed end outside that
// is refused with the dates it may take.
TEST_F(CriticalPageTest, TypedSpanDatesAreThoseDatesOrRefused) {
    Click(Control<QRadioButton>("CriticalBetween"));
    ExpectTypedDates(From(), TypedDatesOfMarch2027(),
                     [this] { return std::optional(CalendarDate(Page()->List().From)); });
    // The start went past the end, which came along.
    EXPECT_EQ(To()->date(), QDate(2027, 3, 6));
    EXPECT_EQ(Page()->List().Days, 1);

    TypeIntoFocusedField(From(), "3/1/2027");
    EXPECT_EQ(To()->date(), QDate(2027, 3, 6));
    const std::vector<TTypedDate> ends = {
        {"3/31/2027", QDate(2027, 3, 31)},
        {"2/28/2027", std::nullopt},
        {"2027-03-01", QDate(2027, 3, 1)},
        {"2037-03-07", QDate(2037, 3, 7)},
        {"3/8/2037", std::nullopt},
        {"4/1/2027", QDate(2027, 4, 1)},
        {"1 Apr 2027", std::nullopt},
    };
    ExpectTypedDates(To(), ends, [this] { return std::optional(ListEnd()); });
    EXPECT_EQ(Page()->List().From, EncodeDayNumber(2027, 3, 1));
    EXPECT_EQ(Page()->List().Critical,
              Expected(Today, {23, 28, 33}, EncodeDayNumber(2027, 3, 1), 32));

    TypeIntoFocusedField(To(), "2/28/2027");
    EXPECT_EQ(To()->accessibleDescription(), "Choose a date from 3/1/2027 to 3/7/2037");
    TypeIntoFocusedField(To(), "Feb");
    EXPECT_EQ(To()->accessibleDescription(), "Not a date: type it as 4/1/2027 or 2027-04-01");
}

TEST_F(CriticalPageTest, ExportWritesTheListAsACalendar) {
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    QStringList errors;
    Page()->ShowError = [&](const QString& Message) { errors.append(Message); };
    QString answer = target.filePath("critical.ics");
    QStringList proposed;
    Page()->AskFileName = [&](const QString& Proposed) {
        proposed.append(Proposed);
        return answer;
    };

    Click(Control<QPushButton>("CriticalExport"));
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray calendar = file.readAll();
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(calendar.count("BEGIN:VEVENT"), qsizetype(Page()->List().Critical.size()));
    for (const TCriticalDay& day : Page()->List().Critical) {
        const QByteArray start = "DTSTART;VALUE=DATE:" + IsoDate(day.Day).remove('-').toLatin1();
        EXPECT_TRUE(calendar.contains(start)) << start.constData();
    }
    EXPECT_TRUE(calendar.contains("Orvel"));
    EXPECT_TRUE(errors.isEmpty());

    EXPECT_EQ(proposed, QStringList{"critical-days.ics"});

    // A cancelled dialog writes nothing; a folder cannot become the file, and says so.
    answer.clear();
    Click(Control<QPushButton>("CriticalExport"));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"critical.ics"}));
    EXPECT_TRUE(errors.isEmpty());
    answer = target.path();
    Click(Control<QPushButton>("CriticalExport"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(target.path())) << errors.first().toStdString();
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"critical.ics"}));
}

// The calendar's own dialog adds ".ics" before anyone is asked about an existing file, so a
// name typed without it never replaces "critical.ics" unasked; refused, the dialog comes back
// on the whole name.
TEST_F(CriticalPageTest, ExportAsksBeforeReplacingTheFileOfTheNameWithItsSuffix) {
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    QFile old(target.filePath("critical.ics"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    QStringList asked;
    bool replace = false;
    Page()->AskReplace = [&](const QString& Path) {
        asked.append(Path);
        return replace;
    };
    const QString typed = target.filePath("critical");

    {
        TFileDialogAnswers answers({typed, QString()});
        Click(Control<QPushButton>("CriticalExport"));
        EXPECT_EQ(answers.Proposed(), QStringList({"critical-days.ics", "critical.ics"}));
    }
    EXPECT_EQ(asked, QStringList{old.fileName()});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
    old.close();

    replace = true;
    asked.clear();
    {
        TFileDialogAnswers answers({typed});
        Click(Control<QPushButton>("CriticalExport"));
    }
    EXPECT_EQ(asked, QStringList{old.fileName()});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("BEGIN:VCALENDAR"));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{"critical.ics"});
}

// What each language shows in every place the choice reaches.
struct TLanguageCase {
    int Steps;
    const char* Lang;
    const char* Legend;
    const char* December;
    const char* FirstCycle;
    const char* Tab;
    const char* Today;
    const char* Next;
};

TEST_F(CriticalPageTest, LanguageChoiceReachesChartListsAndPage) {
    const TLanguageCase cases[] = {
        {1, "Deu", "Körperlich", "Dez", "23 Tage:Körperlich", "Kritische Tage",
         "◆◆◆ Dreifach kritischer Tag: Körperlich, Sensibilität, Intellektuell", "Nächste"},
        {1, "Spa", "Físico", "Dic", "23 días:Físico", "Días críticos",
         "◆◆◆ Día crítico triple: Físico, Sensibilidad, Intelectual", "Siguiente"},
        {1, "Por", "Físico", "Dez", "23 dias:Físico", "Dias críticos",
         "◆◆◆ Dia crítico triplo: Físico, Sensibilidade, Intelectual", "Seguinte"},
        {1, "Fra", "Physique", "Déc", "23 jours:Physique", "Jours critiques",
         "◆◆◆ Jour critique triple: Physique, Sensibilité, Intellectuel", "Prochains"},
        {1, "Ita", "Fisico", "Dic", "23 giorni:Fisico", "Giorni critici",
         "◆◆◆ Giorno critico triplo: Fisico, Sensibilità, Intellettuale", "Prossimi"},
        {1, "Nld", "Fysiek", "Dec", "23 dagen:Fysiek", "Kritieke dagen",
         "◆◆◆ Drievoudig kritieke dag: Fysiek, Gevoeligheid, Intellectueel", "Komende"},
        // Back to where the window started: exactly the English it always showed.
        {-6, "Eng", "Physical", "Dec", "23 Day:Physical", "Critical days",
         "◆◆◆ Triple critical day: Physical, Sensitivity, Intellectual", "Next"},
    };
    auto* box = Window->LanguageBox();
    ToggleCycle(3);  // a fourth cycle stays ticked through every change
    for (const TLanguageCase& c : cases) {
        Step(box, c.Steps > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(c.Steps));
        SCOPED_TRACE(c.Lang);
        EXPECT_EQ(box->Lang(), c.Lang);
        EXPECT_EQ(Window->ChartInputs().Lang, c.Lang);
        TBitmapOutput device{400, 200};
        Window->Chart()->Scene()->RenderPicture(device, 400, 200);
        EXPECT_EQ(Window->Chart()->Legend()->ShownNames().first(), QString::fromUtf8(c.Legend));
        EXPECT_EQ(Window->Chart()->AxesDrawer()->MonthNames[11], QString::fromUtf8(c.December));
        EXPECT_EQ(Cycles()->item(0)->text(), QString::fromUtf8(c.FirstCycle));
        EXPECT_EQ(Cycles()->item(3)->checkState(), Qt::Checked);
        EXPECT_EQ(Tabs()->tabText(2), QString::fromUtf8(c.Tab));
        EXPECT_EQ(Control<QRadioButton>("CriticalNext")->text(), QString::fromUtf8(c.Next));
        EXPECT_TRUE(Cell(0, 1).startsWith(QString::fromUtf8(c.Today))) << Cell(0, 1).toStdString();
        EXPECT_EQ(Page()->List().Lang, c.Lang);
    }
    EXPECT_EQ(Window->Chart()->AxesDrawer()->MonthNames, MonthAbbrevs());
}

TEST_F(CriticalPageTest, LanguageIsKeptAsAPreference) {
    // Nothing is written before the choice.
    EXPECT_FALSE(Window->Settings()->Remembering());
    Step(Window->LanguageBox(), Qt::Key_Down, 2);
    EXPECT_TRUE(Window->Settings()->Remembering());

    TTestMonitor again(&Now);
    EXPECT_EQ(again.LanguageBox()->Lang(), "Spa");
    EXPECT_EQ(again.ChartInputs().Lang, "Spa");
    EXPECT_EQ(again.findChild<QListWidget*>("bv")->item(1)->text(),
              QString::fromUtf8("28 días:Sensibilidad"));
    EXPECT_EQ(again.CriticalPage()->List().Lang, "Spa");

    // A language the program does not know reads as English.
    Window->Settings()->SetValue("view/language", "Klingon");
    TTestMonitor unknown(&Now);
    EXPECT_EQ(unknown.LanguageBox()->Lang(), "Eng");
    EXPECT_EQ(unknown.findChild<QListWidget*>("bv")->item(1)->text(), "28 Day:Sensitivity");
}

TEST_F(CriticalPageTest, LanguageBoxListsSevenInTheirOwnWords) {
    auto* box = Window->LanguageBox();
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names.append(box->itemText(i));
    EXPECT_EQ(names, QStringList({"English", "Deutsch", QString::fromUtf8("Español"),
                                  QString::fromUtf8("Português"), QString::fromUtf8("Français"),
                                  "Italiano", "Nederlands"}));
    // The last is reached from the keyboard like the others.
    Step(box, Qt::Key_End);
    EXPECT_EQ(box->Lang(), "Nld");
    EXPECT_EQ(Page()->List().Lang, "Nld");
}

// Sets the locale variables for as long as it lives, as a desktop session would.
class TDesktopLocale {
public:
    explicit TDesktopLocale(const QByteArray& All, const QByteArray& Language = {})
        : FAll(qgetenv("LC_ALL")), FLanguage(qgetenv("LANGUAGE")) {
        qputenv("LC_ALL", All);
        qputenv("LANGUAGE", Language);
    }
    ~TDesktopLocale() {
        qputenv("LC_ALL", FAll);
        qputenv("LANGUAGE", FLanguage);
    }
    TDesktopLocale(const TDesktopLocale&) = delete;
    TDesktopLocale& operator=(const TDesktopLocale&) = delete;

private:
    QByteArray FAll;
    QByteArray FLanguage;
};

// Until a language is chosen the window speaks the desktop's; once chosen, the choice stays.
TEST_F(CriticalPageTest, DesktopLanguageUntilOneIsChosen) {
    const TDesktopLocale italian("it_IT.UTF-8");
    TTestMonitor first(&Now);
    EXPECT_EQ(first.LanguageBox()->Lang(), "Ita");
    EXPECT_EQ(first.ChartInputs().Lang, "Ita");
    EXPECT_EQ(first.findChild<QListWidget*>("bv")->item(1)->text(), QString::fromUtf8("28 giorni:Sensibilità"));
    EXPECT_EQ(first.CriticalPage()->List().Lang, "Ita");
    // Nothing is kept for the desktop's language: it follows the desktop.
    EXPECT_FALSE(first.Settings()->Remembering());
    {
        const TDesktopLocale dutch("C.UTF-8", "nl");  // under "C", LANGUAGE says nothing
        EXPECT_EQ(TTestMonitor(&Now).LanguageBox()->Lang(), "Eng");
    }
    {
        const TDesktopLocale dutch("nl_BE.UTF-8", "fr:nl");
        EXPECT_EQ(TTestMonitor(&Now).LanguageBox()->Lang(), "Fra");
    }

    Step(first.LanguageBox(), Qt::Key_Up, 4);  // Italiano, up to Deutsch
    EXPECT_EQ(first.LanguageBox()->Lang(), "Deu");
    TTestMonitor again(&Now);
    EXPECT_EQ(again.LanguageBox()->Lang(), "Deu");
    EXPECT_EQ(again.CriticalPage()->List().Lang, "Deu");
}

// A critical-day word one language lacks reads in English, never as its key.
TEST(CriticalWords, MissingPhraseReadsInEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("phrases"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translate]\r\n$m2$\r\nEng Double critical day\r\n"
               "$m3$\r\nEng Triple critical day\r\nDeu Dreifach kritischer Tag\r\n"
               "$Physical$\r\nEng Physical\r\nDeu K\xF6rperlich\r\n"
               "$Intellectual$\r\nEng Intellectual\r\n");
    file.close();
    TLang phrases;
    UseCriticalPhrases(phrases, "Deu");
    phrases.Resource.clear();
    phrases.FileName = file.fileName();
    const QStringList names{"Physical", "Intellectual", "Spiritual"};
    EXPECT_EQ(CriticalDayText(phrases, names, TCriticalDay{Today, {0, 1}}),
              QString::fromUtf8("Double critical day: Körperlich, Intellectual"));
    EXPECT_EQ(CriticalDayText(phrases, names, TCriticalDay{Today, {0, 1, 2}}),
              QString::fromUtf8("Dreifach kritischer Tag: Körperlich, Intellectual, Spiritual"));
}

}  // namespace
