#pragma once

// The choices the tray's menu and the window's menu share, so that every one of them can be
// reached with or without a notification area: Theme and Colours, Start at login, Notify on
// critical days, Forget everything… and Exit. Both menus keep them in the settings file, and
// each follows the file when the other changes it.

class QAction;
class QMenu;
class QObject;
class TLookMenu;
class TSettings;

struct TProgramMenu {
    TLookMenu* Look = nullptr;
    QAction* Notify = nullptr;
    QAction* Forget = nullptr;
    QAction* Exit = nullptr;
};

// Appends the shared choices to Menu: Start at login, Theme, Colours, a separator,
// Notify on critical days, Forget everything…, a separator and Exit. Settings (null: none
// to keep anything in) keeps the choices; Owner owns the look's state. Forget and Exit are
// for the owner to connect.
TProgramMenu AddProgramItems(QMenu& Menu, TSettings* Settings, QObject* Owner);

// Ticks the items as the settings file says now.
void FollowSettings(const TProgramMenu& Items, TSettings* Settings);
