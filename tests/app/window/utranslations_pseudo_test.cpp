// Under the pseudo-language every text that passed through translation comes out wrapped in
// "⟦ ⟧" with its letters accented. The window, each of its tabs, its menus and submenus, its
// dialogs and the tray's menu are opened as a user opens them, and every text a person reads
// there must be wrapped, unless it is no words at all (a number, a date), the user's own
// (a name), a language's own name, or a phrase of the phrase files, which speak their own
// languages.

#include "windowtesting.h"
#include "app/tray/utrayprogram.h"
#include "traytesting.h"
#include "confighometesting.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utranslations.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Before any language is loaded: the pseudo-language stands in for every choice, the
// settings' and the desktop's too.
const bool PseudoOnly = qputenv("TRIVANE_PSEUDO_LANGUAGE", "1");

// Every phrase the phrase files hold in English, the words they show while the
// pseudo-language is on.
QSet<QString> PhraseFileWords() {
    QSet<QString> words;
    for (const char* resource : {":/rep_lng", ":/cust_lng"}) {
        QFile file(QString::fromLatin1(resource));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource;
        for (const QString& line : DecodeWindows1252(file.readAll()).split(u'\n')) {
            const QString clean = line.trimmed();
            if (clean.startsWith(QLatin1String("Eng ")))
                words.insert(clean.mid(4).trimmed());
        }
    }
    return words;
}

struct TText {
    QString Where;
    QString Text;
};

// What a person reads on a widget: its own words, its tooltip and what a screen reader says.
void ReadWidget(QWidget* Widget, QList<TText>& Texts) {
    const QString where =
        QString::fromLatin1(Widget->metaObject()->className()) + u' ' + Widget->objectName();
    const auto add = [&](const QString& Kind, const QString& Text) {
        Texts.append({where + u' ' + Kind, Text});
    };
    if (Widget->isWindow())
        add("title", Widget->windowTitle());
    add("tooltip", Widget->toolTip());
    add("accessible name", Widget->accessibleName());
    add("accessible description", Widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(Widget))
        add("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(Widget))
        add("text", button->text());
    if (auto* group = qobject_cast<QGroupBox*>(Widget))
        add("title", group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(Widget))
        add("placeholder", edit->placeholderText());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(Widget))
        add("no value", spin->specialValueText());
    if (auto* spin = qobject_cast<QSpinBox*>(Widget))
        add("suffix", spin->suffix());
    if (auto* tabs = qobject_cast<QTabBar*>(Widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add("tab", tabs->tabText(i));
            add("tab tooltip", tabs->tabToolTip(i));
        }
    }
    if (auto* table = qobject_cast<QTableWidget*>(Widget)) {
        for (int i = 0; i < table->columnCount(); ++i)
            add("heading", table->horizontalHeaderItem(i) ? table->horizontalHeaderItem(i)->text()
                                                          : QString());
    }
    for (QAction* action : Widget->actions()) {
        add("action", action->text());
        add("action tooltip", action->toolTip() == QString(action->text()).remove(u'&')
                                  ? QString()
                                  : action->toolTip());
    }
}

// Every visible widget of a window, and the window itself.
QList<TText> VisibleTexts(QWidget* Window) {
    QList<TText> texts;
    ReadWidget(Window, texts);
    for (QWidget* widget : Window->findChildren<QWidget*>()) {
        if (widget->isVisible())
            ReadWidget(widget, texts);
    }
    return texts;
}

class PseudoLanguageTest : public ConfigHomeTest {
protected:
    void SetUp() override {
        ConfigHomeTest::SetUp();
        ASSERT_TRUE(PseudoOnly);
        for (const TLanguage& language : Languages())
            Allowed.insert(QString::fromUtf8(language.Name));
        Allowed.insert(QStringLiteral("Orvel"));
        Allowed.insert(QStringLiteral("Ann"));
        // The title of a box that has none of its own.
        Allowed.insert(QCoreApplication::applicationName());
    }

    // A text a person reads that never passed through translation.
    bool Untranslated(const QString& Text) const {
        static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
        if (Text.contains(u'⟦') || !Text.contains(letters))
            return false;
        return !Allowed.contains(Text.trimmed()) && !Phrases.contains(Text.trimmed()) &&
               !Phrases.contains(QString(Text).remove(u'&').trimmed());
    }

    void ExpectTranslated(const QList<TText>& Texts, const QString& Scene) {
        for (const TText& text : Texts)
            EXPECT_FALSE(Untranslated(text.Text))
                << Scene.toStdString() << ": " << text.Where.toStdString() << ": \""
                << text.Text.toStdString() << '"';
    }

    // The menu's items and each submenu's, the submenus opened with the arrow keys.
    void ReadMenu(QMenu* Menu, const QString& Scene) {
        ASSERT_NE(Menu, nullptr) << Scene.toStdString();
        ASSERT_TRUE(Menu->isVisible()) << Scene.toStdString();
        ExpectTranslated(VisibleTexts(Menu), Scene);
        const QList<QAction*> items = Menu->actions();
        for (QAction* item : items) {
            if (!item->menu() || !item->isVisible())
                continue;
            for (int step = 0; step < items.size() && Menu->activeAction() != item; ++step)
                QTest::keyClick(Menu, Qt::Key_Down);
            ASSERT_EQ(Menu->activeAction(), item) << Scene.toStdString();
            QTest::keyClick(Menu, Qt::Key_Right);
            ReadMenu(item->menu(), Scene + QStringLiteral(" > ") + item->text());
            QTest::keyClick(item->menu(), Qt::Key_Escape);
        }
    }

