// A language chosen in the window's language box changes every word of the window at once,
// Qt's own buttons and the forms of dates and numbers included; the tray follows the choice
// through the settings file; and the language kept or the desktop's is the one a new window
// starts in.

#include "app/window/uchartreadout.h"
#include "app/window/ulanguagebox.h"
#include "app/settings/usettings.h"
#include "app/tray/utrayprogram.h"
#include "traytesting.h"
#include "lang/ulanguages.h"
#include "lang/utranslations.h"
#include "windowtesting.h"

#include <QAction>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// What a person of each language reads on the window, 16 December 2026.
struct TWindowWords {
    const char* Lang;
    const char* Cycles;
    const char* PersonData;
    const char* Save;
    const char* Exit;
    const char* Today;
    const char* Yes;
};

const TWindowWords WindowWords[] = {
    {"Eng", "Cycles", " Person Data ", "Save", "&Exit", "12/16/2026", "&Yes"},
    {"Deu", "Zyklen", " Personendaten ", "Speichern", "&Beenden", "16.12.2026", "&Ja"},
    {"Spa", "Ciclos", " Datos personales ", "Guardar", "&Salir", "16/12/2026", "&Sí"},
    {"Por", "Ciclos", " Dados pessoais ", "Guardar", "&Sair", "16/12/2026", "&Sim"},
    {"Fra", "Cycles", " Données de la personne ", "Enregistrer", "&Quitter", "16/12/2026", "&Oui"},
    {"Ita", "Cicli", " Dati della persona ", "Salva", "&Esci", "16/12/2026", "&Sì"},
    {"Nld", "Cycli", " Persoonsgegevens ", "Opslaan", "&Afsluiten", "16-12-2026", "&Ja"},
};

class LanguageSwitchTest : public WindowTest {
protected:
    void TearDown() override {
        Window.reset();
        TTranslations::Use(EnglishLang);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WindowTest::TearDown();
    }

    // Chooses the language of Code with the keyboard, as a user steps through the box.
    void Choose(const char* Code) {
        TLanguageBox* box = Window->LanguageBox();
        box->setFocus();
        const int target = box->findData(QString::fromLatin1(Code));
        ASSERT_GE(target, 0) << Code;
        while (box->currentIndex() < target)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > target)
            QTest::keyClick(box, Qt::Key_Up);
        ASSERT_EQ(box->Lang(), QString::fromLatin1(Code));
    }

    QString Text(const char* Name) const {
        if (auto* button = Window->findChild<QAbstractButton*>(QString::fromLatin1(Name)))
            return button->text();
        if (auto* group = Window->findChild<QGroupBox*>(QString::fromLatin1(Name)))
            return group->title();
        ADD_FAILURE() << Name;
        return {};
    }

    // The words of Qt's own button in the question the window asks before it forgets.
    QString QuestionsYes() {
        QString yes;
        QTimer::singleShot(0, [&yes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            yes = box->button(QMessageBox::Yes)->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Window->RealBoxes = true;
        Window->Confirm(QStringLiteral("?"));
        Window->RealBoxes = false;
        return yes;
    }
};

TEST_F(LanguageSwitchTest, EveryWordOfTheWindowFollowsTheLanguageChosen) {
    ShowActive();
    auto* pages = Control<QTabWidget>("PageControl1");
    QAction* exit = Window->WindowMenu()->findChild<QAction*>(QStringLiteral("Exit1"));
    ASSERT_NE(exit, nullptr);
    auto* day = Control<QDateEdit>("DayEdit");
    for (const TWindowWords& words : WindowWords) {
        SCOPED_TRACE(words.Lang);
        Choose(words.Lang);
        EXPECT_EQ(TTranslations::Current(), QString::fromLatin1(words.Lang));
        EXPECT_EQ(pages->tabText(0), QString::fromUtf8(words.Cycles));
        EXPECT_EQ(Text("GroupBox1"), QString::fromUtf8(words.PersonData));
        EXPECT_EQ(Text("SavePerson"), QString::fromUtf8(words.Save));
        EXPECT_EQ(exit->text(), QString::fromUtf8(words.Exit));
        EXPECT_EQ(day->text(), QString::fromLatin1(words.Today));
        EXPECT_EQ(QuestionsYes(), QString::fromUtf8(words.Yes));
        // The choice is kept for the next window.
        EXPECT_EQ(TLanguageBox::SavedLang(Window->Settings()), QString::fromLatin1(words.Lang));
    }
}

TEST_F(LanguageSwitchTest, TheChartsReadoutSaysTheCycleAndTheValueInTheLanguage) {
    ShowActive();
    Choose("Deu");
    auto* readout = Window->findChild<TChartReadout*>();
    ASSERT_NE(readout, nullptr);
    const QString values = readout->ValuesOn(DayNumberOf(Window->ChartInputs().Now));
    EXPECT_TRUE(values.startsWith(QStringLiteral("16.12.2026\n"))) << values.toStdString();
    EXPECT_TRUE(values.contains(QRegularExpression(QStringLiteral("\nKörperlich: -?\\d+,\\d\\d%"))))
        << values.toStdString();
    Choose("Eng");
    EXPECT_TRUE(readout->ValuesOn(DayNumberOf(Window->ChartInputs().Now))
                    .contains(QStringLiteral("\nPhysical: ")));
}

TEST_F(LanguageSwitchTest, AWindowStartsInTheLanguageKept) {
    Choose("Ita");
    Window.reset();
    TTranslations::Use(EnglishLang);
    Window = std::make_unique<TTestMonitor>(&Now);
    EXPECT_EQ(TTranslations::Current(), QStringLiteral("Ita"));
    EXPECT_EQ(Control<QTabWidget>("PageControl1")->tabText(0), QStringLiteral("Cicli"));
}

TEST_F(LanguageSwitchTest, TheTrayFollowsTheLanguageChosenInTheWindow) {
    TTestTray tray(&Now);
    QMenu* menu = tray.TrayIcon()->contextMenu();
    const auto first = [menu] { return menu->actions().constFirst()->text(); };
    ASSERT_EQ(first(), QStringLiteral("&Show Today's Report"));
    // The window's process keeps the choice in the settings file; the tray reads it there.
    TSettings elsewhere;
    elsewhere.SetPreference(SettingKey::Language, QStringLiteral("Nld"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return first() == QStringLiteral("Rapport van vandaag &tonen"); }, 5000))
        << first().toStdString();
    EXPECT_EQ(menu->actions().constLast()->text(), QStringLiteral("&Afsluiten"));
    EXPECT_TRUE(tray.TrayIcon()->toolTip().endsWith(QStringLiteral("Bioritmerapport van vandaag")))
        << tray.TrayIcon()->toolTip().toStdString();
}

}  // namespace
