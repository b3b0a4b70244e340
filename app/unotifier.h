#pragma once

// Desktop notifications: through the freedesktop notification service on the session bus
// when one is running, else as the tray icon's own message.

#include <QString>

class QSystemTrayIcon;

// Sends one notification; Tray, when given, shows it where no service runs. Says whether
// either took it.
bool SendNotification(const QString& Title, const QString& Body, QSystemTrayIcon* Tray);
