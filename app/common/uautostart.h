#pragma once

// Starting the tray program at login through the desktop's XDG autostart folder: an entry
// $XDG_CONFIG_HOME/autostart/trivane.desktop (~/.config by default) that runs the program.

#include <QString>

// Where the entry lives.
QString AutostartEntryPath();

// Whether the desktop will start the program at login: the entry exists and is neither
// hidden nor turned off for GNOME.
bool AutostartEnabled();

// The entry's text, starting Program (an absolute path, quoted as entries require).
QByteArray AutostartEntry(const QString& Program);

// Writes the entry for Program, whole or not at all, or removes it. Returns an empty
// string, or why it could not be done, in one line.
QString SetAutostart(bool Enabled, const QString& Program);
