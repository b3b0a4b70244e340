#pragma once

// Desktop notifications: through the freedesktop notification service on the session bus
// when one is running, else as the tray icon's own message. The way is chosen before the
// notification goes, so that the user sees it once, however slowly the service answers.

#include <QString>

#include <functional>

class QSystemTrayIcon;

// How long the notification service may take to answer, in ms: the session bus's own
// limit for a call.
inline constexpr int NotifyReplyTimeout = 25000;

// Sends one notification; Tray, when given, shows it where no service runs or where the
// service could not show it. Says whether either took it. Never waits for the service.
bool SendNotification(const QString& Title, const QString& Body, QSystemTrayIcon* Tray);

// The same with another way to show it: Fallback shows the notification and says whether
// it could. It runs at once where no service runs, or later when the service's call fails
// before ReplyTimeout ms have passed (the service was gone, refused it or went away while
// at it). A service that stays silent for the whole ReplyTimeout took the notification and
// is only slow: it shows it, late, and Fallback does not run.
bool SendNotification(const QString& Title, const QString& Body, std::function<bool()> Fallback,
                      int ReplyTimeout = NotifyReplyTimeout);
