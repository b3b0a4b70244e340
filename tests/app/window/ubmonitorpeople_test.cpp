#include "app/window/ubmonitor.h"
#include "app/window/upersonpicker.h"

#include "app/settings/usettings.h"
#include "app/cli/utraystate.h"
#include "bio/ubio.h"
#include "bio/usummary.h"
#include "plot/uoutput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "qtprinters.h"

namespace {

// 16 December 2026, in the morning.
const TDateTime Morning = EncodeDateTime(2026, 12, 16, 9);

class TTestMonitor : public TBMonitor {
public:
    explicit TTestMonitor(TDateTime* Now) : TBMonitor([Now] { return *Now; }) {}
    bool TrayAvailable() const override { return true; }
    bool Confirm(const QString& Question) override {
        ++Questions;
        return RealQuestions ? TBMonitor::Confirm(Question) : Answer;
    }
    bool Answer = true;
    int Questions = 0;
    // Asks in a real message box, which the test answers with keys.
    bool RealQuestions = false;
};

// Presses Key in the next message box as soon as it shows and has the focus, as a user
// answers it; the box's text goes to Question. Gives up after five seconds, so that a box
// that never came cannot be answered in its place later.
void AnswerNextBox(int Key, QString* Question) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, Key, Question, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QWidget* focus = QApplication::focusWidget();
        if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!box || !focus || focus->window() != box)
            return;
        poll->stop();
        poll->deleteLater();
        *Question = box->text();
        QTest::keyClick(focus, Qt::Key(Key));
    });
    poll->start();
}

class WindowPeopleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
        Start();
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    void Start() {
        Window.reset();
        Window = std::make_unique<TTestMonitor>(&Now);
    }
    template <typename T>
    T* Control(const char* Name) const {
        T* Found = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    QLineEdit* Name() const { return Control<QLineEdit>("Name"); }
    QDateEdit* DateBorn() const { return Control<QDateEdit>("DateBorn"); }
    QSpinBox* Period() const { return Control<QSpinBox>("UpDownPeriod"); }
    QListWidget* List() const { return Control<QListWidget>("bv"); }
    QTabWidget* Pages() const { return Control<QTabWidget>("PageControl1"); }
    QString Conf() const { return Config.filePath("trivane/trivane.conf"); }

    // Chooses a saved person from the picker's list with the keys a user presses: F4 opens
    // the list, Home or End and the arrows go to the person, Return takes them.
    void ChooseSaved(const QString& Person) {
        TPersonPicker* Picker = Window->PersonPicker();
        const int Target = Picker->IndexOf(Person);
        ASSERT_GE(Target, 0) << Person.toStdString();
        Picker->setFocus();
        QTest::keyClick(Picker, Qt::Key_F4);
        QWidget* List = Picker->view();
        ASSERT_TRUE(List->isVisible());
        if (Target == Picker->count() - 1) {
            QTest::keyClick(List, Qt::Key_End);
        } else {
            QTest::keyClick(List, Qt::Key_Home);
            for (int I = 0; I < Target; ++I)
                QTest::keyClick(List, Qt::Key_Down);
        }
        QTest::keyClick(List, Qt::Key_Return);
        EXPECT_FALSE(List->isVisible());
    }

    // Types a person and saves them with Ctrl+S, as a user does.
    void SaveByKeys(const QString& Person, QDate Birth) {
        // A shortcut reaches only the active window.
        if (!Window->isActiveWindow()) {
            Window->ShowWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        }
        Name()->selectAll();
        // The test's key presses know ASCII only; other names are pasted.
        bool Ascii = true;
        for (const QChar Character : Person)
            Ascii = Ascii && Character.unicode() < 128;
        if (Ascii)
            QTest::keyClicks(Name(), Person);
        else
            Name()->insert(Person);
        DateBorn()->setDate(Birth);
        QTest::keyClick(Name(), Qt::Key_S, Qt::ControlModifier);
        // Hidden again, so that the Report tab never starts a browser here.
        Window->hide();
    }

    QTemporaryDir Config;
    TDateTime Now = Morning;
    std::unique_ptr<TTestMonitor> Window;
};

TEST_F(WindowPeopleTest, NothingIsRememberedUntilAPersonIsSaved) {
    QTest::keyClicks(Name(), "Ann");
    Period()->setValue(60);
    List()->item(4)->setCheckState(Qt::Checked);
    Pages()->setCurrentIndex(1);
    Window->close();
    EXPECT_FALSE(QFileInfo::exists(Config.filePath("trivane")));
    Start();
    EXPECT_EQ(Window->PersonName(), "Orvel");
    EXPECT_EQ(Period()->value(), 30);
    EXPECT_EQ(Pages()->currentIndex(), 0);
}

