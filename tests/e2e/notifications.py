#!/usr/bin/python3
"""A desktop notification service for tests, on the session bus.

  notifications.py FILE

Owns org.freedesktop.Notifications and appends each notification it is sent to FILE as
one line, "SUMMARY<TAB>BODY" with line breaks shown as \\n, so that a test can count and
read them. FILE exists (empty) once the name is owned.
"""
import sys

import dbus
import dbus.service

NAME = "org.freedesktop.Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.out = out
        self.last_id = 0

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return dbus.Array(["body"], signature="s")

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ("trivane-tests", "trivane", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.last_id += 1
        line = f"{summary}\t{body}".replace("\n", "\\n")
        with open(self.out, "a", encoding="utf-8") as f:
            f.write(line + "\n")
        return dbus.UInt32(self.last_id)

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, notification_id):
        self.NotificationClosed(notification_id, 3)

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass


def main(argv):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Notifications(bus, argv[1])
    name = dbus.service.BusName(NAME, bus)
    open(argv[1], "a").close()
    GLib.MainLoop().run()
    del service, name
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
