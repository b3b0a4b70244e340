#!/usr/bin/python3
"""A StatusNotifierItem host for tests, on the session bus, and a client for the items.

  sni.py watch FILE [TIMES]
                           be the StatusNotifierWatcher with a host; write each item that
                           registers to FILE as "SERVICE PATH", one a line, and the wall
                           clock's time of each registration to TIMES, in microseconds
                           since 1970, one a line
  sni.py get ITEM PROP     print a property of the item ("SERVICE PATH") as Python text
  sni.py activate ITEM     call the item's Activate
  sni.py click ITEM LABEL  click the item's menu entry whose label, without its
                           mnemonic underscore, is LABEL
"""
import sys
import time

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPS = "org.freedesktop.DBus.Properties"
WATCHER_XML = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, out, times=None):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []
        self.out = out
        self.times = times

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # Taken first, so that what this handler does after counts for no program.
        now = time.time_ns() // 1000
        # An item may give its object path only; its service is then the caller.
        path = "/StatusNotifierItem"
        if service.startswith("/"):
            service, path = sender, service
        entry = f"{service} {path}"
        self.items.append(entry)
        if self.times:
            with open(self.times, "a") as f:
                f.write(f"{now}\n")
        with open(self.out, "a") as f:
            f.write(entry + "\n")
        self.StatusNotifierItemRegistered(entry)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    def props(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Qt reads the properties through an interface built from this description.
    @dbus.service.method("org.freedesktop.DBus.Introspectable", out_signature="s")
    def Introspect(self):
        return WATCHER_XML

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.props()[name]

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.props()


def watch(out, times=None):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, out, times)
    name = dbus.service.BusName(WATCHER, bus)
    open(out, "a").close()
    GLib.MainLoop().run()
    del watcher, name


def item(bus, text):
    service, path = text.split()
    return bus.get_object(service, path)


def find_entry(layout, label):
    entry_id, props, children = layout
    if str(props.get("label", "")).replace("_", "") == label:
        return int(entry_id)
    for child in children:
        found = find_entry(child, label)
        if found is not None:
            return found
    return None


def main(argv):
    if argv[1] == "watch":
        watch(argv[2], argv[3] if len(argv) > 3 else None)
        return 0
    bus = dbus.SessionBus()
    obj = item(bus, argv[2])
    if argv[1] == "get":
        value = obj.Get(ITEM, argv[3], dbus_interface=PROPS)
        print(repr(value))
    elif argv[1] == "activate":
        obj.Activate(0, 0, dbus_interface=ITEM)
    elif argv[1] == "click":
        menu_path = obj.Get(ITEM, "Menu", dbus_interface=PROPS)
        menu = bus.get_object(argv[2].split()[0], menu_path)
        menu.AboutToShow(0, dbus_interface=MENU)
        _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
        entry = find_entry(layout, argv[3])
        if entry is None:
            print(f"no menu entry {argv[3]!r}", file=sys.stderr)
            return 1
        menu.Event(entry, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                   dbus_interface=MENU)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
