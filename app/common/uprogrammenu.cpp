/*
 * Builds the items that the program's menus share and brings them back in line with the settings.
 * AddProgramItems applies the saved language, fills the menu and returns the items that the caller
 * hands to FollowSettings later. User choices go straight to the settings, and FollowSettings
 * reads them back without writing.
 */
#include "app/common/uprogrammenu.h"

#include "app/common/ulookmenu.h"
#include "app/settings/usettings.h"
#include "app/common/ustartatlogin.h"

#include "app/window/ulanguagebox.h"
#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <exception>

namespace {

// The language kept in the settings, or the desktop's; loaded only when it changes.
void SpeakSavedLanguage(TSettings* Settings) {
    const QString lang = TLanguageBox::SavedLang(Settings);
    if (lang != TTranslations::Current())
        TTranslations::Use(lang);
}

void ShowNotifyChoice(QAction* Notify, TSettings* Settings) {
    // Without the blocker, setChecked would emit toggled, and merely showing the kept choice would
    // save it again as a preference.
    const QSignalBlocker blocker(Notify);
    // Ticked when there are no settings or no kept value.
    Notify->setChecked(!Settings || Settings->Value(SettingKey::Notify, true).toBool());
}

}  // namespace

TProgramMenu AddProgramItems(QMenu& Menu, TSettings* Settings, QObject* Owner) {
    SpeakSavedLanguage(Settings);
    TProgramMenu items;
    // Made first because the look submenus are inserted before it, while later items are appended
    // below.
    QAction* separator = Menu.addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    new TStartAtLoginItem(&Menu, separator);
    items.Look = new TLookMenu(Menu, separator, Settings, Owner);

    items.Notify = Menu.addAction(QString());
    items.Notify->setObjectName(QStringLiteral("NotifyOnCriticalDays"));
    items.Notify->setCheckable(true);
    ShowNotifyChoice(items.Notify, Settings);
    items.Forget = Menu.addAction(QString());
    items.Forget->setObjectName(QStringLiteral("ForgetEverything"));
    Menu.addSeparator();
    items.Exit = Menu.addAction(QString());
    items.Exit->setObjectName(QStringLiteral("Exit1"));
    // The lambda copies items, so all three actions must exist by now; this one callback sets
    // every label.
    Retranslated(items.Exit, [items] {
        items.Notify->setText(
            QCoreApplication::translate("TProgramMenu", "Notify on critical days"));
        items.Forget->setText(QCoreApplication::translate("TProgramMenu", "Forget everything…"));
        items.Exit->setText(QCoreApplication::translate("TProgramMenu", "&Exit"));
    });

    QObject::connect(items.Notify, &QAction::toggled, Owner, [Settings](bool Checked) {
        if (!Settings)
            return;
        try {
            Settings->SetPreference(SettingKey::Notify, Checked);
        } catch (const std::exception& error) {
            // A failed save only warns: the tick stays as the user left it.
            Warn(error.what());
        }
    });
    return items;
}

void FollowSettings(const TProgramMenu& Items, TSettings* Settings) {
    SpeakSavedLanguage(Settings);
    ShowNotifyChoice(Items.Notify, Settings);
    Items.Look->FollowSettings();
}
