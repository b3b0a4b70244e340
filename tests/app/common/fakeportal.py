#!/usr/bin/python3
"""A stand-in for the freedesktop settings portal on the session bus, for the look tests.

    fakeportal.py SCHEME [MODE]

owns org.freedesktop.portal.Desktop and answers org.freedesktop.appearance color-scheme
with SCHEME (0 no preference, 1 dark, 2 light). MODE "old" has Read alone, as portals before
ReadOne; "silent" never answers. The test changes the scheme through org.trivane.Test.Set,
which emits SettingChanged as a desktop does. It prints "ready" once it owns the name.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme, mode):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = dbus.UInt32(scheme)
        self.mode = mode
        self.pending = []

    def value(self, namespace, key):
        if (namespace, key) != (APPEARANCE, "color-scheme"):
            raise dbus.exceptions.DBusException(
                "Requested setting not found", name="org.freedesktop.portal.Error.NotFound")
        return self.scheme

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def ReadOne(self, namespace, key, reply, error):
        if self.mode == "old":
            error(dbus.exceptions.DBusException(
                "No such method", name="org.freedesktop.DBus.Error.UnknownMethod"))
        elif self.mode == "silent":
            self.pending.append(reply)
        else:
            reply(self.value(namespace, key))

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def Read(self, namespace, key, reply, error):
        if self.mode == "silent":
            self.pending.append(reply)
        else:
            # Read wraps the value in one more variant.
            reply(dbus.UInt32(self.value(namespace, key), variant_level=1))

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("org.trivane.Test", in_signature="u", out_signature="")
    def Set(self, scheme):
        self.scheme = dbus.UInt32(scheme)
        self.SettingChanged(APPEARANCE, "color-scheme", dbus.UInt32(scheme, variant_level=1))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    mode = sys.argv[2] if len(sys.argv) > 2 else "new"
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    portal = Portal(bus, int(sys.argv[1]), mode)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, portal


if __name__ == "__main__":
    main()