TEST_F(WindowPeopleTest, SavedPersonAndWindowStateComeBack) {
    const QString Zoe = QString::fromUtf8("Zoë 👩🏽‍🚀");
    SaveByKeys(Zoe, QDate(1990, 5, 17));
    ASSERT_TRUE(QFileInfo::exists(Conf()));
    struct stat Status {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &Status), 0);
    EXPECT_EQ(Status.st_mode & 07777, 0600u);
    SaveByKeys("Bo", QDate(1985, 1, 2));
    EXPECT_EQ(Window->PersonPicker()->count(), 2);

    // Choosing a person sets the name and the birth date at once.
    ChooseSaved(Zoe);
    EXPECT_EQ(Window->PersonName(), Zoe);
    EXPECT_EQ(DateBorn()->date(), QDate(1990, 5, 17));
    Period()->setValue(90);
    List()->item(0)->setCheckState(Qt::Unchecked);
    List()->item(5)->setCheckState(Qt::Checked);
    Pages()->setCurrentIndex(1);
    Window->close();

    Start();
    EXPECT_EQ(Window->PersonName(), Zoe);
    EXPECT_EQ(Name()->text(), Zoe);
    EXPECT_EQ(DateBorn()->date(), QDate(1990, 5, 17));
    EXPECT_EQ(Period()->value(), 90);
    for (int I = 0; I < List()->count(); ++I)
        EXPECT_EQ(List()->item(I)->checkState() == Qt::Checked, I == 1 || I == 2 || I == 5) << I;
    EXPECT_EQ(Pages()->currentIndex(), 1);
    EXPECT_EQ(Window->Chart()->Title().contains(Zoe), true);
}

// Forgetting everything empties the picker and removes the file.
TEST_F(WindowPeopleTest, ForgettingEverythingRemovesTheFile) {
    SaveByKeys("Ann", QDate(2026, 11, 29));
    Window->ForgetEverything();
    EXPECT_EQ(Window->Questions, 1);
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_EQ(Window->PersonPicker()->count(), 0);
}

TEST_F(WindowPeopleTest, DeletingAsksFirst) {
    SaveByKeys("Ann", QDate(1990, 5, 17));
    Window->Answer = false;
    Window->DeletePerson();
    EXPECT_TRUE(TSettings().FindPerson("Ann"));
    Window->Answer = true;
    Window->DeletePerson();
    EXPECT_EQ(Window->Questions, 2);
    EXPECT_FALSE(TSettings().FindPerson("Ann"));
    EXPECT_EQ(Window->PersonPicker()->count(), 0);
    // An unsaved name is nothing to delete.
    Window->DeletePerson();
    EXPECT_EQ(Window->Questions, 2);
}

