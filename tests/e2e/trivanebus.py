#!/usr/bin/python3
"""Talks to the running program's D-Bus interface as another program would, through Debian's
python3-dbus, on the session bus of DBUS_SESSION_BUS_ADDRESS:

  trivanebus.py call METHOD [ARG...]   calls METHOD of io.github.trivane.Trivane1 and prints
                                       its text as it came, not a byte added; the third ARG
                                       of CriticalDays goes as a D-Bus int32. On a D-Bus error,
                                       prints "ERROR-NAME: MESSAGE" on standard error, exit 1
  trivanebus.py owner                  the process id of the name's owner, exit 1 when none
  trivanebus.py interface [FILE]       the members of interface io.github.trivane.Trivane1
                                       as the running object describes itself, or FILE does:
                                       one line an element, its attributes sorted by name
  trivanebus.py watch FILE             appends every DayChanged's text to FILE, one a line
                                       (the texts end in a line break); FILE exists once the
                                       watch is in place

Calls wait up to TRIVANEBUS_TIMEOUT seconds (25 unless set), the bus's own limit for
starting a program.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

import dbus

SERVICE = "io.github.trivane.Trivane"
PATH = "/io/github/trivane/Trivane"
INTERFACE = "io.github.trivane.Trivane1"


def call(method, arguments):
    bus = dbus.SessionBus()
    values = [dbus.String(argument) for argument in arguments]
    if method == "CriticalDays" and len(values) == 3:
        values[2] = dbus.Int32(int(arguments[2]))
    timeout = float(os.environ.get("TRIVANEBUS_TIMEOUT", "25"))
    try:
        # The bus starts the program for this call when nobody owns the name.
        proxy = bus.get_object(SERVICE, PATH, introspect=False)
        answer = proxy.get_dbus_method(method, INTERFACE)(*values, timeout=timeout)
    except dbus.DBusException as error:
        sys.stderr.write("%s: %s\n" % (error.get_dbus_name(), error.get_dbus_message()))
        return 1
    if answer is not None:
        sys.stdout.buffer.write(str(answer).encode("utf-8"))
    return 0


def owner():
    bus = dbus.SessionBus()
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    try:
        print(int(daemon.GetConnectionUnixProcessID(SERVICE, dbus_interface="org.freedesktop.DBus")))
    except dbus.DBusException:
        return 1
    return 0


def members(xml):
    """The interface's elements in their order, comments and the other interfaces left out."""
    root = ElementTree.fromstring(xml)
    lines = []
    for interface in root.iter("interface"):
        if interface.get("name") != INTERFACE:
            continue
        for element in interface.iter():
            attributes = " ".join("%s=%s" % item for item in sorted(element.attrib.items()))
            lines.append(("%s %s" % (element.tag, attributes)).rstrip())
    return lines


def interface(path):
    if path:
        with open(path, encoding="utf-8") as source:
            xml = source.read()
    else:
        bus = dbus.SessionBus()
        xml = bus.get_object(SERVICE, PATH, introspect=False).Introspect(
            dbus_interface="org.freedesktop.DBus.Introspectable")
    found = members(xml)
    if not found:
        sys.stderr.write("no interface %s\n" % INTERFACE)
        return 1
    print("\n".join(found))
    return 0


def watch(path):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()

    def told(status):
        with open(path, "a", encoding="utf-8") as out:
            out.write(str(status))

    bus.add_signal_receiver(told, signal_name="DayChanged", dbus_interface=INTERFACE, path=PATH)
    # The match is in place once the bus has answered a call after it.
    bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus").GetId(
        dbus_interface="org.freedesktop.DBus")
    open(path, "a").close()
    GLib.MainLoop().run()


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "call":
        return call(arguments[1], arguments[2:])
    if arguments == ["owner"]:
        return owner()
    if arguments[:1] == ["interface"] and len(arguments) <= 2:
        return interface(arguments[1] if len(arguments) == 2 else None)
    if len(arguments) == 2 and arguments[0] == "watch":
        return watch(arguments[1])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