    // Makes Window the active window and waits until it stays so: on the offscreen platform a
    // menu that has just closed can take the activation back a moment later, on a busy
    // machine after the window was active once again, and a key then goes to the menu.
    static bool MadeActive(QWidget& Window) {
        const QDeadlineTimer deadline(10000);
        int steady = 0;
        while (steady < 5 && !deadline.hasExpired()) {
            if (QApplication::activeWindow() != &Window) {
                steady = 0;
                Window.activateWindow();
            } else {
                ++steady;
            }
            QTest::qWait(10);
        }
        return steady >= 5;
    }

    // Clicks Button, whose menu or dialog then runs in a loop of its own, where Look reads it
    // and closes it.
    void WhileOpen(const std::function<void()>& Open, const std::function<void(QWidget*)>& Look) {
        bool looked = false;
        QTimer poll;
        poll.setInterval(5);
        // Long enough for a sanitizer build on a busy machine; a box found sooner ends it.
        const QDeadlineTimer deadline(10000);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activePopupWidget();
            if (!open)
                open = QApplication::activeModalWidget();
            if (!open && !deadline.hasExpired())
                return;
            poll.stop();
            looked = open != nullptr;
            if (open) {
                Look(open);
                // Escape closes a menu and answers a question with its default, No.
                QTest::keyClick(open, Qt::Key_Escape);
            }
        });
        poll.start();
        Open();
        poll.stop();
        EXPECT_TRUE(looked);
    }

    QSet<QString> Allowed;
    const QSet<QString> Phrases = PhraseFileWords();
    TDateTime Now = EncodeDateTime(2026, 12, 16, 9);
};

TEST_F(PseudoLanguageTest, EveryTextOfTheWindowItsTabsMenusAndDialogsIsTranslated) {
    TTestMonitor window(&Now);
    // The help and the questions in real boxes, as the user reads them.
    window.RealBoxes = true;
    window.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(TTranslations::Current(), PseudoLang);

    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    QTabBar* tabs = pages->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        ASSERT_EQ(pages->currentIndex(), i);
        ExpectTranslated(VisibleTexts(&window), QStringLiteral("tab %1").arg(i));
    }
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    // Without a browser here, the report's view says so in a box of its own.
    bool told = false;
    WhileOpen([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 5000)); },
              [&](QWidget* Open) {
                  told = true;
                  ExpectTranslated(VisibleTexts(Open), QStringLiteral("report view's box"));
              });

    // Comparing shows the row's own words.
    auto* compare = window.findChild<QGroupBox*>(QStringLiteral("CompareWith"));
    ASSERT_NE(compare, nullptr);
    QStyleOptionGroupBox box;
    box.initFrom(compare);
    box.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    box.text = compare->title();
    box.features = QStyleOptionFrame::None;
    const QRect tick = compare->style()->subControlRect(QStyle::CC_GroupBox, &box,
                                                        QStyle::SC_GroupBoxCheckBox, compare);
    QTest::mouseClick(compare, Qt::LeftButton, {}, tick.center());
    ASSERT_TRUE(compare->isChecked());
    ExpectTranslated(VisibleTexts(&window), QStringLiteral("comparing"));

    for (const char* name : {"WindowMenuButton", "ExportButton"}) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        WhileOpen([&] { QTest::mouseClick(button, Qt::LeftButton); },
                  [&](QWidget* Open) {
                      ReadMenu(qobject_cast<QMenu*>(Open), QString::fromLatin1(name));
                  });
    }

    // The help, the status line's words and the question before a saved person goes, asked
    // of the window the user is back in.
    ASSERT_TRUE(MadeActive(window));
    WhileOpen([&] { QTest::keyClick(&window, Qt::Key_F1); },
              [&](QWidget* Open) { ExpectTranslated(VisibleTexts(Open), QStringLiteral("help")); });
    ASSERT_TRUE(MadeActive(window));
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ann"));
    ASSERT_EQ(name->text(), QStringLiteral("Ann"));
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(window.Told().contains(QStringLiteral("Ann"))) << window.Told().toStdString();
    ExpectTranslated(VisibleTexts(&window), QStringLiteral("saved"));
    auto* remove = window.findChild<QPushButton*>(QStringLiteral("DeletePerson"));
    ASSERT_NE(remove, nullptr);
    WhileOpen([&] { QTest::mouseClick(remove, Qt::LeftButton); },
              [&](QWidget* Open) {
                  ExpectTranslated(VisibleTexts(Open), QStringLiteral("delete question"));
              });
    ExpectTranslated(VisibleTexts(&window), QStringLiteral("not deleted"));
}

TEST_F(PseudoLanguageTest, TheTraysMenuAndTooltipAreTranslated) {
    TTestTray tray(&Now);
    QMenu* menu = tray.TrayIcon()->contextMenu();
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ReadMenu(menu, QStringLiteral("tray menu"));
    menu->hide();
    ExpectTranslated({{QStringLiteral("tray tooltip"), tray.TrayIcon()->toolTip()}},
                     QStringLiteral("tray"));
}

}  // namespace