// Save and Delete say what they did, or why they did nothing, in the status line; the
// questions that destroy something take No on Enter, and Escape as No too.
TEST_F(WindowPeopleTest, FeedbackInWordsAndQuestionsThatDefaultToNo) {
    auto* status = Control<QLabel>("StatusLine");
    SaveByKeys("Ann", QDate(1990, 5, 17));
    EXPECT_EQ(Window->Told(), QString::fromUtf8("Saved \u2068Ann\u2069, born 5/17/1990."));
    EXPECT_EQ(status->text(), Window->Told());

    Window->ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // A refused save says why, in the window rather than the tray.
    Name()->selectAll();
    QTest::keyClick(Name(), Qt::Key_Delete);
    QTest::keyClick(Name(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window->Told(), "Not saved: type a name to save the person.");
    QTest::keyClicks(Name(), "Bo");
    DateBorn()->setFocus();
    QTest::keyClicks(DateBorn(), "2/30/1991");
    QTest::keyClick(DateBorn(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window->Told(), "Not saved: correct the birth date to save the person.");
    EXPECT_FALSE(TSettings().FindPerson("Bo"));
    QTest::keyClick(DateBorn(), Qt::Key_Escape);

    auto* remove = Control<QPushButton>("DeletePerson");
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(Window->Told(), QString::fromUtf8("Nothing deleted: \u2068Bo\u2069 is not a saved person."));
    EXPECT_EQ(Window->Questions, 0);

    ChooseSaved("Ann");
    Window->RealQuestions = true;
    const struct {
        int Key;
        bool Deleted;
    } answers[] = {{Qt::Key_Return, false}, {Qt::Key_Escape, false}, {Qt::Key_Y, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.Key);
        QString question;
        AnswerNextBox(answer.Key, &question);
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(question, QString::fromUtf8("Delete the saved person \u2068Ann\u2069?"));
        EXPECT_EQ(!TSettings().FindPerson("Ann"), answer.Deleted);
    }
    EXPECT_EQ(Window->Told(), QString::fromUtf8("Deleted \u2068Ann\u2069."));

    // Forgetting everything from the window's menu: Enter keeps the file.
    SaveByKeys("Cy", QDate(1970, 3, 4));
    auto* forget = Window->WindowMenu()->findChild<QAction*>("ForgetEverything");
    ASSERT_NE(forget, nullptr);
    QString question;
    AnswerNextBox(Qt::Key_Enter, &question);
    forget->trigger();
    EXPECT_EQ(question, "Forget every saved person and setting?");
    EXPECT_TRUE(QFileInfo::exists(Conf()));
    AnswerNextBox(Qt::Key_Y, &question);
    forget->trigger();
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_EQ(Window->Told(), "Every saved person and setting is forgotten.");
}

// A deleted person is no longer on show: the next saved person takes her place, and with
// nobody left the name field is empty.
TEST_F(WindowPeopleTest, DeletedPersonLeavesTheWindow) {
    SaveByKeys("Ann", QDate(1990, 5, 17));
    SaveByKeys("Bo", QDate(1980, 1, 2));
    SaveByKeys("Cy", QDate(1970, 3, 4));
    ChooseSaved("Bo");
    Window->DeletePerson();
    EXPECT_EQ(Name()->text(), "Cy");
    EXPECT_EQ(DateBorn()->date(), QDate(1970, 3, 4));
    EXPECT_EQ(Window->Memory().Name, "Cy");
    // The last in the list gives way to the one before her.
    Window->DeletePerson();
    EXPECT_EQ(Name()->text(), "Ann");
    Window->DeletePerson();
    EXPECT_EQ(Name()->text(), "");
    EXPECT_FALSE(Window->Chart()->Title().contains("Ann"));
}

// People added, changed and removed by another program (the command line) reach a running
// window without a restart.
TEST_F(WindowPeopleTest, WindowFollowsChangesOfAnotherProgram) {
    SaveByKeys("Ann", QDate(1990, 5, 17));
    TSettings().SavePerson({"Bo", EncodeDayNumber(1980, 1, 2)});
    QTRY_COMPARE(Window->PersonPicker()->count(), 2);
    EXPECT_EQ(Name()->text(), "Ann");

    // A new birth date for the person on show moves the chart.
    TSettings().SavePerson({"Ann", EncodeDayNumber(1991, 6, 18)});
    QTRY_COMPARE(DateBorn()->date(), QDate(1991, 6, 18));

    // The person on show removed elsewhere: the first saved one stands in.
    TSettings().RemovePerson("Ann");
    QTRY_COMPARE(Name()->text(), QString("Bo"));
    EXPECT_EQ(Window->PersonPicker()->count(), 1);

    TSettings().Forget();
    QTRY_COMPARE(Window->PersonPicker()->count(), 0);
}

// A damaged file is moved aside and the window starts as on a first start.
TEST_F(WindowPeopleTest, DamagedFileStartsAfresh) {
    ASSERT_TRUE(QDir().mkpath(Config.filePath("trivane")));
    QFile File(Conf());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QByteArray("\x00\x01\x02junk", 7));
    File.close();
    Start();
    EXPECT_EQ(Window->PersonName(), "Orvel");
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_EQ(QDir(Config.filePath("trivane")).entryList({"trivane.conf.damaged-*"}).size(), 1);
}

// A thousand saved people fill the picker, and the last of them can be chosen.
TEST_F(WindowPeopleTest, AThousandPeople) {
    {
        TSettings Settings;
        Settings.SavePerson({"Person 0000", EncodeDayNumber(1900, 1, 1)});
    }
    QFile File(Conf());
    ASSERT_TRUE(File.open(QIODevice::Append));
    for (int I = 1; I < 1000; ++I) {
        File.write(QString("Person %1").arg(I, 4, 10, QChar('0')).toUtf8().toHex() + '=' +
                   QDate(1900, 1, 1).addDays(I).toString(Qt::ISODate).toLatin1() + '\n');
    }
    File.close();
    Start();
    ASSERT_EQ(Window->PersonPicker()->count(), 1000);
    ChooseSaved("Person 0999");
    EXPECT_EQ(Window->PersonName(), "Person 0999");
    EXPECT_EQ(DateBorn()->date(), QDate(1902, 9, 27));
}

}  // namespace
