#include "app/common/uprogrammenu.h"

#include "app/common/ulookmenu.h"
#include "app/settings/usettings.h"
#include "app/common/ustartatlogin.h"

#include <QAction>
#include <QMenu>

#include <cstdio>
#include <exception>

namespace {

void ShowNotifyChoice(QAction* Notify, TSettings* Settings) {
    const QSignalBlocker blocker(Notify);
    Notify->setChecked(!Settings || Settings->Value(SettingKey::Notify, true).toBool());
}

}  // namespace

TProgramMenu AddProgramItems(QMenu& Menu, TSettings* Settings, QObject* Owner) {
    TProgramMenu items;
    QAction* separator = Menu.addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    new TStartAtLoginItem(&Menu, separator);
    items.Look = new TLookMenu(Menu, separator, Settings, Owner);

    items.Notify = Menu.addAction(QStringLiteral("Notify on critical days"));
    items.Notify->setObjectName(QStringLiteral("NotifyOnCriticalDays"));
    items.Notify->setCheckable(true);
    ShowNotifyChoice(items.Notify, Settings);
    items.Forget = Menu.addAction(QStringLiteral("Forget everything…"));
    items.Forget->setObjectName(QStringLiteral("ForgetEverything"));
    Menu.addSeparator();
    items.Exit = Menu.addAction(QStringLiteral("&Exit"));
    items.Exit->setObjectName(QStringLiteral("Exit1"));

    QObject::connect(items.Notify, &QAction::toggled, Owner, [Settings](bool Checked) {
        if (!Settings)
            return;
        try {
            Settings->SetPreference(SettingKey::Notify, Checked);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "trivane: %s\n", error.what());
        }
    });
    return items;
}

void FollowSettings(const TProgramMenu& Items, TSettings* Settings) {
    ShowNotifyChoice(Items.Notify, Settings);
    Items.Look->FollowSettings();
}
