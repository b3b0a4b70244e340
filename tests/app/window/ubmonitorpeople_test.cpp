#include "windowtesting.h"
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

class WindowPeopleTest : public WindowTest {
protected:
    QLineEdit* Name() const { return Control<QLineEdit>("Name"); }
    QDateEdit* DateBorn() const { return Control<QDateEdit>("DateBorn"); }
    QSpinBox* Period() const { return Control<QSpinBox>("UpDownPeriod"); }
    QListWidget* List() const { return Control<QListWidget>("bv"); }
    QTabWidget* Pages() const { return Control<QTabWidget>("PageControl1"); }

    // Chooses a saved person from the picker's list with the keys a user presses: F4 opens
    // the list, Home or End and the arrows go to the person, Return takes them.
    void ChooseSaved(const QString& Person) {
        TPersonPicker* picker = Window->PersonPicker();
        const int target = picker->IndexOf(Person);
        ASSERT_GE(target, 0) << Person.toStdString();
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_F4);
        QWidget* list = picker->view();
        ASSERT_TRUE(list->isVisible());
        if (target == picker->count() - 1) {
            QTest::keyClick(list, Qt::Key_End);
        } else {
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < target; ++i)
                QTest::keyClick(list, Qt::Key_Down);
        }
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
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
        bool ascii = true;
        for (const QChar character : Person)
            ascii = ascii && character.unicode() < 128;
        if (ascii)
            QTest::keyClicks(Name(), Person);
        else
            Name()->insert(Person);
        DateBorn()->setDate(Birth);
        QTest::keyClick(Name(), Qt::Key_S, Qt::ControlModifier);
        // Hidden again, so that the Report tab never starts a browser here.
        Window->hide();
    }
};

TEST_F(WindowPeopleTest, NothingIsRememberedUntilAPersonIsSaved) {
    QTest::keyClicks(Name(), "Ann");
    Period()->setValue(60);
    List()->item(4)->setCheckState(Qt::Checked);
    Pages()->setCurrentIndex(1);
    Window->close();
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("trivane")));
    Start();
    EXPECT_EQ(Window->PersonName(), "Orvel");
    EXPECT_EQ(Period()->value(), 30);
    EXPECT_EQ(Pages()->currentIndex(), 0);
}

TEST_F(WindowPeopleTest, SavedPersonAndWindowStateComeBack) {
    const QString zoe = QString::fromUtf8("Zoë 👩🏽‍🚀");
    SaveByKeys(zoe, QDate(1990, 5, 17));
    ASSERT_TRUE(QFileInfo::exists(Conf()));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(Conf()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    SaveByKeys("Bo", QDate(1985, 1, 2));
    EXPECT_EQ(Window->PersonPicker()->count(), 2);

    // Choosing a person sets the name and the birth date at once.
    ChooseSaved(zoe);
    EXPECT_EQ(Window->PersonName(), zoe);
    EXPECT_EQ(DateBorn()->date(), QDate(1990, 5, 17));
    Period()->setValue(90);
    List()->item(0)->setCheckState(Qt::Unchecked);
    List()->item(5)->setCheckState(Qt::Checked);
    Pages()->setCurrentIndex(1);
    Window->close();

    Start();
    EXPECT_EQ(Window->PersonName(), zoe);
    EXPECT_EQ(Name()->text(), zoe);
    EXPECT_EQ(DateBorn()->date(), QDate(1990, 5, 17));
    EXPECT_EQ(Period()->value(), 90);
    for (int i = 0; i < List()->count(); ++i)
        EXPECT_EQ(List()->item(i)->checkState() == Qt::Checked, i == 1 || i == 2 || i == 5) << i;
    EXPECT_EQ(Pages()->currentIndex(), 1);
    EXPECT_EQ(Window->Chart()->Title().contains(zoe), true);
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
    Window->RealBoxes = true;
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
    ASSERT_TRUE(QDir().mkpath(Home.filePath("trivane")));
    QFile file(Conf());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x00\x01\x02junk", 7));
    file.close();
    Start();
    EXPECT_EQ(Window->PersonName(), "Orvel");
    EXPECT_FALSE(QFileInfo::exists(Conf()));
    EXPECT_EQ(QDir(Home.filePath("trivane")).entryList({"trivane.conf.damaged-*"}).size(), 1);
}

// A thousand saved people fill the picker, and the last of them can be chosen.
TEST_F(WindowPeopleTest, AThousandPeople) {
    {
        TSettings settings;
        settings.SavePerson({"Person 0000", EncodeDayNumber(1900, 1, 1)});
    }
    QFile file(Conf());
    ASSERT_TRUE(file.open(QIODevice::Append));
    for (int i = 1; i < 1000; ++i) {
        file.write(QString("Person %1").arg(i, 4, 10, QChar('0')).toUtf8().toHex() + '=' +
                   QDate(1900, 1, 1).addDays(i).toString(Qt::ISODate).toLatin1() + '\n');
    }
    file.close();
    Start();
    ASSERT_EQ(Window->PersonPicker()->count(), 1000);
    ChooseSaved("Person 0999");
    EXPECT_EQ(Window->PersonName(), "Person 0999");
    EXPECT_EQ(DateBorn()->date(), QDate(1902, 9, 27));
}

}  // namespace
